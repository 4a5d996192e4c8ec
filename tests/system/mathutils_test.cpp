/*
 * Pins down the conventions of the vector and matrix helpers. Matrices are stored by column and
 * multiply column vectors, so translation sits in the last column and the right factor of a
 * product acts first. RotateVec2 and Mat3Rotation take degrees, while Mat4Rotate takes radians.
 */
#include "system/mathutils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectColumn(const mat4& m, int column, float a, float b, float c, float d) {
  EXPECT_FLOAT_EQ(m.m[column][0], a);
  EXPECT_FLOAT_EQ(m.m[column][1], b);
  EXPECT_FLOAT_EQ(m.m[column][2], c);
  EXPECT_FLOAT_EQ(m.m[column][3], d);
}

// In single precision the cosine of 90 degrees is a tiny non-zero number, and the exact comparison
// demands that very remainder. Rounding it to zero or computing in double would fail here.
TEST(MathUtils, RotateVec2KeepsSinglePrecisionCosine) {
  vec2 p{1.0f, 0.0f};
  RotateVec2(p, 90.0f);
  EXPECT_EQ(p.x, std::cos(90.0f * 3.1415927f / 180.0f));
  EXPECT_NE(p.x, 0.0f);
  EXPECT_FLOAT_EQ(p.y, 1.0f);
}

// A zero vector comes back unchanged instead of being divided by its length. The other has length
// 5, giving 3/5 and 4/5 in place.
TEST(MathUtils, NormalizeVec2) {
  vec2 zero{0.0f, 0.0f};
  EXPECT_EQ(NormalizeVec2(zero), (vec2{0.0f, 0.0f}));
  vec2 v{3.0f, 4.0f};
  NormalizeVec2(v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
}

TEST(MathUtils, OrthoMapsCornerToClipCorner) {
  const mat4 ortho = Mat4Ortho(-640, 640, -360, 360, 0, 1);
  const vec4 corner = Mat4MulVec4(ortho, {640, 360, 0, 1});
  EXPECT_FLOAT_EQ(corner.x, 1.0f);
  EXPECT_FLOAT_EQ(corner.y, 1.0f);
  EXPECT_FLOAT_EQ(corner.z, -1.0f);
  EXPECT_FLOAT_EQ(corner.w, 1.0f);
}

// The point (1, 0) turns to (0, 1) and then moves to (5, 1); the opposite order would give (0, 6).
TEST(MathUtils, Mat3ProductAppliesRightFactorFirst) {
  const mat3 m = Mat3Multiply(Mat3Translation({5, 0}), Mat3Rotation(90));
  const vec2 p = Mat3MulPoint(m, {1, 0});
  EXPECT_NEAR(p.x, 5.0f, 1e-6f);
  EXPECT_NEAR(p.y, 1.0f, 1e-6f);
}

TEST(MathUtils, ModelMatrixTranslatesRotatesScales) {
  ModelTransform t;
  t.position = {2, 3};
  t.scale = {4, 5};
  const mat4 m = MakeModelMatrix(t);
  ExpectColumn(m, 0, 4, 0, 0, 0);
  ExpectColumn(m, 1, 0, 5, 0, 0);
  ExpectColumn(m, 2, 0, 0, 1, 0);
  ExpectColumn(m, 3, 2, 3, 0, 1);
  // The result is also stored in the transform that was passed in.
  ExpectColumn(t.matrix, 3, 2, 3, 0, 1);
}

TEST(MathUtils, Mat4MultiplyAndRotate) {
  // A quarter turn about z takes x to y; composing two gives a half turn.
  const mat4 quarter = Mat4Rotate(mat4{}, 3.1415927f / 2.0f, {0, 0, 1});
  const vec4 x = Mat4MulVec4(quarter, {1, 0, 0, 1});
  EXPECT_NEAR(x.x, 0.0f, 1e-6f);
  EXPECT_NEAR(x.y, 1.0f, 1e-6f);
  const vec4 half = Mat4MulVec4(Mat4Multiply(quarter, quarter), {1, 0, 0, 1});
  EXPECT_NEAR(half.x, -1.0f, 1e-6f);
  EXPECT_NEAR(half.y, 0.0f, 1e-6f);
  // A zero axis leaves the matrix as it was instead of dividing by zero.
  const mat4 same = Mat4Rotate(Mat4Translate(mat4{}, {1, 2, 3}), 1.0f, {0, 0, 0});
  ExpectColumn(same, 3, 1, 2, 3, 1);
}

// Scaling gives (2, 3) and the move gives (9, 11). The translation has to land in the fourth
// column, because the point's z of 0 would cancel it in the third.
TEST(MathUtils, WideningWorldMatrixKeepsTranslation) {
  mat3 w = Mat3Multiply(Mat3Translation({7, 8}), Mat3Scale({2, 3}));
  const mat4 m = Mat3ToMat4(w);
  const vec4 p = Mat4MulVec4(m, {1, 1, 0, 1});
  EXPECT_FLOAT_EQ(p.x, 9.0f);
  EXPECT_FLOAT_EQ(p.y, 11.0f);
}

}  // namespace
