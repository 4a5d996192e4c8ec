#pragma once
#include <cstdint>

#include "system/mathutils.h"

// The one 2D orthographic camera: a 1280 x 720 world-unit view at zoom 1. Its position is the
// view translation, so the world point at the screen centre is the negated position.
enum ShakeMode : uint8_t { Timed = 0, Decaying = 1 };

struct PixelPosition {
  int32_t x = 0;
  int32_t y = 0;
};

namespace Camera {

constexpr float kViewWidth = 1280.0f;
constexpr float kViewHeight = 720.0f;
constexpr float kMinZoom = 0.1f;
constexpr float kMaxZoom = 4.0f;
constexpr float kCullMargin = 0.65f;  // half size factor: 1.3 views wide and high

extern vec3 position;
extern PixelPosition pixelPosition;  // x and y truncated toward zero; the view is built from it
extern float zoom;
extern float roll;  // radians
extern bool smoothZoomIn;
extern bool smoothZoomOut;
extern float smoothZoomTarget;
extern float smoothZoomRate;  // zoom units per second
extern bool shakeActive;
extern uint8_t shakeMode;
extern float shakeIntensity;
extern float shakeStep;
extern float shakeTimeLeft;
extern float shakeAngle;
extern vec2 shakeOffset;
extern vec2 cullCentre;
extern vec2 cullHalfSize;

// Shake, smooth zoom, matrices and culling rectangle; once per fixed step.
void Update();
mat4 UpdateView();
// Also sets the GL viewport to the main window's client area when there is one.
mat4 UpdateProjection();
vec3 SetPosition(float x, float y, float z);
vec3 MoveTowards(vec2 target, float divisor);
// Steps only while above 0.1 (out) or below 4 (in), so one step can pass a limit.
void Zoom(float step);
void Reset();
void Shake(float intensity, float duration, ShakeMode mode);
void StopShake();

}  // namespace Camera
