/*
 * Turns the vertices currently held by the mesh builder into GPU buffers and draws them as an
 * indexed triangle fan. The constructor copies the global vertex list, so the builder must be
 * filled before a Mesh is made and may be restarted afterwards.
 */
#include "graphics/mesh.h"

#include "graphics/glcall.h"
#include "graphics/shader.h"
#include "graphics/texture.h"

Mesh::Mesh() : Mesh(vec2{0.0f, 0.0f}) {}

Mesh::Mesh(vec2 uv)
    : vertices_(MeshBuilderVertices),
      vertexCount_(int(MeshBuilderVertices.size())),
      indices_(BuildFanIndices(vertexCount_)),
      vArray_(),
      vBuffer_(vertices_.data(), uint32_t(vertexCount_) * sizeof(MeshVertex)),
      iBuffer_(indices_.data(), uint32_t(indices_.size())),
      uv_(uv) {
  // The two pushes must follow the field order of MeshVertex: x, y, then u, v.
  layout_.Push(2);  // position
  layout_.Push(2);  // texture coordinate
  vArray_.ApplyLayout(layout_);
  vBuffer_.Unbind();
  vArray_.Unbind();
}

std::vector<uint32_t> Mesh::BuildFanIndices(int vertexCount) {
  std::vector<uint32_t> indices;
  // Four vertices give 0, 1, 2 and 0, 2, 3; fewer than three give no indices, since the loop
  // starts at 2.
  for (int i = 2; i < vertexCount; ++i) {
    indices.push_back(0);
    indices.push_back(uint32_t(i - 1));
    indices.push_back(uint32_t(i));
  }
  return indices;
}

void Mesh::Draw(Shader* shader, const Texture* texture, const mat4& model, const vec4& colour,
                const vec2& uvOffset) {
  if (!shader || !shader->IsUsable() || !texture) return;
  const mat4 mvp = Mat4Multiply(ViewProjectionMatrix, model);
  if (!texture->IsResident()) texture->NoteScreenShare(ScreenShare(mvp));
  shader->Bind();
  texture->Bind(0);
  shader->SetUniform4f("u_Color", colour.x, colour.y, colour.z, colour.w);
  shader->SetUniform1f("u_Offset", uvOffset.x);
  shader->SetUniform1f("v_Offset", uvOffset.y);
  shader->SetUniform1i("u_Texture", 0);
  shader->SetUniformMat4f("u_MVP", mvp);
  vArray_.Bind();
  GL_CALL(glDrawElements(GL_TRIANGLES, GLsizei(iBuffer_.GetCount()), GL_UNSIGNED_INT, nullptr));
  // Program, texture and vertex array stay bound: the next sprite most often needs the same.
}
