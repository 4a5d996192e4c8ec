#pragma once
// The aim reading and the rotation rule shared by the mask's reticle and shield.
#include "system/mathutils.h"

class Mask;

namespace AimRotation {

// The cursor's world point; (0, 0) as cursor while the window has no input focus.
vec2 CursorWorld();

// The aim from `from`: with a pad the right stick, an axis within +-2000 taking the fallback's
// axis (truncated); without one the cursor relative to `from`. False when the cursor is exactly
// at `from` (the aim is then left as it was). rawY is the stick's or the cursor's y used by the
// merged rule.
bool ReadAim(vec2 from, vec2 fallback, vec2& aim, float& rawY);

// Degrees for the marker: merged, by the ridden body's facing and the sign of rawY; flying,
// from the aim's y.
float Degrees(const Mask& mask, vec2 aim, float rawY);

}  // namespace AimRotation
