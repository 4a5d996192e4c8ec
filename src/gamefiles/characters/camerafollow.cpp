#include "gamefiles/characters/camerafollow.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/cameracontroller.h"
#include "gamefiles/characters/limitedarea.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisiondispatch.h"
#include "physics/rigidbody2d.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"

CameraFollowSettings cameraFollowSettings;
std::vector<CameraController*> CameraControllerList;
CameraController* currentCameraArea = nullptr;
TriggeredArea* triggeredCameraArea = nullptr;
Mask* followMask = nullptr;
Player* followPlayer = nullptr;
CircleCollider* followMaskCollider = nullptr;
bool cameraHeldForTheAim = false;

namespace {

constexpr int kRespawnAnimation = 23;
constexpr float kBodyInViewShare = 0.75f;
constexpr float kBodyOnScreenShare = 0.85f;  // the glide may lag past the focus, never past this
constexpr float kBodyAtRest = 0.5f;  // world units a body may move in a step and count as still

// What the aim hold compares with the step before.
struct AimHoldState {
  bool pointerPlaced = false;  // the pointer has moved since the level began
  vec2 bodyBefore{0.0f, 0.0f};
  Character* body = nullptr;
  float zoomBefore = 0.0f;
};
AimHoldState aimHold;

// The body the view held at the end of the step before: it is kept in view from then on.
struct OnScreenState {
  Character* body = nullptr;
  bool inView = false;
};
OnScreenState onScreen;

// Whether the player is aiming: the pointer they placed and the body both rest, the body well in
// view. The camera then holds still, so that the world under the pointer does not slide: the mask
// flies to the pointer's world point and the camera follows the mask, which carried the point
// along and kept the view gliding for seconds after the hand had stopped.
bool AimingWithARestingPointer(Character* body) {
  const bool pointerMoved = cursorPosition.x != previousCursorPosition.x || cursorPosition.y != previousCursorPosition.y;
  if (pointerMoved) aimHold.pointerPlaced = true;
  const vec2 at = body->transform->globalPosition;
  const bool sameBody = aimHold.body == body;
  const float moved = std::fmax(std::fabs(at.x - aimHold.bodyBefore.x), std::fabs(at.y - aimHold.bodyBefore.y));
  aimHold.body = body;
  aimHold.bodyBefore = at;
  if (!aimHold.pointerPlaced || pointerMoved || !sameBody || moved > kBodyAtRest) return false;
  if (!inputHasFocus || Input::IsControllerConnected()) return false;
  if (followPlayer && followPlayer->animState_ == kRespawnAnimation) return false;
  const float halfW = Camera::kViewWidth / Camera::zoom * 0.5f * kBodyInViewShare;
  const float halfH = Camera::kViewHeight / Camera::zoom * 0.5f * kBodyInViewShare;
  const vec2 centre{-Camera::position.x, -Camera::position.y};
  return std::fabs(at.x - centre.x) <= halfW && std::fabs(at.y - centre.y) <= halfH;
}

// A zoom while the camera holds for the aim (the merge button's zoom) keeps the world point under
// the pointer where it was: the view zooms about the pointer, not the screen's centre.
void KeepThePointersWorldPointThroughTheZoom() {
  const float before = aimHold.zoomBefore;
  aimHold.zoomBefore = Camera::zoom;
  if (!cameraHeldForTheAim || before <= 0.0f || Camera::zoom == before) return;
  const vec2 centre{-Camera::position.x, -Camera::position.y};
  const vec2 pointer = AimRotation::CursorWorld();
  // Zoomed about the centre, the pointer's offset from it shrank by before / zoom.
  const vec2 shift = (pointer - centre) * (Camera::zoom / before - 1.0f);
  Camera::SetPosition(-(centre.x + shift.x), -(centre.y + shift.y), Camera::position.z);
}

// The body's box: its own AABBCollider, or while that is switched off the one of its
// "FacedCollider" child (the box it has while the mask sits on it).
AABBCollider* BodyBox(Character* body) {
  GameObject* object = body->owner;
  if (!object) return nullptr;
  AABBCollider* box = object->GetComponent<AABBCollider>();
  if (box && !box->enabled) {
    if (Transform* faced = object->transform.FindByName("FacedCollider"))
      if (AABBCollider* facedBox = faced->owner->GetComponent<AABBCollider>()) box = facedBox;
  }
  return box;
}

// Box against box, edges included; both objects hear of the contact.
bool BodyTouches(AABBCollider* area, AABBCollider* body) {
  return body && CollideAABBAABB(area, body);
}

bool MaskTouches(AABBCollider* area) {
  return followMaskCollider && CollideCircleAABB(followMaskCollider, area);
}

bool AreaTouched(CameraController* area, AABBCollider* bodyBox) {
  AABBCollider* areaBox = area->areaCollider_;
  if (!areaBox) return false;
  if (area->playerTriggers && area->maskTriggers) {
    const bool maskAway =
        !followMask->merged_ && followMask->owner && followMask->owner->isActive;
    if (!maskAway) return BodyTouches(areaBox, bodyBox);
    return BodyTouches(areaBox, bodyBox) && MaskTouches(areaBox);
  }
  if (area->playerTriggers) return BodyTouches(areaBox, bodyBox);
  if (area->maskTriggers) return MaskTouches(areaBox);
  return false;
}

void ApplyArea(CameraController* area, Character* body) {
  if (area != currentCameraArea) {
    area->ResetArea();
    currentCameraArea = area;
  }
  area->target_ = body;
  area->Apply();
}

// The focus no further from the body than three quarters of half a view: the body stays in
// sight. Following the mask alone let the camera and the mask chase each other across the level
// (the mask flies to the pointer, and the pointer's world point moves with the camera).
vec2 KeepBodyInView(vec2 focus, vec2 body, float viewWidth, float viewHeight,
                    float share = kBodyInViewShare) {
  const float reachX = viewWidth * 0.5f * share, reachY = viewHeight * 0.5f * share;
  return vec2{std::clamp(focus.x, body.x - reachX, body.x + reachX),
              std::clamp(focus.y, body.y - reachY, body.y + reachY)};
}

// The glide toward the focus trails a walking body by a few hundred units; with the focus held
// three quarters of half a view behind it (the mask far the other way) the body ran past the
// view's edge until it stopped. So once the body is in view the camera moves with it at the
// edge. A body that was out of view (a respawn far off, a new body taken) is glided back to.
void KeepBodyOnScreen(Character* body) {
  const vec2 centre{-Camera::position.x, -Camera::position.y};
  const vec2 kept = KeepBodyInView(centre, body->transform->globalPosition,
                                   Camera::kViewWidth / Camera::zoom, Camera::kViewHeight / Camera::zoom,
                                   kBodyOnScreenShare);
  const bool inView = kept.x == centre.x && kept.y == centre.y;
  const bool keep = onScreen.body == body && onScreen.inView;
  onScreen.body = body;
  onScreen.inView = inView || keep;
  if (inView || !keep) return;
  Camera::SetPosition(-kept.x, -kept.y, Camera::position.z);
}

void FollowFreely(Character* body) {
  CameraFollowSettings& s = cameraFollowSettings;
  const float zoomStep = fixedDeltaTime * s.zoomRate;
  if (currentCameraArea && currentCameraArea->owner) {
    if (LimitedArea* limited = currentCameraArea->owner->GetComponent<LimitedArea>())
      s.minZoom = limited->minZoomAmount;
  }
  const vec2 mask = followMask->transform->globalPosition;
  const vec2 bodyPosition = body->transform->globalPosition;
  vec2 focus = followMask->merged_ ? bodyPosition : (mask + bodyPosition) * 0.5f;
  const float dx = std::fabs(mask.x - bodyPosition.x), dy = std::fabs(mask.y - bodyPosition.y);
  const float W = Camera::kViewWidth / Camera::zoom, H = Camera::kViewHeight / Camera::zoom;
  const float near = s.zoomBoundaryThreshold - 0.1f, far = s.zoomBoundaryThreshold + 0.1f;

  // While the merge button is held, or the player aims with a resting pointer, the view stays put:
  // the mask flies to the pointer's world point, which a moving camera would carry off the head or
  // switch the pointer rests on.
  const bool aiming = cameraHeldForTheAim || (followMask->mergeInputHeld_ && !followMask->merged_);
  // The zoom goal of this step, and whether reaching it puts the original minimum back.
  float zoomGoal = 0.0f;
  bool hasGoal = true, restoresMinZoom = false;
  if (dx > Camera::kViewWidth / s.minZoom * s.boundaryThreshold ||
      dy > Camera::kViewHeight / s.minZoom * s.boundaryThreshold) {
    LockPlayerMovement(followPlayer);
    zoomGoal = s.maxZoom;
    restoresMinZoom = true;
    focus = mask;
  } else if (dx > W * s.boundaryThreshold || dy > H * s.boundaryThreshold) {
    UnlockPlayerMovement(followPlayer);
    zoomGoal = s.minZoom;
    restoresMinZoom = true;
  } else {
    UnlockPlayerMovement(followPlayer);
    if (dx < W * near && dy < H * near) {
      zoomGoal = s.maxZoom;
    } else if (dx > W * far && dy > H * far) {
      zoomGoal = s.minZoom;
      restoresMinZoom = true;
    } else {
      hasGoal = false;  // the zoom stays
    }
  }
  if (!aiming && hasGoal && ZoomTowards(zoomGoal, zoomStep) && restoresMinZoom)
    s.minZoom = s.originalMinZoom;
  focus = KeepBodyInView(focus, bodyPosition, W, H);
  if (!aiming) Camera::MoveTowards(vec2{-focus.x, -focus.y}, 40.0f);
  KeepBodyOnScreen(body);
  currentCameraArea = nullptr;
}

}  // namespace

