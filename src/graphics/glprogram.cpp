/*
 * Turns shader source into a linked program in two steps: CompileStage makes each stage, and Link
 * joins them and deletes them. A stage that fails comes back as 0, which Link skips, so results
 * can be passed on unfiltered.
 */
#include "graphics/glprogram.h"

#include <GL/glew.h>

#include <vector>

#include "graphics/glcall.h"

namespace GLProgram {

uint32_t CompileStage(uint32_t type, const std::string& source, std::string* log) {
  unsigned int id = 0;
  GL_CALL(id = glCreateShader(type));
  const char* text = source.c_str();
  // The null length array tells GL that the text ends at its terminating zero.
  GL_CALL(glShaderSource(id, 1, &text, nullptr));
  GL_CALL(glCompileShader(id));
  int status = GL_FALSE;
  GL_CALL(glGetShaderiv(id, GL_COMPILE_STATUS, &status));
  if (status == GL_TRUE) return id;

  if (log) {
    int length = 0;
    GL_CALL(glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length));
    // At least one zero character is allocated, so an empty log still reads as a valid string.
    std::vector<char> text(length > 0 ? length : 1, '\0');
    GL_CALL(glGetShaderInfoLog(id, static_cast<GLsizei>(text.size()), nullptr, text.data()));
    *log = text.data();
  }
  GL_CALL(glDeleteShader(id));
  return 0;
}

uint32_t Link(const uint32_t* stages, int count, bool* linked, std::string* log) {
  unsigned int program = 0;
  GL_CALL(program = glCreateProgram());
  for (int i = 0; i < count; ++i)
    if (stages[i] != 0) GL_CALL(glAttachShader(program, stages[i]));
  GL_CALL(glLinkProgram(program));
  int status = GL_FALSE;
  GL_CALL(glGetProgramiv(program, GL_LINK_STATUS, &status));
  if (linked) *linked = status == GL_TRUE;
  if (status != GL_TRUE && log) *log = ProgramLog(program);
  // GL keeps an attached stage alive until its program is deleted, so these deletes leave the
  // program intact. The program is returned even when linking failed, and the caller has to delete
  // it.
  for (int i = 0; i < count; ++i)
    if (stages[i] != 0) GL_CALL(glDeleteShader(stages[i]));
  return program;
}

std::string ProgramLog(uint32_t program) {
  int length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(length > 0 ? length : 1, '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

}  // namespace GLProgram
