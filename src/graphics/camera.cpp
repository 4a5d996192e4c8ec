/*
 * Holds the camera's state and derives the view, the projection, their product and the culling
 * rectangle from it. Update runs shake and smooth zoom first, then rebuilds the matrices from the
 * results. Movement passes from position through pixelPosition into the view, so they are
 * refreshed in that order. Zoom starts at 0, which leaves the projection alone until Reset sets it
 * to 1.
 */
#include "graphics/camera.h"

#include <GL/glew.h>

#include <cmath>

#include "platform/random.h"
#include "platform/window.h"
#include "system/programstate.h"
#include "system/window.h"

namespace Camera {

vec3 position;
PixelPosition pixelPosition;
float zoom = 0.0f;
float roll = 0.0f;
bool smoothZoomIn = false;
bool smoothZoomOut = false;
float smoothZoomTarget = 0.0f;
float smoothZoomRate = 0.0f;
bool shakeActive = false;
uint8_t shakeMode = Timed;
float shakeIntensity = 0.0f;
float shakeStep = 0.0f;
float shakeTimeLeft = 0.0f;
float shakeAngle = 0.0f;
vec2 shakeOffset;
vec2 cullCentre;
vec2 cullHalfSize;

namespace {

void RefreshPixelPosition() {
  pixelPosition.x = int32_t(position.x);
  pixelPosition.y = int32_t(position.y);
}

void RefreshViewProjection() { ViewProjectionMatrix = Mat4Multiply(ProjectionMatrix, ViewMatrix); }

void StopShakeState() {
  shakeTimeLeft = 0.0f;
  shakeStep = 0.0f;
  shakeIntensity = 0.0f;
  shakeActive = false;
}

void UpdateShake() {
  if (!shakeActive) return;
  if (shakeMode != Timed) shakeIntensity -= shakeStep;
  shakeAngle += float(Platform::Random() % 60 + 180);
  vec2 offset{std::sin(shakeAngle) * shakeIntensity, std::cos(shakeAngle) * shakeIntensity};
  // Adding only the change since the last offset keeps other movement: going from 3 to -2 moves
  // position by -5.
  position.x += offset.x - shakeOffset.x;
  position.y += offset.y - shakeOffset.y;
  shakeOffset = offset;
  RefreshPixelPosition();
  if (shakeMode == Timed) {
    // The time is tested before it is reduced: 0.5 s at a 0.25 s step counts down twice and stops
    // on the third step.
    if (shakeTimeLeft > 0.0f) shakeTimeLeft -= fixedDeltaTime;
    else StopShakeState();
  } else if (shakeIntensity <= 0.0f) {
    StopShakeState();
  }
}

void UpdateSmoothZoom() {
  // Zooming in wins when both flags are set. An overshoot is cut back, so zoom ends exactly on the
  // target.
  if (smoothZoomIn) {
    zoom += fixedDeltaTime * smoothZoomRate;
    if (zoom >= smoothZoomTarget) {
      zoom = smoothZoomTarget;
      smoothZoomIn = false;
    }
  } else if (smoothZoomOut) {
    zoom -= fixedDeltaTime * smoothZoomRate;
    if (zoom <= smoothZoomTarget) {
      zoom = smoothZoomTarget;
      smoothZoomOut = false;
    }
  }
}

}  // namespace

void Update() {
  UpdateShake();
  UpdateSmoothZoom();
  UpdateView();
  UpdateProjection();
  RefreshViewProjection();
  RefreshPixelPosition();
  cullCentre = {-float(pixelPosition.x), -float(pixelPosition.y)};
  // At zoom 2 this gives 416 by 234, from 1280 / 2 * 0.65 and 720 / 2 * 0.65.
  cullHalfSize = {kViewWidth / zoom * kCullMargin, kViewHeight / zoom * kCullMargin};
}

mat4 UpdateView() {
  mat4 view = Mat4Rotate(mat4{}, roll, vec3{0.0f, 0.0f, 1.0f});
  ViewMatrix = Mat4Translate(view, vec3{float(pixelPosition.x), float(pixelPosition.y), 0.0f});
  return ViewMatrix;
}

mat4 UpdateProjection() {
  if (zoom == 0.0f) return ProjectionMatrix;
  float halfWidth = kViewWidth / (2.0f * zoom), halfHeight = kViewHeight / (2.0f * zoom);
  ProjectionMatrix = Mat4Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.0f, 1.0f);
  int width = 0, height = 0;
  if (mainWindow && mainWindow->hwnd && Platform::GetClientSize(mainWindow->hwnd, width, height))
    glViewport(0, 0, width, height);
  return ProjectionMatrix;
}

vec3 SetPosition(float x, float y, float z) {
  position = {x, y, z};
  RefreshPixelPosition();
  UpdateView();
  RefreshViewProjection();
  return position;
}

vec3 MoveTowards(vec2 target, float divisor) {
  // Each call covers 1/divisor of the gap: with 10, a gap of 100 shrinks to 90, then 81. The
  // divisor must not be 0.
  position.x += (target.x - position.x) / divisor;
  position.y += (target.y - position.y) / divisor;
  RefreshPixelPosition();
  UpdateView();
  RefreshViewProjection();
  return position;
}

void Zoom(float step) {
  if ((zoom > kMinZoom && step < 0.0f) || (zoom < kMaxZoom && step > 0.0f)) zoom += step;
  UpdateProjection();
  RefreshViewProjection();
}

void Reset() {
  SetPosition(0.0f, 0.0f, 5.0f);
  zoom = 1.0f;
  UpdateProjection();
  RefreshViewProjection();
}

void Shake(float intensity, float duration, ShakeMode mode) {
  // A running shake is neither restarted nor strengthened by a new call.
  if (shakeActive) return;
  shakeIntensity = intensity;
  shakeActive = true;
  shakeMode = mode;
  shakeTimeLeft = duration;
  // Intensity lost per step when decaying: 10 over 1 s at a 0.02 s step is 50 steps of 0.2.
  shakeStep = duration > 0.0f ? intensity / (duration / fixedDeltaTime) : 0.0f;
  shakeAngle = float(Platform::Random() % 360);
}

void StopShake() { StopShakeState(); }

}  // namespace Camera
