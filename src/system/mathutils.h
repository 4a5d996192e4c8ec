#pragma once

// Small vector and matrix types. mat3 carries 2D object transforms (row by row, points as
// columns); mat4 carries what goes to shaders (column by column, uploaded without transposing).

struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

struct vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

struct vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
};

// Element m[row][column]; the translation sits in the third column.
struct mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // this = this * other
  void MultiplyInPlace(const mat3& other);
};

// Element m[column][row]; a fresh matrix is the identity.
struct mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct ModelTransform {
  mat4 matrix;
  vec2 position;
  vec2 scale;
  float rotation = 0.0f;  // degrees
};

constexpr float kPi = 3.1415927f;

// Degrees to radians the way every caller does it: multiplied first, divided second.
inline float DegreesToRadians(float degrees) { return degrees * kPi / 180.0f; }

// Inline: the collision code runs them for every pair it tests.
inline bool operator==(const vec2& a, const vec2& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const vec2& a, const vec2& b) { return !(a == b); }
inline vec2 operator+(const vec2& a, const vec2& b) { return {a.x + b.x, a.y + b.y}; }
inline vec2 operator-(const vec2& a, const vec2& b) { return {a.x - b.x, a.y - b.y}; }
inline vec2 operator*(const vec2& a, float s) { return {a.x * s, a.y * s}; }
inline vec2 operator*(const vec2& a, const vec2& b) { return {a.x * b.x, a.y * b.y}; }  // componentwise
inline vec2 operator/(const vec2& a, const vec2& b) { return {a.x / b.x, a.y / b.y}; }  // componentwise

mat4 Mat4Multiply(const mat4& a, const mat4& b);
mat4 Mat4Translate(const mat4& m, const vec3& v);
mat4 Mat4Rotate(const mat4& m, float angleRadians, const vec3& axis);
mat4 Mat4Scale(const mat4& m, const vec3& v);
vec4 Mat4MulVec4(const mat4& m, const vec4& v);
mat4 Mat4Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
// The share of the screen (1: all of it) that the unit square covers drawn through an
// orthographic model-view-projection: its area in clip space, which spans 2 x 2.
inline float ScreenShare(const mat4& mvp) {
  const float area = mvp.m[0][0] * mvp.m[1][1] - mvp.m[0][1] * mvp.m[1][0];
  return (area < 0.0f ? -area : area) * 0.25f;
}

// Inline: the world-matrix pass runs it for every object and ancestor each step.
inline mat3 Mat3Multiply(const mat3& a, const mat3& b) {
  mat3 result;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      result.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return result;
}
void Mat3MultiplyInPlace(mat3& self, const mat3& other);
// (x, y, 1) through the matrix; returns (x', y').
vec2 Mat3MulPoint(const mat3& m, const vec2& p);
mat3 Mat3Translation(const vec2& t);
mat3 Mat3Rotation(float degrees);
mat3 Mat3Scale(const vec2& s);
// The 4x4 model matrix of a 3x3 world matrix, as the renderers widen it.
mat4 Mat3ToMat4(const mat3& w);

mat4 MakeModelMatrix(ModelTransform& t);
vec2& RotateVec2(vec2& p, float angleDegrees);
vec2& NormalizeVec2(vec2& v);

extern mat4 ViewProjectionMatrix;
extern mat4 ViewMatrix;
extern mat4 ProjectionMatrix;
extern mat4 WindowProjectionMatrix;
