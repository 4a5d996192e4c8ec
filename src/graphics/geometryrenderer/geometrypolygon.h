#pragma once
#include <cstdint>
#include <vector>

#include "graphics/mathutils.h"

class Mesh;
class Shader;

// One colour's batch of debug lines, drawn in one call and emptied each frame.
struct GeometryPolygon {
  bool active = true;
  int32_t DrawMethod = 1;  // GL_LINES
  std::vector<vec2> points;  // line end points in pairs
  Mesh* mesh = nullptr;  // exists only while the batch draws
  int32_t NumVertices = 0;
  vec4 colour;

  // q0 q1, q1 q2, ..., q(n-1) q0: the closed outline of the points as line pairs.
  void AddLinePairs(const std::vector<vec2>& outline);
  void Draw(Shader& shader);
  void FreeMesh();
};
