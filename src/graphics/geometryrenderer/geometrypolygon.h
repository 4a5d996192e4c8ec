#pragma once
#include <cstdint>
#include <vector>

#include "system/mathutils.h"

class Shader;

// One colour's batch of debug lines, drawn in one call and emptied each frame. Its vertex array
// and buffer are made at the first draw and refilled every frame after; FreeMesh releases them
// (the batches are plain values in a list, so nothing is released on copy or destruction).
struct GeometryPolygon {
  bool active = true;
  int32_t DrawMethod = 1;  // GL_LINES
  std::vector<vec2> points;  // line end points in pairs
  uint32_t vertexArray = 0;
  uint32_t vertexBuffer = 0;
  uint32_t contextGeneration = 0;  // the GL context the two names belong to
  int32_t NumVertices = 0;
  vec4 colour;

  // q0 q1, q1 q2, ..., q(n-1) q0: the closed outline of the points as line pairs.
  void AddLinePairs(const std::vector<vec2>& outline);
  void Draw(Shader& shader);
  void FreeMesh();
};
