#pragma once
#include <vector>

// The mesh builder every Mesh is built from: vertices collected since the last StartMesh.
struct MeshVertex {
  float x = 0.0f;
  float y = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
};

extern std::vector<MeshVertex> MeshBuilderVertices;

namespace Graphics {
void StartMesh();
// Appends a vertex; before the first StartMesh it only prints a reminder.
void AddVertex(float x, float y, float u, float v);
int MeshBuilderVertexCount();
}  // namespace Graphics
