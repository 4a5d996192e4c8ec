#include "graphics/spritebatch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/glcall.h"
#include "graphics/glprogram.h"
#include "graphics/glstate.h"
#include "graphics/dxtdecode.h"
#include "graphics/mesh.h"
#include "graphics/meshbuilder.h"
#include "graphics/occlusion.h"
#include "graphics/renderlog.h"
#include "graphics/shader.h"
#include "graphics/texture.h"

namespace SpriteBatch {

namespace {

// The instanced form of the sprite vertex stage (position, texture coordinate, u_MVP, u_Offset and
// v_Offset in, v_TexCoord out) that a shader marked "#batch sprite" is drawn with in a batch.
const char* const kBatchVertexStage =
    "#version 330 core\n"
    "layout(location = 0) in vec2 a_Position;\n"
    "layout(location = 1) in vec2 a_TexCoord;\n"
    "layout(location = 2) in vec3 a_MVP0;\n"
    "layout(location = 3) in vec3 a_MVP1;\n"
    "layout(location = 4) in vec3 a_MVP3;\n"
    "layout(location = 5) in vec4 a_Color;\n"
    "layout(location = 6) in vec2 a_UVOffset;\n"
    "uniform vec4 u_MVP2;\n"
    "uniform vec3 u_MVPW;\n"
    "out vec2 v_TexCoord;\n"
    "flat out vec4 u_Color;\n"
    "void main()\n"
    "{\n"
    "    mat4 u_MVP = mat4(vec4(a_MVP0, u_MVPW.x), vec4(a_MVP1, u_MVPW.y), u_MVP2,\n"
    "                      vec4(a_MVP3, u_MVPW.z));\n"
    "    float u_Offset = a_UVOffset.x;\n"
    "    float v_Offset = a_UVOffset.y;\n"
    "    gl_Position = u_MVP * vec4(a_Position, 0.0, 1.0);\n"
    "    v_TexCoord = vec2(a_TexCoord.x + u_Offset, v_Offset - a_TexCoord.y);\n"
    "    u_Color = a_Color;\n"
    "}\n";

// The default sprite fragment stage (compared without white space): a texel of alpha 1 drawn with a
// colour of alpha 1 covers what is under it.
const char* const kPlainTexelStage =
    "#version 330 core\n"
    "in vec2 v_TexCoord;\n"
    "uniform sampler2D u_Texture;\n"
    "uniform vec4 u_Color;\n"
    "out vec4 o_Color;\n"
    "void main()\n"
    "{\n"
    "    o_Color = texture(u_Texture, v_TexCoord) * u_Color;\n"
    "}\n";

std::string WithoutWhiteSpace(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
  return kept;
}

// The colour uniform a batched fragment stage declares; the batch feeds it per sprite instead.
const std::regex kColourUniform(R"(uniform\s+vec4\s+u_Color\s*;)");

// Position 2, texture coordinate 2, matrix columns 0, 1 and 3 without their w (9), colour 4,
// offset 2. The matrix's third column and the three w values are the same for every sprite of
// a batch (a sprite whose differ starts a new one), so they are uniforms: the shader gets the
// very same matrix values either way.
constexpr int kFloatsPerVertex = 19;

struct BatchProgram {
  uint32_t program = 0;  // 0: the shader is not batched
  bool plainTexel = false;  // its fragment stage is texel times u_Color (kPlainTexelStage)
  int textureLocation = -1;
  int column2Location = -1;
  int wLocation = -1;
};

// What the sprites of a batch share besides shader, mesh and texture.
struct SharedColumns {
  float column2[4];
  float w[3];
};

SharedColumns SharedOf(const mat4& mvp) {
  return SharedColumns{{mvp.m[2][0], mvp.m[2][1], mvp.m[2][2], mvp.m[2][3]},
                       {mvp.m[0][3], mvp.m[1][3], mvp.m[3][3]}};
}

std::unordered_map<const Shader*, BatchProgram> programs;
// The last shader asked about: consecutive sprites mostly share it (cleared with `programs`).
const Shader* lastAsked = nullptr;
const BatchProgram* lastAnswer = nullptr;

const Shader* currentShader = nullptr;
const Mesh* currentMesh = nullptr;
const Texture* currentTexture = nullptr;
BatchProgram current;
SharedColumns currentShared;
int pending = 0;
// Written in place up to `used` (the storage only grows): no per-vertex insert and its checks.
std::vector<float> vertices;
size_t used = 0;

uint32_t vertexArray = 0;
uint32_t vertexBuffer = 0;
uint32_t indexBuffer = 0;
size_t indexCapacitySprites = 0;  // sprites the index buffer holds indices for
std::vector<uint32_t> indexPattern;
int patternVertices = 0;
int64_t drawCalls = 0;
uint32_t contextGeneration = 0;

// Names of an earlier context are dropped, not deleted: they mean nothing in this one.
void DropStaleContext() {
  if (contextGeneration == GLState::ContextGeneration()) return;
  contextGeneration = GLState::ContextGeneration();
  programs.clear();
  lastAsked = nullptr;
  lastAnswer = nullptr;
  vertexArray = vertexBuffer = indexBuffer = 0;
  indexCapacitySprites = 0;
  indexPattern.clear();
  patternVertices = 0;
  pending = 0;
  used = 0;
}

// The batch form of a shader marked "#batch sprite", or 0 when it is not marked (or its batch
// form cannot be built: said once, and its sprites are drawn one by one).
uint32_t BuildProgram(const Shader& shader, bool* plainTexel) {
  bool readOk = false;
  ShaderSources sources = Shader::ReadSource(shader.GetFilePath(), &readOk);
  if (!readOk || !sources.spriteBatch) return 0;
  *plainTexel = WithoutWhiteSpace(sources.fragment) == WithoutWhiteSpace(kPlainTexelStage);
  const std::string marked = "Shader " + shader.GetFilePath() + " is marked \"#batch sprite\" but ";
  const std::string unbatched = ": its sprites are drawn one by one";
  if (!sources.geometry.empty()) {
    ReportRenderProblem(marked + "has a geometry part" + unbatched);
    return 0;
  }
  std::smatch colour;
  if (!std::regex_search(sources.fragment, colour, kColourUniform)) {
    ReportRenderProblem(marked + "its fragment part declares no \"uniform vec4 u_Color;\"" + unbatched);
    return 0;
  }
  std::string fragment = sources.fragment;
  fragment.replace(colour.position(0), colour.length(0), "flat in vec4 u_Color;");

  DrainGLErrors();
  const uint32_t stages[2] = {GLProgram::CompileStage(GL_VERTEX_SHADER, kBatchVertexStage, nullptr),
                              GLProgram::CompileStage(GL_FRAGMENT_SHADER, fragment, nullptr)};
  uint32_t program = 0;
  if (stages[0] != 0 && stages[1] != 0) {
    bool linked = false;
    program = GLProgram::Link(stages, 2, &linked, nullptr);
    if (!linked) {
      glDeleteProgram(program);
      program = 0;
    }
  } else {
    for (uint32_t stage : stages)
      if (stage != 0) glDeleteShader(stage);
  }
  DrainGLErrors();
  if (program == 0) ReportRenderProblem(marked + "its batch form does not build" + unbatched);
  return program;
}

const BatchProgram& ProgramOf(Shader* shader) {
  DropStaleContext();
  if (shader == lastAsked && lastAnswer) return *lastAnswer;
  lastAsked = shader;
  auto found = programs.find(shader);
  if (found != programs.end()) {
    lastAnswer = &found->second;  // map entries stay in place until the map is cleared
    return found->second;
  }
  BatchProgram entry;
  if (shader->IsUsable() && GLReady()) {
    entry.program = BuildProgram(*shader, &entry.plainTexel);
    if (entry.program != 0) {
      entry.textureLocation = glGetUniformLocation(entry.program, "u_Texture");
      entry.column2Location = glGetUniformLocation(entry.program, "u_MVP2");
      entry.wLocation = glGetUniformLocation(entry.program, "u_MVPW");
    }
  }
  lastAnswer = &(programs[shader] = entry);
  return *lastAnswer;
}

void CreateBuffers() {
  GL_CALL(glGenVertexArrays(1, &vertexArray));
  GL_CALL(glGenBuffers(1, &vertexBuffer));
  GL_CALL(glGenBuffers(1, &indexBuffer));
  GLState::BindVertexArray(vertexArray);
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer));
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer));
  const int sizes[7] = {2, 2, 3, 3, 3, 4, 2};
  uintptr_t offset = 0;
  for (uint32_t i = 0; i < 7; ++i) {
    GL_CALL(glEnableVertexAttribArray(i));
    GL_CALL(glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                                  reinterpret_cast<const void*>(offset)));
    offset += uintptr_t(sizes[i]) * sizeof(float);
  }
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
}

