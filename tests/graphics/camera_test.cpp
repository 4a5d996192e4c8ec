#include <gtest/gtest.h>

#include <cmath>

#include "graphics/camera.h"
#include "platform/random.h"
#include "system/programstate.h"

namespace {

// Clip-space x and y of a world point.
vec2 ToClip(float x, float y) {
  vec4 p = Mat4MulVec4(ViewProjectionMatrix, vec4{x, y, 0.0f, 1.0f});
  return {p.x, p.y};
}

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 1.0f / 60.0f;
    Camera::roll = 0.0f;
    Camera::StopShake();
    Camera::shakeOffset = {0.0f, 0.0f};
    Camera::smoothZoomIn = Camera::smoothZoomOut = false;
    Camera::Reset();
    Camera::Update();
  }
};

}  // namespace

TEST_F(CameraTest, ViewMapsTheNegatedPositionToTheScreenCentre) {
  Camera::SetPosition(-100.0f, -50.0f, 5.0f);
  Camera::Update();
  vec2 centre = ToClip(100.0f, 50.0f);
  EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
  vec2 corner = ToClip(100.0f + 640.0f, 50.0f + 360.0f);
  EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Camera::cullCentre.x, 100.0f);
  EXPECT_FLOAT_EQ(Camera::cullHalfSize.x, 1280.0f * 0.65f);
  EXPECT_FLOAT_EQ(Camera::cullHalfSize.y, 720.0f * 0.65f);
}

TEST_F(CameraTest, PositionIsTruncatedTowardZeroForViewAndCulling) {
  Camera::SetPosition(10.7f, -10.7f, 5.0f);
  EXPECT_EQ(Camera::pixelPosition.x, 10);
  EXPECT_EQ(Camera::pixelPosition.y, -10);
  Camera::Update();
  EXPECT_FLOAT_EQ(Camera::cullCentre.x, -10.0f);
  EXPECT_FLOAT_EQ(Camera::cullCentre.y, 10.0f);
  vec2 centre = ToClip(-10.0f, 10.0f);
  EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
}

TEST_F(CameraTest, ZoomTestsTheLimitBeforeStepping) {
  struct Case {
    float start, step, expected;
  } cases[] = {
      {3.95f, 0.1f, 4.05f}, {4.0f, 0.1f, 4.0f}, {0.1f, -0.05f, 0.1f}, {0.15f, -0.1f, 0.05f},
      {1.0f, 0.5f, 1.5f},
  };
  for (const Case& c : cases) {
    Camera::zoom = c.start;
    Camera::Zoom(c.step);
    EXPECT_NEAR(Camera::zoom, c.expected, 1e-6f) << c.start << " + " << c.step;
  }
  // Zoom 2 shows half the view: 320 world units reach the right edge.
  Camera::zoom = 2.0f;
  Camera::Update();
  EXPECT_NEAR(ToClip(320.0f, 0.0f).x, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Camera::cullHalfSize.x, 416.0f);
}

TEST_F(CameraTest, RollTurnsTheViewAndResetKeepsIt) {
  Camera::roll = 3.1415927f / 2.0f;
  Camera::Update();
  // A point above the centre appears to its left.
  vec2 p = ToClip(0.0f, 100.0f);
  EXPECT_NEAR(p.x, -100.0f / 640.0f, 1e-5f);
  EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  Camera::zoom = 3.0f;
  Camera::SetPosition(7.0f, 8.0f, 1.0f);
  Camera::Reset();
  EXPECT_FLOAT_EQ(Camera::position.z, 5.0f);
  EXPECT_FLOAT_EQ(Camera::zoom, 1.0f);
  EXPECT_FLOAT_EQ(Camera::roll, 3.1415927f / 2.0f);
}

TEST_F(CameraTest, ShakeReplacesItsOffsetAndEndsWithItsDuration) {
  Platform::SeedRandom(1);  // rand: 41, 18467, 6334, ...
  Camera::Shake(5.0f, 0.5f, Timed);
  EXPECT_FLOAT_EQ(Camera::shakeAngle, 41.0f);
  Camera::Shake(50.0f, 1.0f, Decaying);  // ignored while one runs
  EXPECT_FLOAT_EQ(Camera::shakeIntensity, 5.0f);

  Camera::Update();
  float angle = 41.0f + float(18467 % 60 + 180);
  EXPECT_FLOAT_EQ(Camera::shakeAngle, angle);
  EXPECT_FLOAT_EQ(Camera::position.x, std::sin(angle) * 5.0f);
  EXPECT_FLOAT_EQ(Camera::position.y, std::cos(angle) * 5.0f);
  Camera::Update();
  // The second offset replaces the first instead of adding to it.
  float length = std::hypot(Camera::position.x, Camera::position.y);
  EXPECT_NEAR(length, 5.0f, 1e-4f);

  // A Timed shake of 0 seconds runs one update; the last offset stays afterwards.
  Camera::StopShake();
  Camera::Shake(3.0f, 0.0f, Timed);
  Camera::Update();
  EXPECT_FALSE(Camera::shakeActive);
  EXPECT_NEAR(std::hypot(Camera::shakeOffset.x, Camera::shakeOffset.y), 3.0f, 1e-4f);

  // A Decaying shake loses its intensity in its duration.
  Camera::Shake(5.0f, 0.5f, Decaying);
  for (int i = 0; i < 29; ++i) Camera::Update();
  EXPECT_TRUE(Camera::shakeActive);
  Camera::Update();
  Camera::Update();
  EXPECT_FALSE(Camera::shakeActive);

  // Decaying with no duration never ends by itself.
  Camera::Shake(2.0f, 0.0f, Decaying);
  for (int i = 0; i < 100; ++i) Camera::Update();
  EXPECT_TRUE(Camera::shakeActive);
}

TEST_F(CameraTest, SmoothZoomServesZoomInFirstAndStopsAtTheTarget) {
  Camera::smoothZoomIn = Camera::smoothZoomOut = true;
  Camera::smoothZoomTarget = 1.1f;
  Camera::smoothZoomRate = 3.0f;  // 0.05 per step
  Camera::Update();
  EXPECT_NEAR(Camera::zoom, 1.05f, 1e-5f);
  Camera::Update();
  Camera::Update();
  EXPECT_FLOAT_EQ(Camera::zoom, 1.1f);
  EXPECT_FALSE(Camera::smoothZoomIn);
  EXPECT_TRUE(Camera::smoothZoomOut);  // served only now that zoom-in is done
  Camera::smoothZoomTarget = 0.05f;    // below the Zoom limit: smooth zoom bypasses it
  for (int i = 0; i < 40; ++i) Camera::Update();
  EXPECT_FLOAT_EQ(Camera::zoom, 0.05f);
  EXPECT_FALSE(Camera::smoothZoomOut);
}
