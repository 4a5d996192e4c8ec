#include "ui/uipass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/transform.h"
#include "physics/pointcollider.h"
#include "physics/rectcollider.h"
#include "platform/keyboard.h"
#include "system/controller.h"
#include "objects/scenelist.h"
#include "system/input.h"
#include "system/programstate.h"
#include "ui/button.h"
#include "ui/buttoncallbacks.h"
#include "ui/contentfitter.h"
#include "ui/interactableui.h"

GameObject* uiManagerObject_ = nullptr;
Transform* uiRoot_ = nullptr;
vec2 uiRootScale_{0.0f, 0.0f};
ContentFitter* uiContentFitter_ = nullptr;
std::vector<InteractableUI*> InteractableUIList;
PointCollider* cursorCollider_ = nullptr;

// The keyboard has the menu from a key press until the pointer moves or clicks.
bool keyboardHasMenu = false;

namespace {

// The page open at the last step, and the element outside it that opened it.
const GameObject* pageOfLastStep = nullptr;
InteractableUI* openerOfPage = nullptr;
// The button back to the scene left, which stands in for the menu's default (StartOnButtonTo).
InteractableUI* wayBack = nullptr;

constexpr uint8_t kLeftMouseButton = 1;

// One step's menu presses: Up, Right, Down, Left (NavigationDirection) and accept.
struct MenuPresses {
  bool direction[4] = {};
  bool accept = false;
  bool Any() const { return accept || direction[0] || direction[1] || direction[2] || direction[3]; }
  void Add(const MenuPresses& other) {
    accept = accept || other.accept;
    for (int i = 0; i < 4; ++i) direction[i] = direction[i] || other.direction[i];
  }
};

bool ElementActive(const InteractableUI* element) { return element && element->owner && element->owner->isActive; }

bool LeftButtonReleased() {
  return inputHasFocus && Input::IsDown(previousKeys, kLeftMouseButton) && !Input::IsDown(currentKeys, kLeftMouseButton);
}

void NormalizeAllBut(const InteractableUI* kept) {
  for (InteractableUI* element : InteractableUIList) {
    if (element && element != kept) element->OnNormal();
  }
}

std::array<GameObject*, 7> ModalPages() {
  return {areYouSurePage_, controlControllerPage_, controlFacePage_, controlBodyPage_, creditsPage_, winScreenPage_,
          pausePage_};
}

// The page on top of the others while it is open; only its own elements take input.
GameObject* OpenModalPage() {
  for (GameObject* page : ModalPages()) {
    if (page && page->isActive) return page;
  }
  return nullptr;
}

bool InScope(const InteractableUI* element, const GameObject* page) {
  if (!page) return true;
  for (const Transform* t = element->transform; t; t = t->parent) {
    if (t == &page->transform) return true;
  }
  return false;
}

bool OnAPage(const InteractableUI* element) {
  for (GameObject* page : ModalPages()) {
    if (page && InScope(element, page)) return true;
  }
  return false;
}

vec2 CentreOf(const InteractableUI* element) { return element->transform ? element->transform->globalPosition : vec2{}; }

// The nearest element from `from` in a direction, favouring ones straight along it; none when
// nothing lies that way.
InteractableUI* NearestToward(const InteractableUI* from, int direction, const GameObject* page) {
  static const vec2 kDirections[4] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};
  const vec2 d = kDirections[direction];
  const vec2 origin = CentreOf(from);
  InteractableUI* best = nullptr;
  float bestScore = 0.0f;
  for (InteractableUI* element : InteractableUIList) {
    if (element == from || !ElementActive(element) || !element->rectCollider_ || !InScope(element, page)) continue;
    const vec2 c = CentreOf(element);
    const float along = (c.x - origin.x) * d.x + (c.y - origin.y) * d.y;
    const float across = std::fabs((c.x - origin.x) * d.y - (c.y - origin.y) * d.x);
    const float score = along + 2.0f * across;
    if (!(along > 1.0f) || !std::isfinite(score)) continue;
    if (!best || score < bestScore) {
      best = element;
      bestScore = score;
    }
  }
  return best;
}