// Indices of `sprites` copies of the mesh's pattern, each shifted past the vertices before it.
void PrepareIndices(const Mesh& mesh, size_t sprites) {
  const std::vector<uint32_t>& pattern = mesh.GetIndices();
  const int meshVertices = int(mesh.GetVertices().size());
  if (sprites <= indexCapacitySprites && pattern == indexPattern && meshVertices == patternVertices)
    return;
  size_t capacity = indexCapacitySprites > 0 ? indexCapacitySprites : 256;
  while (capacity < sprites) capacity *= 2;
  std::vector<uint32_t> indices;
  indices.reserve(capacity * pattern.size());
  for (size_t s = 0; s < capacity; ++s)
    for (uint32_t index : pattern) indices.push_back(uint32_t(s * size_t(meshVertices)) + index);
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer));
  GL_CALL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                       indices.data(), GL_STATIC_DRAW));
  indexCapacitySprites = capacity;
  indexPattern = pattern;
  patternVertices = meshVertices;
}

// The quad every material's mesh is: corners from (-0.5, -0.5) to (0.5, 0.5), u and v from 0 to
// the mesh's UV, in fan order.
bool IsPlainQuad(const std::vector<MeshVertex>& v, vec2 uv) {
  return v.size() == 4 && v[0].x == -0.5f && v[0].y == -0.5f && v[0].u == 0.0f && v[0].v == 0.0f &&
         v[1].x == 0.5f && v[1].y == -0.5f && v[1].u == uv.x && v[1].v == 0.0f && v[2].x == 0.5f &&
         v[2].y == 0.5f && v[2].u == uv.x && v[2].v == uv.y && v[3].x == -0.5f && v[3].y == 0.5f &&
         v[3].u == 0.0f && v[3].v == uv.y;
}

