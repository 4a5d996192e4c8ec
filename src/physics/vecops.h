#pragma once
// The vector products and lengths the collision code uses; sums, differences and scaling are the
// vec2 operators of graphics/mathutils.h.
#include <cmath>

#include "system/mathutils.h"

namespace VecMath {

inline float Dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product (a, 0) x (b, 0).
inline float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(vec2 a) { return Dot(a, a); }
inline float Length(vec2 a) { return std::sqrt(LengthSquared(a)); }
// Unit vector, (0, 0) for a zero vector.
inline vec2 Unit(vec2 a) {
  float length = Length(a);
  if (length == 0.0f) return vec2{0.0f, 0.0f};
  return vec2{a.x / length, a.y / length};
}

}  // namespace VecMath
