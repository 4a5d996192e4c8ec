/*
 * Collects vertices in one global list that StartMesh empties and AddVertex extends; no call ends
 * a build, so the list stays readable and open to more vertices until the next StartMesh.
 */
#include "graphics/meshbuilder.h"

#include <cstdio>

std::vector<MeshVertex> MeshBuilderVertices;

namespace {
bool meshBuilding = false;
int meshVertexCount = 0;
}  // namespace

namespace Graphics {

void StartMesh() {
  meshBuilding = true;
  MeshBuilderVertices.clear();
  meshVertexCount = 0;
}

void AddVertex(float x, float y, float u, float v) {
  if (!meshBuilding) {
    std::printf("PLEASE CALL Graphics::StartMesh first\n");
    std::fflush(stdout);
    return;
  }
  MeshBuilderVertices.push_back({x, y, u, v});
  ++meshVertexCount;
}

int MeshBuilderVertexCount() { return meshVertexCount; }

}  // namespace Graphics