// One side of the quad cut where texture cells meet: the texture coordinate along it is
// t0 + s * span for s from 0 to 1 (the texture repeats). Gives the cut points from 0 to 1 and the
// cell (of `cells`, kTexels of `texels` each) under each piece.
void CutSide(double t0, double span, int texels, int cells, std::vector<float>& cuts,
             std::vector<int>& cellOf) {
  cuts.assign(1, 0.0f);
  cellOf.clear();
  const double lo = std::min(t0, t0 + span), hi = std::max(t0, t0 + span);
  const double step = double(ClearCells::kTexels) / double(texels);
  std::vector<double> inside;
  if (span != 0.0) {
    for (double period = std::floor(lo); period <= std::floor(hi); period += 1.0)
      for (int k = 0; k < cells; ++k) {
        const double t = period + double(k) * step;
        if (t > lo && t < hi) inside.push_back(t);
      }
  }
  if (span < 0.0) std::reverse(inside.begin(), inside.end());
  for (double t : inside) cuts.push_back(float((t - t0) / span));
  cuts.push_back(1.0f);
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double middle = t0 + span * 0.5 * (double(cuts[k]) + double(cuts[k + 1]));
    const int cell = int((middle - std::floor(middle)) / step);
    cellOf.push_back(std::clamp(cell, 0, cells - 1));
  }
}

std::vector<float> cutsX, cutsY;
std::vector<int> cellsX, cellsY;

void PutVertex(float*& out, float s, float t, vec2 uv, const mat4& mvp, const vec4& colour,
               const vec2& uvOffset) {
  const float values[kFloatsPerVertex] = {
      s - 0.5f,    t - 0.5f,    s * uv.x,    t * uv.y,    mvp.m[0][0], mvp.m[0][1], mvp.m[0][2],
      mvp.m[1][0], mvp.m[1][1], mvp.m[1][2], mvp.m[3][0], mvp.m[3][1], mvp.m[3][2], colour.x,
      colour.y,    colour.z,    colour.w,    uvOffset.x,  uvOffset.y};
  std::memcpy(out, values, sizeof values);
  out += kFloatsPerVertex;
}

// The part [x0, x1] x [y0, y1] of a plain quad (0 to 1 along each side).
void PutPiece(float x0, float x1, float y0, float y1, vec2 uv, const mat4& mvp, const vec4& colour,
              const vec2& uvOffset) {
  const size_t needed = used + 4 * kFloatsPerVertex;
  if (needed > vertices.size()) vertices.resize(std::max(needed, vertices.size() * 2));
  float* out = vertices.data() + used;
  PutVertex(out, x0, y0, uv, mvp, colour, uvOffset);
  PutVertex(out, x1, y0, uv, mvp, colour, uvOffset);
  PutVertex(out, x1, y1, uv, mvp, colour, uvOffset);
  PutVertex(out, x0, y1, uv, mvp, colour, uvOffset);
  used = needed;
  ++pending;
}

