#include "ui/uipass.h"

#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/transform.h"
#include "physics/pointcollider.h"
#include "physics/rectcollider.h"
#include "platform/keyboard.h"
#include "system/controller.h"
#include "system/input.h"
#include "ui/contentfitter.h"
#include "ui/interactableui.h"

GameObject* uiManagerObject_ = nullptr;
Transform* uiRoot_ = nullptr;
vec2 uiRootScale_{0.0f, 0.0f};
ContentFitter* uiContentFitter_ = nullptr;
std::vector<InteractableUI*> InteractableUIList;
PointCollider* cursorCollider_ = nullptr;

namespace {

constexpr uint8_t kLeftMouseButton = 1;

bool ElementActive(const InteractableUI* element) { return element && element->owner && element->owner->isActive; }

bool LeftButtonReleased() {
  return inputHasFocus && Input::IsDown(previousKeys, kLeftMouseButton) && !Input::IsDown(currentKeys, kLeftMouseButton);
}

void NormalizeAllBut(const InteractableUI* kept) {
  for (InteractableUI* element : InteractableUIList) {
    if (element && element != kept) element->OnNormal();
  }
}

void RunPadBranch() {
  const Controller& pad = controllers[0];
  bool foundSelected = false;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    InteractableUI* element = *it;
    if (!ElementActive(element)) continue;
    if (!foundSelected && element->isSelected_) {
      foundSelected = true;
      if (pad.pressed[ControllerInput::A]) {
        element->OnClick();
        element->Navigate(NavigateA);
      }
      if (pad.pressed[ControllerInput::LeftStickUp]) element->Navigate(NavigateUp);
      else if (pad.pressed[ControllerInput::LeftStickRight]) element->Navigate(NavigateRight);
      else if (pad.pressed[ControllerInput::LeftStickDown]) element->Navigate(NavigateDown);
      else if (pad.pressed[ControllerInput::LeftStickLeft]) element->Navigate(NavigateLeft);
      for (InteractableUI* other : InteractableUIList) {
        if (other && !other->isSelected_) other->OnNormal();
      }
    }
    element->OnUIUpdate();
  }
  if (foundSelected) return;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    if (*it && (*it)->isDefaultSelected_) {
      (*it)->Select(true);
      return;
    }
  }
}

// Runs the hit test of one element; true on a hit.
bool TestElement(InteractableUI* element, const vec2& point, bool released) {
  // An element without a hit area is never hit (it still gets its normal look).
  if (!element->rectCollider_) {
    element->OnNormal();
    element->interactionState_ = InteractionNone;
    return false;
  }
  element->rectCollider_->Update();
  element->isSelected_ = false;
  if (!PointInCounterClockwisePolygon(point, element->rectCollider_->worldVertices)) {
    if (element->interactionState_ == InteractionHovered) element->OnExit();
    else element->OnNormal();
    element->interactionState_ = InteractionNone;
    return false;
  }
  if (released) {
    element->OnClick();
    element->OnEnter();
    element->interactionState_ = InteractionClicked;
  } else if (element->interactionState_ == InteractionNone) {
    element->OnEnter();
    element->interactionState_ = InteractionEntered;
  } else {
    element->OnHover();
    element->interactionState_ = InteractionHovered;
  }
  return true;
}

void RunMouseBranch() {
  vec2 point{0.0f, 0.0f};
  if (cursorCollider_) {
    point = cursorCollider_->point;
  } else {
    vec2 pixel{0.0f, 0.0f};
    if (inputHasFocus) pixel = {static_cast<float>(cursorPosition.x), static_cast<float>(cursorPosition.y)};
    point = Input::ScreenToWorld(pixel);
  }
  const bool released = LeftButtonReleased();
  bool hit = false;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    InteractableUI* element = *it;
    if (!ElementActive(element)) continue;
    if (!hit && TestElement(element, point, released)) {
      hit = true;
      NormalizeAllBut(element);
    }
    element->OnUIUpdate();
  }
}

}  // namespace

bool PointInCounterClockwisePolygon(const vec2& p, const std::vector<vec2>& vertices) {
  const size_t count = vertices.size();
  for (size_t i = 0; i < count; ++i) {
    const vec2& a = vertices[i];
    const vec2& b = vertices[(i + 1) % count];
    if ((p.x - a.x) * (b.y - a.y) - (b.x - a.x) * (p.y - a.y) > 0.0f) return false;
  }
  return true;
}

void CollectInteractableUI(Transform* transform) {
  if (!transform) return;
  for (Transform* child : transform->children) {
    if (!child || !child->owner) continue;
    if (InteractableUI* element = child->owner->GetComponent<InteractableUI>()) InteractableUIList.push_back(element);
    CollectInteractableUI(child);
  }
}

void FitUIToView() {
  ContentFitter* fitter = uiContentFitter_;
  if (!fitter || !fitter->transform) return;
  const float zoom = Camera::zoom;
  if (fitter->fitType_ == FitWidth) {
    const float width = Camera::kViewWidth / zoom;
    fitter->transform->SetScale(width, width * fitter->heightOverWidth_);
  } else if (fitter->fitType_ == FitHeight) {
    const float height = Camera::kViewHeight / zoom;
    fitter->transform->SetScale(height * fitter->widthOverHeight_, height);
  }
}

void UpdateInteractableUI() {
  if (!uiRoot_) return;
  uiRoot_->SetPosition(-static_cast<float>(Camera::pixelPosition.x), -static_cast<float>(Camera::pixelPosition.y));
  uiRoot_->SetScale(uiRootScale_.x / Camera::zoom, uiRootScale_.y / Camera::zoom);
  if (uiContentFitter_) FitUIToView();
  if (Input::IsControllerConnected() && !controllers.empty()) {
    RunPadBranch();
  } else {
    RunMouseBranch();
  }
}
