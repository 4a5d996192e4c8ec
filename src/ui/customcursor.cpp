/*
 * Places the cursor object at the mouse, chooses which of its two child sprites is shown, and
 * writes the hit point into the point collider. OnInit looks up the children, their animators and
 * the collider; Update then runs the whole cursor from the input state, the current scene and the
 * camera zoom. The drawn centre and the hit point are worked out separately, since a sprite's
 * centre is not the point it hits.
 */
#include "ui/customcursor.h"

#include "components/animator.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "physics/pointcollider.h"
#include "system/controller.h"
#include "system/errorlog.h"
#include "system/input.h"
#include "ui/buttoncallbacks.h"
#include "ui/uipass.h"

namespace {

constexpr const char* kSource = "ui\\customcursor";
constexpr uint8_t kLeftMouseButton = 1;
constexpr float kParkedPosition = 2000.0f;
// Where the menu arrow's tip lies in its sprite, as shares of the sprite from its top-left
// corner (art/ui/menuCursor.svg: (4, 3) in a 64-pixel cell).
constexpr float kArrowTipFromLeft = 4.0f / 64.0f;
constexpr float kArrowTipFromTop = 3.0f / 64.0f;

// Null when the transform, its owner or the animator is missing, so callers need no checks of
// their own.
Animator* AnimatorOf(Transform* transform) {
  return transform && transform->owner ? transform->owner->GetComponent<Animator>() : nullptr;
}

void Show(Transform* transform, bool shown) {
  if (transform && transform->owner) transform->owner->SetActive(shown, true);
}

// Requests a state only when it is not already pending.
void RequestState(Animator* animator, int state) {
  if (!animator || animator->pendingState == state) return;
  animator->pendingState = state;
  animator->playing = true;
  animator->delayTimer = 0.0f;
}

}  // namespace

std::string CustomCursor::Serialize() { return std::string(TypeName) + "\n"; }

bool CustomCursor::Deserialize(std::istream&) {
  // Update divides this scale by the zoom, so the transform must already have its loaded scale
  // here. The stream is not read.
  if (transform) baseScale_ = transform->globalScale;
  followsMouse_ = true;
  return true;
}

Component* CustomCursor::Clone() { return new CustomCursor(*this); }

void CustomCursor::OnInit() {
  if (!transform || !owner) return;
  levelCursorTrans_ = transform->FindByName("Level");
  menuCursorTrans_ = transform->FindByName("Menu");
  // A missing child or animator is reported, and the code below and in Update still tolerates the
  // null.
  LogCriticalError(levelCursorTrans_ != nullptr, "CustomCursor: No child named Level", "levelCursorTrans_", kSource, 35);
  LogCriticalError(menuCursorTrans_ != nullptr, "CustomCursor: No child named Menu", "menuCursorTrans_", kSource, 36);
  levelCursorAnimator_ = AnimatorOf(levelCursorTrans_);
  menuCursorAnimator_ = AnimatorOf(menuCursorTrans_);
  LogCriticalError(levelCursorAnimator_ != nullptr, "CustomCursor: Level child does not have animator",
                   "levelCursorAnimator_", kSource, 44);
  LogCriticalError(menuCursorAnimator_ != nullptr, "CustomCursor: Menu child does not have animator",
                   "menuCursorAnimator_", kSource, 45);
  // Both sprites sit on the cursor object's own position, so moving that object in Update moves
  // them with it.
  if (levelCursorTrans_) levelCursorTrans_->SetLocalPosition(0.0f, 0.0f);
  if (menuCursorTrans_) menuCursorTrans_->SetLocalPosition(0.0f, 0.0f);
  pointCollider_ = owner->GetComponent<PointCollider>();
  cursorCollider_ = pointCollider_;
}

void CustomCursor::Update() {
  if (!transform) return;
  if (Input::IsControllerConnected()) {
    // Parking happens once, on the change to the controller; followsMouse_ turns true again when
    // the mouse is back in use.
    if (followsMouse_) {
      followsMouse_ = false;
      transform->SetPosition(kParkedPosition, kParkedPosition);
    }
    return;
  }
  // Index -1 (loaded by path) counts as a level, as the unsigned comparison makes it.
  const bool inLevel =
      static_cast<unsigned>(currentSceneIndex) >= static_cast<unsigned>(kIntroScene) && isGameRunning_ && !cutscene_;
  if (inLevel) {
    Show(menuCursorTrans_, false);
    Show(levelCursorTrans_, true);
  } else {
    Show(menuCursorTrans_, true);
    Show(levelCursorTrans_, false);
    // The button must be down in both the previous and the current key state, so the pressed
    // animation starts one update after the press.
    const bool held = inputHasFocus && Input::IsDown(previousKeys, kLeftMouseButton) &&
                      Input::IsDown(currentKeys, kLeftMouseButton);
    RequestState(menuCursorAnimator_, held ? 1 : 0);
  }
  followsMouse_ = true;

  vec2 pixel{0.0f, 0.0f};
  // Without focus the cursor goes to where pixel (0, 0) maps.
  if (inputHasFocus) pixel = {static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
  const vec2 p = Input::ScreenToWorld(pixel);
  const float zoom = Camera::zoom;
  vec2 hit = p;
  // For the level sprite the mouse point is the hit point, and the sprite's top-left corner is put
  // on it.
  vec2 centre{p.x + 0.5f * baseScale_.x / zoom, p.y - 0.5f * baseScale_.y / zoom};
  // This reads isActive after the Show calls above, so it follows the sprite chosen in this
  // update.
  if (menuCursorTrans_ && menuCursorTrans_->owner && menuCursorTrans_->owner->isActive) {
    const vec2 s = menuCursorTrans_->globalScale;
    // With a sprite 64 units wide and high, the hit point lies 32 left of and 32 above the mouse
    // point. The centre then goes 28 right of and 29 below the hit point, which leaves the tip
    // exactly on it.
    hit = {p.x - 0.5f * s.x, p.y + 0.5f * s.y};
    // The arrow is drawn with its tip on the point it hits.
    centre = {hit.x + (0.5f - kArrowTipFromLeft) * s.x, hit.y - (0.5f - kArrowTipFromTop) * s.y};
  }
  transform->SetPosition(centre.x, centre.y);
  if (pointCollider_) pointCollider_->point = hit;
  // Dividing by the zoom keeps the size on screen constant: at zoom 2 the sprite takes half the
  // world size.
  transform->SetScale(baseScale_.x / zoom, baseScale_.y / zoom);
}
