/*
 * Turns the text of a shader file into a linked GL program and sets its uniforms. The constructor
 * reads the file, splits it into stages, compiles and links them, and clears m_usable on failure
 * instead of throwing. Bind and GetUniformLocation consult that flag later, so a broken shader
 * binds program 0 and finds no uniforms. The setters act on whichever program is in use, so Bind
 * must come before them.
 */
#include "graphics/shader.h"

#include <GL/glew.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "graphics/glcall.h"
#include "graphics/glprogram.h"
#include "graphics/glstate.h"
#include "graphics/renderlog.h"
#include "graphics/resourcefile.h"
#include "system/resourcestem.h"
#include "platform/files.h"

namespace {

enum class Stage { None, Vertex, Fragment, Geometry };

// Any type but the first two is called geometry, which holds because LinkProgram passes only three
// types.
const char* StageName(uint32_t type) {
  if (type == GL_VERTEX_SHADER) return "vertex shader";
  if (type == GL_FRAGMENT_SHADER) return "fragment shader";
  return "geometry shader";
}

}  // namespace

// Lines before the first marker go to no stage, and repeated markers for one stage append to the
// same source.
ShaderSources Shader::ParseSource(const std::string& text) {
  ShaderSources sources;
  Stage stage = Stage::None;
  for (const std::string& line : Platform::SplitLines(text)) {
    // The marker may stand anywhere in the line, even in a comment. One that names no known stage
    // leaves the current stage unchanged.
    if (line.find("#shader") != std::string::npos) {
      if (line.find("vertex") != std::string::npos) stage = Stage::Vertex;
      else if (line.find("fragment") != std::string::npos) stage = Stage::Fragment;
      else if (line.find("geometry") != std::string::npos) stage = Stage::Geometry;
      continue;
    }
    const size_t first = line.find_first_not_of(" \t");
    // Only a line that starts with #batch after blanks counts: "  #batch sprite" gives first = 2
    // and matches, while "// #batch sprite" stays in the stage's source.
    if (first != std::string::npos && line.compare(first, 6, "#batch") == 0) {
      if (line.find("sprite", first) != std::string::npos) sources.spriteBatch = true;
      continue;
    }
    if (stage == Stage::Vertex) sources.vertex += line + "\n";
    else if (stage == Stage::Fragment) sources.fragment += line + "\n";
    else if (stage == Stage::Geometry) sources.geometry += line + "\n";
  }
  return sources;
}

// A failed read and an empty file both give empty sources; only readOk tells them apart.
ShaderSources Shader::ReadSource(const std::string& path, bool* readOk) {
  std::string text;
  bool ok = ReadResourceFile(path, text);
  if (readOk) *readOk = ok;
  return ok ? ParseSource(text) : ShaderSources{};
}

Shader::Shader(const std::string& path) : m_filePath(path), m_name(ResourceStem(path)) {
  bool readOk = false;
  ShaderSources sources = ReadSource(path, &readOk);
  if (!readOk) {
    ReportRenderProblem("Failed to read shader file " + path);
    m_usable = false;
    return;
  }
  // Checked before any GL call. Returning here leaves m_rendererID at 0, so the destructor makes
  // no GL call either.
  if (!GLReady()) {
    ReportRenderProblem("Shader " + path + " cannot be built: there is no GL context");
    m_usable = false;
    return;
  }
  // The name is stored even when linking failed, so the destructor still deletes that program.
  m_rendererID = LinkProgram(sources.vertex, sources.fragment, sources.geometry);
  // A program without both stages links all the same and draws white quads, or nothing.
  for (const auto& [source, marker] : {std::pair{&sources.vertex, "#shader vertex"}, {&sources.fragment, "#shader fragment"}}) {
    if (!source->empty()) continue;
    ReportRenderProblem("Shader " + path + " has no \"" + marker + "\" part: it draws nothing");
    m_usable = false;
  }
}

Shader::~Shader() {
  if (m_rendererID == 0) return;
  GL_CALL(glDeleteProgram(m_rendererID));
  // GL may give a deleted name to a later program, so GLState must not go on remembering it.
  GLState::ForgetProgram(m_rendererID);
}

