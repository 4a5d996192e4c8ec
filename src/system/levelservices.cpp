/*
 * Holds the shared state of the game UI and switches the game between running, paused and won.
 * FindMenuPages looks the pages up below uiRoot_, which has to be set by then; a page that is not
 * found stays null, and pausing or winning then changes only isGameRunning_.
 */
#include "system/levelservices.h"

#include <string>

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "objects/transform.h"
#include "physics/collider.h"
#include "platform/keyboard.h"
#include "system/controller.h"
#include "system/input.h"
#include "ui/interactableui.h"

bool isGameRunning_ = true;
GameObject* pausePage_ = nullptr;
GameObject* winScreenPage_ = nullptr;
GameObject* uiManagerObject_ = nullptr;
Transform* uiRoot_ = nullptr;
vec2 uiRootScale_{1.0f, 1.0f};
ContentFitter* uiContentFitter_ = nullptr;
std::vector<InteractableUI*> InteractableUIList;
Collider* cursorCollider_ = nullptr;

namespace {

GameObject* FindPage(const char* name) {
  if (!uiRoot_) return nullptr;
  Transform* found = uiRoot_->FindByName(name);
  return found ? found->owner : nullptr;
}

void SetPauseShown(bool paused) {
  isGameRunning_ = !paused;
  if (pausePage_) pausePage_->SetActive(paused, true);
}

// The Render hooks of an object's own renderer and collider, each when present and enabled.
void RenderOwn(GameObject* object) {
  if (!object || !object->isActive) return;
  if (object->renderer && object->renderer->enabled) object->renderer->Render();
  if (object->collider && object->collider->enabled) object->collider->Render();
}

}  // namespace

bool IsUnpausableScene(int sceneIndex) {
  switch (sceneIndex) {
    case 0: case 1: case 2: case 3: case 5: case 12: return true;
    default: return false;
  }
}

void FindMenuPages() {
  pausePage_ = FindPage("Pause");
  winScreenPage_ = FindPage("Win Screen");
  // "Control Body", "Control Face", "Control Controller", "Credits" and "Are you sure" belong to
  // the pause pages' navigation, which their module brings.
  isGameRunning_ = true;
}

void UpdatePauseInput() {
  if (IsUnpausableScene(currentSceneIndex)) return;
  const bool escape = Input::IsKeyReleased(Platform::kVkEscape);
  const bool start = !controllers.empty() && controllers[0].pressed[ControllerInput::Start] != 0;
  // Passing the running flag as the wanted pause state makes this a toggle: true shows the page
  // and stops the game, false hides it and resumes.
  if (escape || start) SetPauseShown(isGameRunning_);
}

void UpdateInteractableUI() {}

// Walks depth first and lists a parent before its children; the root itself is not tested. Entries
// are appended, so collecting the same tree twice without clearing the list duplicates them. A
// child without an owner is skipped with its whole subtree.
void CollectInteractableUI(Transform* root) {
  if (!root) return;
  for (Transform* child : root->children) {
    if (!child || !child->owner) continue;
    if (InteractableUI* element = child->owner->GetComponent<InteractableUI>()) {
      InteractableUIList.push_back(element);
    }
    CollectInteractableUI(child);
  }
}

void FitUIToView() {}

void ShowWinScreen() {
  isGameRunning_ = false;
  if (!winScreenPage_) return;
  // The page's own flags are set directly, and SetActive is called only on its direct children.
  winScreenPage_->isActive = true;
  winScreenPage_->isActiveSelf = true;
  for (Transform* child : winScreenPage_->transform.children) {
    if (child && child->owner) child->owner->SetActive(winScreenPage_->isActive, false);
  }
}
