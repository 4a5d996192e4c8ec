/*
 * Turns stick or cursor input into an aim vector and that vector into a marker angle. ReadAim
 * supplies both the aim and rawY, which Degrees takes next. The functions keep no state between
 * calls.
 */
#include "gamefiles/characters/aimrotation.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/mask.h"
#include "system/controller.h"
#include "system/input.h"

namespace AimRotation {

namespace {
constexpr float kPi = 3.1415927f;
constexpr int kStickRest = 2000;
}  // namespace

vec2 CursorWorld() {
  vec2 cursor{0.0f, 0.0f};
  if (inputHasFocus) {
    cursor = vec2{static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  }
  return Input::ScreenToWorld(cursor);
}

bool ReadAim(vec2 from, vec2 fallback, vec2& aim, float& rawY) {
  if (!controllers.empty() && Input::IsControllerConnected()) {
    const auto& pad = controllers[0].state.gamepad;
    const int x = pad.thumbRX;
    const int y = pad.thumbRY;
    // Each axis falls back separately: a stick at (1500, 9000) with fallback (3.7, -2) gives the
    // aim (3, 9000), while rawY stays the stick's own value.
    aim.x = std::abs(x) <= kStickRest ? std::trunc(fallback.x) : static_cast<float>(x);
    aim.y = std::abs(y) <= kStickRest ? std::trunc(fallback.y) : static_cast<float>(y);
    rawY = static_cast<float>(y);
    return true;
  }
  const vec2 cursor = CursorWorld();
  const vec2 delta{cursor.x - from.x, cursor.y - from.y};
  if (delta.x == 0.0f && delta.y == 0.0f) return false;
  aim = delta;
  rawY = delta.y;
  return true;
}

float Degrees(const Mask& mask, vec2 aim, float rawY) {
  const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
  // A zero aim gives a zero direction instead of a division by zero.
  const float nx = length > 0.0f ? aim.x / length : 0.0f;
  const float ny = length > 0.0f ? aim.y / length : 0.0f;
  if (mask.merged_) {
    const Character* body = mask.currentBodyControl_;
    const float x = body != nullptr && body->facing_ != 1.0f ? -nx : nx;
    const float angle = std::acos(std::clamp(x, -1.0f, 1.0f));
    // acos covers only 0 to 180 degrees, so the sign of rawY picks the half: aim (0, 5) gives 90,
    // (0, -5) gives 270.
    return rawY > 0.0f ? angle / (2.0f * kPi) * 360.0f : (2.0f * kPi - angle) / (2.0f * kPi) * 360.0f;
  }
  // Clamping keeps rounding errors out of acos, which has no result beyond 1. Aims (0, -1), (1, 0)
  // and (0, 1) give -90, 0 and 90.
  return (std::acos(std::clamp(-ny, -1.0f, 1.0f)) - kPi / 2.0f) / (2.0f * kPi) * 360.0f;
}

}  // namespace AimRotation