// The element a menu starts on: the last one marked default (shown or not, as the pad always
// had it; a closed page's default is its page's alone), else the top-left one of the open page
// or menu.
InteractableUI* DefaultChoice(const GameObject* page) {
  if (!page && wayBack) return wayBack;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    if (*it && (*it)->isDefaultSelected_ && InScope(*it, page) && (page || !OnAPage(*it))) return *it;
  }
  return nullptr;
}

InteractableUI* FirstChoice(const GameObject* page) {
  InteractableUI* first = nullptr;
  for (InteractableUI* element : InteractableUIList) {
    if (!ElementActive(element) || !element->rectCollider_ || !InScope(element, page)) continue;
    const vec2 c = CentreOf(element);
    if (!first || c.y > CentreOf(first).y + 1.0f ||
        (std::fabs(c.y - CentreOf(first).y) <= 1.0f && c.x < CentreOf(first).x)) {
      first = element;
    }
  }
  return first;
}

InteractableUI* NearestTo(const vec2& point, const GameObject* page) {
  InteractableUI* nearest = nullptr;
  float best = 0.0f;
  for (InteractableUI* element : InteractableUIList) {
    if (!ElementActive(element) || !element->rectCollider_ || !InScope(element, page)) continue;
    const vec2 c = CentreOf(element);
    const float distance = (c.x - point.x) * (c.x - point.x) + (c.y - point.y) * (c.y - point.y);
    if (!nearest || distance < best) {
      nearest = element;
      best = distance;
    }
  }
  return nearest;
}

void MoveSelection(InteractableUI* from, InteractableUI* to) {
  if (from) from->OnNormal();
  to->Select(true);
  to->OnEnter();  // its hover sound
}

// The pad's (and the keyboard's) branch: the selected element takes the presses; a direction
// without a named target goes to the nearest element that way.
void RunPadBranch(const MenuPresses& presses) {
  const GameObject* page = OpenModalPage();
  InteractableUI* selected = nullptr;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    InteractableUI* element = *it;
    if (!ElementActive(element)) continue;
    if (!InScope(element, page)) {
      if (element->isSelected_) element->OnNormal();
    } else if (!selected && element->isSelected_) {
      selected = element;
    }
  }
  if (selected) {
    if (presses.accept) {
      selected->OnClick();
      selected->Navigate(NavigateA);
    }
    for (int direction = NavigateUp; direction <= NavigateLeft; ++direction) {
      if (!presses.direction[direction]) continue;
      selected->Navigate(direction);
      if (!selected->isSelected_) break;  // a named target took it
      if (InteractableUI* next = NearestToward(selected, direction, page)) MoveSelection(selected, next);
      break;
    }
    for (InteractableUI* other : InteractableUIList) {
      if (other && !other->isSelected_) other->OnNormal();
    }
  } else if (InteractableUI* preset = DefaultChoice(page)) {
    preset->Select(true);
  } else if (InteractableUI* first = FirstChoice(page)) {
    MoveSelection(nullptr, first);
  }
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    if (ElementActive(*it)) (*it)->OnUIUpdate();
  }
}

MenuPresses PadPresses() {
  MenuPresses presses;
  if (controllers.empty()) return presses;
  const Controller& pad = controllers[0];
  presses.accept = pad.pressed[ControllerInput::A] != 0;
  presses.direction[NavigateUp] = pad.pressed[ControllerInput::LeftStickUp] != 0;
  presses.direction[NavigateRight] = pad.pressed[ControllerInput::LeftStickRight] != 0;
  presses.direction[NavigateDown] = pad.pressed[ControllerInput::LeftStickDown] != 0;
  presses.direction[NavigateLeft] = pad.pressed[ControllerInput::LeftStickLeft] != 0;
  return presses;
}

// The keyboard drives a menu or an open page; a running level keeps its keys (Space jumps).
bool KeyboardDrivesMenus() { return OpenModalPage() != nullptr || !isGameRunning_ || IsUnpausableScene(currentSceneIndex); }

MenuPresses KeyboardPresses() {
  MenuPresses presses;
  if (!KeyboardDrivesMenus()) return presses;
  presses.accept = Input::IsKeyPressed(Platform::kVkReturn) || Input::IsKeyPressed(Platform::kVkSpace);
  presses.direction[NavigateUp] = Input::IsKeyPressed(Platform::kVkUp);
  presses.direction[NavigateRight] = Input::IsKeyPressed(Platform::kVkRight);
  presses.direction[NavigateDown] = Input::IsKeyPressed(Platform::kVkDown);
  presses.direction[NavigateLeft] = Input::IsKeyPressed(Platform::kVkLeft);
  return presses;
}