// Returns 0 on failure, after reporting the compile log with the file's path.
uint32_t Shader::CompileStage(uint32_t type, const std::string& source) {
  std::string log;
  const uint32_t id = GLProgram::CompileStage(type, source, &log);
  if (id == 0)
    ReportRenderProblem(std::string("Failed to compile ") + StageName(type) + "\n" + log +
                        "\nIn shader file: " + m_filePath);
  return id;
}

uint32_t Shader::LinkProgram(const std::string& vertex, const std::string& fragment,
                             const std::string& geometry) {
  const std::string* sources[3] = {&vertex, &fragment, &geometry};
  const uint32_t types[3] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_GEOMETRY_SHADER};
  // 0 marks a slot with nothing to attach, whether absent or failed: a file with good vertex and
  // fragment parts only ends as {v, f, 0}.
  uint32_t stages[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // An absent stage is no failure here, since geometry is optional; the constructor reports a
    // missing vertex or fragment part.
    if (sources[i]->empty()) continue;
    stages[i] = CompileStage(types[i], *sources[i]);
    // A stage that failed to compile is not attached: the program could only fail to link.
    if (stages[i] == 0) m_usable = false;
  }

  bool linked = false;
  std::string log;
  const uint32_t program = GLProgram::Link(stages, 3, &linked, &log);
  if (!linked) {
    ReportRenderProblem("Failed to link shader " + m_filePath + "\n" + log);
    m_usable = false;
  } else {
    GL_CALL(glValidateProgram(program));
    int valid = GL_FALSE;
    GL_CALL(glGetProgramiv(program, GL_VALIDATE_STATUS, &valid));
    // Validation depends on the GL state at load time, so it is reported but not fatal.
    if (valid != GL_TRUE)
      ReportRenderProblem("Shader " + m_filePath + " did not validate\n" + GLProgram::ProgramLog(program));
  }
  return program;
}

// m_rendererID can be nonzero for an unusable shader, so the flag decides, not the name.
void Shader::Bind() const { GLState::UseProgram(m_usable ? m_rendererID : 0); }

void Shader::Unbind() const { GLState::UseProgram(0); }

int Shader::GetUniformLocation(const std::string& name) {
  auto cached = m_uniformLocationCache.find(name);
  if (cached != m_uniformLocationCache.end()) return cached->second;
  // GL also answers -1 for a uniform that is declared but not active in the linked program.
  int location = -1;
  // An unusable program has no uniforms; asking GL would only raise an error.
  if (m_usable) GL_CALL(location = glGetUniformLocation(m_rendererID, name.c_str()));
  if (location == -1) {
    std::printf("Warning: Uniform %s doesn't exist.\n", name.c_str());
    std::fflush(stdout);
  }
  // A miss is cached too, so each missing name is warned about once per shader, not at every draw.
  m_uniformLocationCache[name] = location;
  return location;
}

// GL_CALL drains stale errors before the call, so the setters need no drain of their own.
void Shader::SetUniform1i(const std::string& name, int value) {
  int location = GetUniformLocation(name);
  GL_CALL(glUniform1i(location, value));
}

void Shader::SetUniform1f(const std::string& name, float value) {
  int location = GetUniformLocation(name);
  GL_CALL(glUniform1f(location, value));
}

void Shader::SetUniform2f(const std::string& name, float v0, float v1) {
  int location = GetUniformLocation(name);
  GL_CALL(glUniform2f(location, v0, v1));
}

void Shader::SetUniform3f(const std::string& name, float v0, float v1, float v2) {
  int location = GetUniformLocation(name);
  GL_CALL(glUniform3f(location, v0, v1, v2));
}

void Shader::SetUniform4f(const std::string& name, float v0, float v1, float v2, float v3) {
  int location = GetUniformLocation(name);
  GL_CALL(glUniform4f(location, v0, v1, v2, v3));
}

void Shader::SetUniformMat4f(const std::string& name, const mat4& matrix) {
  int location = GetUniformLocation(name);
  // GL_FALSE means no transpose: the floats are already column by column, so m[3][0], at index 12,
  // starts the last column.
  GL_CALL(glUniformMatrix4fv(location, 1, GL_FALSE, &matrix.m[0][0]));
}