bool ZoomTowards(float goal, float step) {
  const float difference = goal - Camera::zoom;
  if (std::fabs(difference) <= 0.01f) return true;
  // Zooming out runs at half the rate of zooming in.
  Camera::Zoom(difference > 0.0f ? step : -0.5f * step);
  return false;
}

void LockPlayerMovement(Player* player) {
  if (!player) return;
  if (player->rigidBody_) player->rigidBody_->forceRecord.forces[0].Clear();
  player->movementLocked = true;
}

void UnlockPlayerMovement(Player* player) {
  if (player && player->animState_ != kRespawnAnimation) player->movementLocked = false;
}

void UpdateCameraFollow() {
  if (!followMask || !followPlayer) {
    const float zoomStep = fixedDeltaTime * cameraFollowSettings.zoomRate;
    if (Input::IsKeyHeld('U')) Camera::Zoom(-zoomStep);
    if (Input::IsKeyHeld('I')) Camera::Zoom(zoomStep);
    return;
  }
  Character* body = followMask->currentBodyControl_;
  if (!body || !body->transform || !followMask->transform) return;
  AABBCollider* bodyBox = BodyBox(body);
  cameraHeldForTheAim = AimingWithARestingPointer(body);
  KeepThePointersWorldPointThroughTheZoom();

  if (triggeredCameraArea) {
    triggeredCameraArea->mask_ = followMask;
    ApplyArea(triggeredCameraArea, body);
    onScreen = OnScreenState{};  // it shows something else on purpose: the body is glided back to
    return;
  }
  for (CameraController* area : CameraControllerList) {
    if (!AreaTouched(area, bodyBox)) continue;
    // Only the free follow locks the walk; a lock it left must not outlast it, or a body that
    // comes back into an area (a respawn, the mask flying back) never walks again.
    UnlockPlayerMovement(followPlayer);
    ApplyArea(area, body);
    if (dynamic_cast<LimitedArea*>(area)) KeepBodyOnScreen(body);
    return;
  }
  FollowFreely(body);
}