// A plain quad of a texture with clear cells, as the runs of cells in each row that show
// something: what it covers of the clear ones would only blend nothing onto the screen.
void AddShownPieces(const ClearCells& cells, int width, int height, vec2 uv, const mat4& mvp,
                    const vec4& colour, const vec2& uvOffset) {
  CutSide(uvOffset.x, uv.x, width, cells.wide, cutsX, cellsX);
  CutSide(uvOffset.y, -double(uv.y), height, cells.high, cutsY, cellsY);
  for (size_t row = 0; row < cellsY.size(); ++row) {
    size_t column = 0;
    while (column < cellsX.size()) {
      if (cells.IsClear(cellsX[column], cellsY[row])) {
        ++column;
        continue;
      }
      const size_t first = column;
      while (column < cellsX.size() && !cells.IsClear(cellsX[column], cellsY[row])) ++column;
      PutPiece(cutsX[first], cutsX[column], cutsY[row], cutsY[row + 1], uv, mvp, colour, uvOffset);
    }
  }
}

// Screen pixels one unit of the quad's own x (or y) spans.
float PixelsPerUnit(const mat4& mvp, int axis, const int viewport[4]) {
  return std::hypot(mvp.m[axis][0] * float(viewport[2]) * 0.5f,
                    mvp.m[axis][1] * float(viewport[3]) * 0.5f);
}

// The runs of opaque cells in each row of a plain quad, a margin inside their edges; false when
// there are none.
bool AddOpaquePieces(const OpaqueCells& cells, int width, int height, vec2 uv, const mat4& mvp,
                     const vec4& colour, const vec2& uvOffset, vec2 margin) {
  CutSide(uvOffset.x, uv.x, width, cells.wide, cutsX, cellsX);
  CutSide(uvOffset.y, -double(uv.y), height, cells.high, cutsY, cellsY);
  bool any = false;
  for (size_t row = 0; row < cellsY.size(); ++row) {
    size_t column = 0;
    while (column < cellsX.size()) {
      if (!cells.IsOpaque(cellsX[column], cellsY[row])) {
        ++column;
        continue;
      }
      const size_t first = column;
      while (column < cellsX.size() && cells.IsOpaque(cellsX[column], cellsY[row])) ++column;
      const float x0 = cutsX[first] + margin.x, x1 = cutsX[column] - margin.x;
      const float y0 = cutsY[row] + margin.y, y1 = cutsY[row + 1] - margin.y;
      if (x1 <= x0 || y1 <= y0) continue;
      PutPiece(x0, x1, y0, y1, uv, mvp, colour, uvOffset);
      any = true;
    }
  }
  return any;
}

}  // namespace

bool CanBatch(Shader* shader) { return shader != nullptr && ProgramOf(shader).program != 0; }

namespace {

int64_t occluderCandidates = 0;

// Starts a batch of these unless the pending one is of the same.
void Join(Shader* shader, const Mesh* mesh, const Texture* texture, const BatchProgram& program,
          const mat4& mvp) {
  const SharedColumns shared = SharedOf(mvp);
  // Compared bit for bit: a -0 is not a 0 here.
  if (pending > 0 && (shader != currentShader || mesh != currentMesh || texture != currentTexture ||
                      std::memcmp(&shared, &currentShared, sizeof shared) != 0))
    Flush();
  currentShader = shader;
  currentMesh = mesh;
  currentTexture = texture;
  current = program;
  currentShared = shared;
}

// Whether a sprite drawn so covers what is under its texture's opaque cells.
bool Covers(const BatchProgram& program, const Mesh& mesh, const Texture& texture,
            const vec4& colour) {
  return program.plainTexel && colour.w == 1.0f && texture.GetOpaqueCells().Any() &&
         IsPlainQuad(mesh.GetVertices(), mesh.GetUV());
}

}  // namespace

bool AddOpaqueDepth(Shader* shader, const Mesh* mesh, const Texture* texture, const mat4& mvp,
                    const vec4& colour, const vec2& uvOffset) {
  if (!shader || !mesh || !texture || !Occlusion::enabled) return false;
  const BatchProgram& program = ProgramOf(shader);
  if (program.program == 0 || !Covers(program, *mesh, *texture, colour)) return false;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float alongX = PixelsPerUnit(mvp, 0, viewport), alongY = PixelsPerUnit(mvp, 1, viewport);
  if (!(alongX > 0.0f) || !(alongY > 0.0f)) return false;
  Join(shader, mesh, texture, program, mvp);
  const int piecesBefore = pending;
  if (!AddOpaquePieces(texture->GetOpaqueCells(), texture->GetWidth(), texture->GetHeight(),
                       mesh->GetUV(), mvp, colour, uvOffset, vec2{1.0f / alongX, 1.0f / alongY}))
    return false;
  // The pieces draw at the next flush, under the depth state set now.
  if (Occlusion::WriteDepth()) return true;
  used -= size_t(pending - piecesBefore) * 4 * kFloatsPerVertex;
  pending = piecesBefore;
  return false;
}

