#pragma once
#include <cstdint>

#include "system/mathutils.h"

class Shader;

// One pooled debug circle outline; drawn as a single point that the circle shader expands.
struct GeometryCircle {
  vec2 position;
  int32_t sides = 0;
  float radius = 0.0f;
  vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};  // only red, green and blue are drawn
  bool used = false;

  void Draw(Shader& shader) const;
};

// A circle outline that spans `angle` radians around `direction`.
struct GeometryCone {
  vec2 position;
  int32_t sides = 32;
  float radius = 0.0f;
  vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
  bool used = false;
  float angle = 0.0f;
  float direction = 0.0f;

  void Draw(Shader& shader) const;
};