void SetCameraFollowTargets(Mask* mask, Player* player) {
  followMask = mask;
  followPlayer = player;
  followMaskCollider = mask && mask->owner ? mask->owner->GetComponent<CircleCollider>() : nullptr;
  for (CameraController* area : CameraControllerList) area->mask_ = mask;
  aimHold = AimHoldState{};
  onScreen = OnScreenState{};
  cameraHeldForTheAim = false;
}

void ClearCameraFollow() {
  CameraControllerList.clear();
  CameraControllerList.shrink_to_fit();
  followMask = nullptr;
  followPlayer = nullptr;
  followMaskCollider = nullptr;
  currentCameraArea = nullptr;
  triggeredCameraArea = nullptr;
  aimHold = AimHoldState{};
  onScreen = OnScreenState{};
  cameraHeldForTheAim = false;
}

void FollowSettingFields(FieldVisitor& v, float& zoomBoundaryThreshold, float& boundaryThreshold,
                         float& maxZoom, float& originalMinZoom, float& minZoom, float& zoomRate) {
  v.Field("zoomBoundaryThreshold", zoomBoundaryThreshold);
  v.Field("boundaryThreshold", boundaryThreshold);
  v.Field("maxZoom", maxZoom);
  v.Field("originalMinZoom", originalMinZoom);
  v.Field("minZoom", minZoom);
  v.Field("zoomRate", zoomRate);
}