int64_t OccluderCandidates() { return occluderCandidates; }

bool Add(Shader* shader, const Mesh* mesh, const Texture* texture, const mat4& mvp,
         const vec4& colour, const vec2& uvOffset) {
  if (!shader || !mesh || !texture) return false;
  const BatchProgram& program = ProgramOf(shader);
  if (program.program == 0) return false;
  if (!texture->IsResident()) {
    const float share = ScreenShare(mvp);
    texture->NoteScreenShare(share);
    // What covers much of the screen may hide what lies under it.
    if (share >= Texture::kLargeScreenShare) texture->NoteOpacityWanted();
  } else if (!texture->IsDrawnLarge()) {
    // Uploaded while it was drawn small (an earlier scene, a far first view).
    const float share = ScreenShare(mvp);
    if (share >= Texture::kLargeScreenShare) texture->NoteOpacityWanted();
    if (share >= Texture::kRedecodeScreenShare) texture->NoteLargeDrawAfterUpload();
  }
  Join(shader, mesh, texture, program, mvp);
  if (Covers(program, *mesh, *texture, colour)) ++occluderCandidates;
  const std::vector<MeshVertex>& meshVertices = mesh->GetVertices();
  const ClearCells& clearCells = texture->GetClearCells();
  if (clearCells.Any() && IsPlainQuad(meshVertices, mesh->GetUV())) {
    AddShownPieces(clearCells, texture->GetWidth(), texture->GetHeight(), mesh->GetUV(), mvp, colour,
                   uvOffset);
    return true;
  }
  const size_t needed = used + meshVertices.size() * kFloatsPerVertex;
  if (needed > vertices.size()) vertices.resize(std::max(needed, vertices.size() * 2));
  float* out = vertices.data() + used;
  for (const MeshVertex& v : meshVertices) {
    const float values[kFloatsPerVertex] = {
        v.x,         v.y,         v.u,         v.v,         mvp.m[0][0], mvp.m[0][1], mvp.m[0][2],
        mvp.m[1][0], mvp.m[1][1], mvp.m[1][2], mvp.m[3][0], mvp.m[3][1], mvp.m[3][2], colour.x,
        colour.y,    colour.z,    colour.w,    uvOffset.x,  uvOffset.y};
    std::memcpy(out, values, sizeof values);
    out += kFloatsPerVertex;
  }
  used = needed;
  ++pending;
  return true;
}

void Flush() {
  DropStaleContext();
  if (pending == 0) return;
  const int sprites = pending;
  pending = 0;
  if (currentMesh->GetIndices().empty()) {
    used = 0;
    return;
  }
  if (vertexArray == 0) CreateBuffers();
  GLState::UseProgram(current.program);
  GL_CALL(glUniform1i(current.textureLocation, 0));
  GL_CALL(glUniform4fv(current.column2Location, 1, currentShared.column2));
  GL_CALL(glUniform3fv(current.wLocation, 1, currentShared.w));
  currentTexture->Bind(0);
  GLState::BindVertexArray(vertexArray);
  PrepareIndices(*currentMesh, size_t(sprites));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer));
  GL_CALL(glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(used * sizeof(float)), vertices.data(),
                       GL_STREAM_DRAW));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  const size_t indexCount = size_t(sprites) * currentMesh->GetIndices().size();
  GL_CALL(glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr));
  ++drawCalls;
  used = 0;
}

int Pending() { return pending; }

int64_t DrawCalls() { return drawCalls; }

void Release() {
  DropStaleContext();
  pending = 0;
  used = 0;
  vertices.clear();
  vertices.shrink_to_fit();
  currentShader = nullptr;
  currentMesh = nullptr;
  currentTexture = nullptr;
  if (GLReady()) {
    for (auto& [shader, entry] : programs) {
      if (entry.program == 0) continue;
      glDeleteProgram(entry.program);
      GLState::ForgetProgram(entry.program);
    }
    if (indexBuffer != 0) glDeleteBuffers(1, &indexBuffer);
    if (vertexBuffer != 0) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray != 0) {
      glDeleteVertexArrays(1, &vertexArray);
      GLState::ForgetVertexArray(vertexArray);
    }
  }
  programs.clear();
  lastAsked = nullptr;
  lastAnswer = nullptr;
  vertexArray = vertexBuffer = indexBuffer = 0;
  indexCapacitySprites = 0;
  indexPattern.clear();
  patternVertices = 0;
}

}  // namespace SpriteBatch
