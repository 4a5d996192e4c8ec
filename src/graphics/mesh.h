#pragma once
#include <cstdint>
#include <vector>

#include "graphics/indexbuffer.h"
#include "system/mathutils.h"
#include "graphics/meshbuilder.h"
#include "graphics/vertexarray.h"
#include "graphics/vertexbuffer.h"
#include "graphics/vertexlayout.h"

class Shader;
class Texture;

// A small indexed triangle fan in GPU memory, built from what the mesh builder holds.
class Mesh {
 public:
  Mesh();
  explicit Mesh(vec2 uv);
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Fan indices (0, i - 1, i) for i = 2 .. count - 1.
  static std::vector<uint32_t> BuildFanIndices(int vertexCount);

  // Draws with the shader and texture; skipped when either is missing or the shader unusable.
  void Draw(Shader* shader, const Texture* texture, const mat4& model, const vec4& colour,
            const vec2& uvOffset);

  const IndexBuffer& GetEBO() const { return iBuffer_; }
  const VertexArray& GetVertexArray() const { return vArray_; }
  const std::vector<MeshVertex>& GetVertices() const { return vertices_; }
  const std::vector<uint32_t>& GetIndices() const { return indices_; }
  vec2 GetUV() const { return uv_; }

 private:
  // Members are built in this order: the vertex array is bound before the buffers exist.
  std::vector<MeshVertex> vertices_;
  int vertexCount_ = 0;
  std::vector<uint32_t> indices_;
  VertexArray vArray_;
  VertexBuffer vBuffer_;
  IndexBuffer iBuffer_;
  VertexLayout layout_;
  vec2 uv_;
};