bool PointerActed() {
  const bool moved = cursorPosition.x != previousCursorPosition.x || cursorPosition.y != previousCursorPosition.y;
  return inputHasFocus && (moved || Input::IsKeyPressed(kLeftMouseButton));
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
  const GameObject* page = OpenModalPage();
  bool hit = false;
  for (auto it = InteractableUIList.rbegin(); it != InteractableUIList.rend(); ++it) {
    InteractableUI* element = *it;
    if (!ElementActive(element)) continue;
    if (!InScope(element, page)) {
      // Under an open page: inert and unlit.
      element->OnNormal();
      element->interactionState_ = InteractionNone;
    } else if (!hit && TestElement(element, point, released)) {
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

namespace {

// A page that opens or closes under a still pointer starts on its default (or, closing, on the
// button that opened it): the pointer resting where the page came up hovers again once it moves,
// so Escape, Down, Enter on the pause page restarts wherever the aim was left.
void FollowPageChange() {
  const GameObject* page = OpenModalPage();
  if (page == pageOfLastStep) return;
  if (!pageOfLastStep) {
    openerOfPage = nullptr;
    for (InteractableUI* element : InteractableUIList) {
      if (ElementActive(element) && element->isSelected_ && !InScope(element, page)) openerOfPage = element;
    }
  }
  const InteractableUI* leftOn = nullptr;  // the old page's lit button, when one page follows another
  if (pageOfLastStep && page) {
    for (InteractableUI* element : InteractableUIList) {
      if (element && element->isSelected_ && InScope(element, pageOfLastStep)) leftOn = element;
    }
  }
  const vec2 leftAt = leftOn ? CentreOf(leftOn) : vec2{};
  pageOfLastStep = page;
  if (PointerActed()) return;
  keyboardHasMenu = true;
  NormalizeAllBut(nullptr);
  if (leftOn) {
    // The new page's button where the old one's was lit: Enter on Next, Enter again goes on.
    if (InteractableUI* same = NearestTo(leftAt, page)) same->Select(true);
  }
  if (page) return;
  const bool openerShown = std::find(InteractableUIList.begin(), InteractableUIList.end(), openerOfPage) !=
                               InteractableUIList.end() && ElementActive(openerOfPage);
  if (openerShown) openerOfPage->Select(true);
  openerOfPage = nullptr;
}

}  // namespace

void StartOnButtonTo(int sceneLeft) {
  wayBack = nullptr;
  if (sceneLeft < 0) return;
  for (InteractableUI* element : InteractableUIList) {
    const Button* button = element && element->owner ? element->owner->GetComponent<Button>() : nullptr;
    if (button && !OnAPage(element) && SceneOpenedBy(button->callbackIndex_, button->parameter_) == sceneLeft) {
      wayBack = element;
      break;
    }
  }
  if (!wayBack) return;
  for (InteractableUI* element : InteractableUIList) {
    if (element && element->isSelected_ && !OnAPage(element)) element->OnNormal();
  }
  wayBack->Select(true);
}

void ForgetMenuPage() {
  pageOfLastStep = nullptr;
  openerOfPage = nullptr;
  wayBack = nullptr;
}

void UpdateInteractableUI() {
  if (!uiRoot_) return;
  FollowPageChange();
  uiRoot_->SetPosition(-static_cast<float>(Camera::pixelPosition.x), -static_cast<float>(Camera::pixelPosition.y));
  uiRoot_->SetScale(uiRootScale_.x / Camera::zoom, uiRootScale_.y / Camera::zoom);
  if (uiContentFitter_) FitUIToView();
  const MenuPresses keys = KeyboardPresses();
  if (keys.Any()) keyboardHasMenu = true;
  if (PointerActed()) keyboardHasMenu = false;
  if (Input::IsControllerConnected() && !controllers.empty()) {
    MenuPresses presses = PadPresses();
    presses.Add(keys);
    RunPadBranch(presses);
  } else if (keyboardHasMenu) {
    RunPadBranch(keys);
  } else {
    RunMouseBranch();
  }
}
