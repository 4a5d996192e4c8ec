/*
 * Steers the camera from the positions of mask and body: Apply takes the point between the two,
 * keeps it inside the chosen sides through Clamp, picks a zoom from how far they are apart and
 * moves the camera there. When the distance is too great even for the view at minimum zoom, it
 * also locks the player's movement until the two are nearer again.
 */
#include "gamefiles/characters/limitedarea.h"

#include <cmath>

#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "system/programstate.h"

std::string LimitedArea::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + WriteBaseBlock(); }

// Reads in the order Serialize writes: the own fields first, then the base block.
bool LimitedArea::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  ReadBaseBlock(stream);
  return true;
}

void LimitedArea::Fields(FieldVisitor& v) {
  v.Field("Limit Left Boundary", limitLeft);
  v.Field("Limit Right Boundary", limitRight);
  v.Field("Limit Top Boundary", limitTop);
  v.Field("Limit Bottom Boundary", limitBottom);
  v.Field("Left Boundary Threshold %", leftThreshold, {.shownWhen = &limitLeft});
  v.Field("Right Boundary Threshold %", rightThreshold, {.shownWhen = &limitRight});
  v.Field("Top Boundary Threshold %", topThreshold, {.shownWhen = &limitTop});
  v.Field("Bottom Boundary Threshold %", bottomThreshold, {.shownWhen = &limitBottom});
  v.Field("Min Zoom Amount", minZoomAmount);
  v.Field("Max Zoom Amount", maxZoomAmount);
}

Component* LimitedArea::Clone() { return new LimitedArea(*this); }

void LimitedArea::DrawInspector() {
  // Each side's threshold under its flag.
  bool changed = DrawTriggerFlags();
  changed |= InspectFieldsOf(*this, {"Limit Left Boundary", "Left Boundary Threshold %", "Limit Right Boundary",
                                     "Right Boundary Threshold %", "Limit Top Boundary", "Top Boundary Threshold %",
                                     "Limit Bottom Boundary", "Bottom Boundary Threshold %"});
  if (changed) OnInspectorChanged();
}

// Without a collider the point comes back unchanged. With the left side at 0, a view 1000 wide and
// a threshold of 1, x becomes at least 500; a threshold of 0 lets the centre go right up to the
// side.
vec2 LimitedArea::Clamp(vec2 p, float viewWidth, float viewHeight) const {
  if (!areaCollider_) return p;
  const vec2 low = areaCollider_->worldMin, high = areaCollider_->worldMax;
  // In this order, so on a conflict the right and the bottom limits win.
  if (limitLeft) p.x = std::fmax(p.x, low.x + viewWidth * leftThreshold * 0.5f);
  if (limitRight) p.x = std::fmin(p.x, high.x - viewWidth * rightThreshold * 0.5f);
  if (limitTop) p.y = std::fmin(p.y, high.y - viewHeight * topThreshold * 0.5f);
  if (limitBottom) p.y = std::fmax(p.y, low.y + viewHeight * bottomThreshold * 0.5f);
  return p;
}

void LimitedArea::Apply() {
  if (!target_ || !target_->transform || !mask_ || !mask_->transform) return;
  const float step = 0.3f * fixedDeltaTime;
  const vec2 maskPosition = mask_->transform->globalPosition;
  const vec2 body = target_->transform->globalPosition;
  const vec2 focus = mask_->merged_ ? body : (maskPosition + body) * 0.5f;
  const float W = Camera::kViewWidth / Camera::zoom, H = Camera::kViewHeight / Camera::zoom;
  const vec2 clampedMask = Clamp(maskPosition, W, H);
  const vec2 clampedFocus = Clamp(focus, W, H);
  // Measured from the clamped mask, so pulling the mask out past a limited side does not count as
  // more distance.
  const float dx = std::fabs(clampedMask.x - body.x), dy = std::fabs(clampedMask.y - body.y);
  Player* player = target_->owner ? target_->owner->GetComponent<Player>() : nullptr;

  // Held for a resting pointer as the free follow is (camerafollow.h).
  const bool held = cameraHeldForTheAim;
  vec2 lookAt = clampedFocus;
  // Tested against the view at minimum zoom, not the current one: zooming out could not show both,
  // so the camera goes to the mask.
  if (dx > Camera::kViewWidth / minZoomAmount * 0.63f ||
      dy > Camera::kViewHeight / minZoomAmount * 0.63f) {
    if (player) LockPlayerMovement(player);
    if (!held) ZoomTowards(maxZoomAmount, step);
    lookAt = clampedMask;
  } else if (dx > W * 0.63f || dy > H * 0.63f) {
    if (player) UnlockPlayerMovement(player);
    if (!held) ZoomTowards(minZoomAmount, step);
  } else {
    if (player) UnlockPlayerMovement(player);
    // Between 0.43 and 0.63 of the view the zoom rests, so it does not swing in and out at one
    // border: with W at 1000 it zooms out above 630 and in below 430.
    if (!held && dx < W * 0.43f && dy < H * 0.43f) ZoomTowards(maxZoomAmount, step);
  }
  if (!held) Camera::MoveTowards(vec2{-lookAt.x, -lookAt.y}, 40.0f);
}
