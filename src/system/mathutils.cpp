/*
 * Builds and combines the matrices for 2D objects and for shaders, and holds the shared view and
 * projection matrices. The two types index in opposite order, mat3 by row and mat4 by column, and
 * Mat3ToMat4 is the bridge between them. Points are columns in both, so in a product the
 * right-hand matrix acts first.
 */
#include "system/mathutils.h"

#include <cmath>

mat4 ViewProjectionMatrix;
mat4 ViewMatrix;
mat4 ProjectionMatrix;
mat4 WindowProjectionMatrix;

namespace {

// Column k of a mat4 scaled and summed: the building block of every 4x4 product.
void AddScaledColumn(float out[4], const float column[4], float s) {
  for (int r = 0; r < 4; ++r) out[r] += column[r] * s;
}

}  // namespace

// Column j of the result is a applied to column j of b. The result is a separate matrix, so an
// argument may be assigned from it.
mat4 Mat4Multiply(const mat4& a, const mat4& b) {
  mat4 result;
  for (int j = 0; j < 4; ++j) {
    float column[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) AddScaledColumn(column, a.m[k], b.m[j][k]);
    for (int r = 0; r < 4; ++r) result.m[j][r] = column[r];
  }
  return result;
}

// Multiplies the translation in on the right, so the offset passes through m first: with an m that
// scales by 2, a v of (3, 0, 0) moves by 6. Only the last column changes.
mat4 Mat4Translate(const mat4& m, const vec3& v) {
  mat4 result = m;
  float column[4] = {0, 0, 0, 0};
  AddScaledColumn(column, m.m[0], v.x);
  AddScaledColumn(column, m.m[1], v.y);
  AddScaledColumn(column, m.m[2], v.z);
  AddScaledColumn(column, m.m[3], 1.0f);
  for (int r = 0; r < 4; ++r) result.m[3][r] = column[r];
  return result;
}

mat4 Mat4Rotate(const mat4& m, float angleRadians, const vec3& axis) {
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  if (length == 0.0f) return m;  // no axis, no turn
  const float inv = 1.0f / length;
  const float x = axis.x * inv, y = axis.y * inv, z = axis.z * inv;
  const float co = std::cos(angleRadians);
  const float si = std::sin(angleRadians);
  const float t = 1.0f - co;
  // Each row here is one column of the rotation. About z by 90 degrees the first is (0, 1, 0), so
  // the x axis turns onto y.
  const float rot[3][3] = {
      {t * x * x + co, t * x * y + si * z, t * x * z - si * y},
      {t * y * x - si * z, t * y * y + co, t * y * z + si * x},
      {t * z * x + si * y, t * z * y - si * x, t * z * z + co},
  };
  mat4 result = m;
  for (int k = 0; k < 3; ++k) {
    float column[4] = {0, 0, 0, 0};
    AddScaledColumn(column, m.m[0], rot[k][0]);
    AddScaledColumn(column, m.m[1], rot[k][1]);
    AddScaledColumn(column, m.m[2], rot[k][2]);
    for (int r = 0; r < 4; ++r) result.m[k][r] = column[r];
  }
  return result;
}

mat4 Mat4Scale(const mat4& m, const vec3& v) {
  mat4 result = m;
  const float factors[3] = {v.x, v.y, v.z};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 4; ++r) result.m[k][r] = m.m[k][r] * factors[k];
  return result;
}

vec4 Mat4MulVec4(const mat4& m, const vec4& v) {
  float out[4] = {0, 0, 0, 0};
  AddScaledColumn(out, m.m[0], v.x);
  AddScaledColumn(out, m.m[1], v.y);
  AddScaledColumn(out, m.m[2], v.z);
  AddScaledColumn(out, m.m[3], v.w);
  return {out[0], out[1], out[2], out[3]};
}

// Maps the box onto -1 to 1 on each axis: with left 0 and right 800, x = 800 gives 800 * 0.0025 -
// 1 = 1. Opposite bounds must differ, or the divisions are by zero.
mat4 Mat4Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  mat4 result;
  result.m[0][0] = 2.0f / (right - left);
  result.m[1][1] = 2.0f / (top - bottom);
  result.m[2][2] = -2.0f / (farPlane - nearPlane);
  result.m[3][0] = -(right + left) / (right - left);
  result.m[3][1] = -(top + bottom) / (top - bottom);
  result.m[3][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return result;
}

void Mat3MultiplyInPlace(mat3& self, const mat3& other) { self = Mat3Multiply(self, other); }

void mat3::MultiplyInPlace(const mat3& other) { Mat3MultiplyInPlace(*this, other); }

vec2 Mat3MulPoint(const mat3& m, const vec2& p) {
  return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2],
          m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2]};
}

mat3 Mat3Translation(const vec2& t) {
  mat3 result;
  result.m[0][2] = t.x;
  result.m[1][2] = t.y;
  return result;
}

// A positive angle turns x towards y: (1, 0) by 90 degrees gives (0, 1), up to rounding.
mat3 Mat3Rotation(float degrees) {
  const float a = DegreesToRadians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  mat3 result;
  result.m[0][0] = c;
  result.m[0][1] = -s;
  result.m[1][0] = s;
  result.m[1][1] = c;
  return result;
}

mat3 Mat3Scale(const vec2& s) {
  mat3 result;
  result.m[0][0] = s.x;
  result.m[1][1] = s.y;
  return result;
}

mat4 Mat3ToMat4(const mat3& w) {
  mat4 result;
  // Each row lists one column of the mat4. The translation moves from the third column to the
  // fourth, so w.m[0][2] = 5 ends up in result.m[3][0].
  const float columns[4][4] = {
      {w.m[0][0], w.m[1][0], w.m[2][0], 0},
      {w.m[0][1], w.m[1][1], w.m[2][1], 0},
      {0, 0, w.m[2][2], 0},
      {w.m[0][2], w.m[1][2], 0, 1},
  };
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) result.m[c][r] = columns[c][r];
  return result;
}

// Scales first, then rotates, then translates, all on top of t.matrix. The result is stored back,
// so another call builds on it unless the matrix is reset. The scale of a fresh ModelTransform is
// (0, 0) and has to be set.
mat4 MakeModelMatrix(ModelTransform& t) {
  mat4 m = Mat4Translate(t.matrix, {t.position.x, t.position.y, 0.0f});
  m = Mat4Rotate(m, DegreesToRadians(t.rotation), {0.0f, 0.0f, 1.0f});
  m = Mat4Scale(m, {t.scale.x, t.scale.y, 1.0f});
  t.matrix = m;
  return m;
}

vec2& RotateVec2(vec2& p, float angleDegrees) {
  const mat3 rotation = Mat3Rotation(angleDegrees);
  p = Mat3MulPoint(rotation, p);
  return p;
}

vec2& NormalizeVec2(vec2& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  // A zero vector stays zero; dividing by its length would give NaN.
  if (length == 0.0f) {
    v = {0.0f, 0.0f};
    return v;
  }
  v = {v.x / length, v.y / length};
  return v;
}
