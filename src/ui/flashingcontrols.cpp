/*
 * Shows either the "Keyboard" or the "Controller" child, depending on whether a controller is
 * connected. If the object has a collider, its children also fade in while something touches it
 * and out afterwards: OnCollide raises the alpha and sets touched_, and Update lowers the alpha
 * when touched_ is clear. A named triggerable can hold all of this back until it has left its
 * start state.
 */
#include "ui/flashingcontrols.h"

#include <algorithm>

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/gameobject.h"
#include "objects/fieldvisitor.h"
#include "system/controller.h"
#include "system/errorlog.h"

namespace {

constexpr const char* kSource = "ui\\flashingcontrols";

// Accepts null, since the animators are optional and are not checked in OnInit.
void SetEnabled(Component* component, bool enabled) {
  if (component) component->enabled = enabled;
}

}  // namespace

// Only the name is stored; whether to wait for it is a choice of the inspector's.
void FlashingControls::Fields(FieldVisitor& v) {
  v.Field("Show on trigger", showOnTrigger_, {.stored = false});
  // The flag only governs the inspector; OnInit looks for the triggerable by this name whatever
  // the flag says.
  v.Field("Triggerable Name", triggerableName_, {.shownWhen = &showOnTrigger_});
}

std::string FlashingControls::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool FlashingControls::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

Component* FlashingControls::Clone() { return new FlashingControls(*this); }

void FlashingControls::OnInit() {
  if (!owner || !transform) return;
  Transform* keyboard = transform->FindByName("Keyboard");
  Transform* controller = transform->FindByName("Controller");
  keyboardObject_ = keyboard ? keyboard->owner : nullptr;
  controllerObject_ = controller ? controller->owner : nullptr;
  LogCriticalError(keyboardObject_ != nullptr,
                   "FlashingControls: Error in OnInit. Object does not have child named 'Keyboard'", "keyboardObject_",
                   kSource);
  LogCriticalError(controllerObject_ != nullptr,
                   "FlashingControls: Error in OnInit. Object does not have child named 'Controller'",
                   "controllerObject_", kSource);
  // Both children are required; without one of them no fading and no triggerable is set up.
  if (!keyboardObject_ || !controllerObject_) return;
  keyboardRenderer_ = keyboardObject_->GetComponent<Renderer>();
  keyboardAnimator_ = keyboardObject_->GetComponent<Animator>();
  controllerRenderer_ = controllerObject_->GetComponent<Renderer>();
  controllerAnimator_ = controllerObject_->GetComponent<Animator>();
  LogCriticalError(keyboardRenderer_ != nullptr, "FlashingControls: Error in OnInit. 'Keyboard' object does not have animator",
                   "keyboardRenderer_", kSource);
  LogCriticalError(controllerRenderer_ != nullptr,
                   "FlashingControls: Error in OnInit. 'Controller' object does not have animator", "controllerRenderer_",
                   kSource);
  // Everything starts disabled, and the first Update that is not dormant enables the set for the
  // device in use.
  for (Component* component : std::initializer_list<Component*>{keyboardRenderer_, keyboardAnimator_, controllerRenderer_,
                                                               controllerAnimator_}) {
    SetEnabled(component, false);
  }
  fadeRenderers_.clear();
  // Without a collider there are no touches to fade by, so the list stays empty and the children
  // keep their alpha.
  if (owner->collider) {
    for (Transform* child : transform->children) {
      if (!child || !child->owner || !child->owner->renderer) continue;
      child->owner->renderer->SetAlpha(0.0f);
      fadeRenderers_.push_back(child->owner->renderer);
    }
  }
  triggerableObject_ = GameObject::Find(triggerableName_);
  triggerable_ = triggerableObject_ ? triggerableObject_->GetComponent<TriggerableInterface>() : nullptr;
  if (triggerable_) {
    // Alpha 0 is not relied on here: the renderers stay off until the triggerable leaves its
    // start.
    for (Renderer* renderer : fadeRenderers_) renderer->enabled = false;
  }
}

// The list holds borrowed pointers to the children's renderers, so it is dropped and nothing is
// deleted.
void FlashingControls::OnFree() { fadeRenderers_.clear(); }

// Without a triggerable the object is never dormant.
bool FlashingControls::Dormant() { return triggerable_ && triggerable_->IsAtStart(); }

void FlashingControls::Update() {
  if (Dormant()) return;
  for (Renderer* renderer : fadeRenderers_) {
    // This must come before the device switch below, because the list can hold the keyboard and
    // controller renderers too, and the unused one has to end up disabled.
    renderer->enabled = true;
    // The step is a fixed amount for each call, not scaled by time, and the alpha stops at 0.
    if (!touched_) renderer->SetAlpha(std::max(0.0f, renderer->GetColour().w - kFadeStep));
  }
  const bool pad = Input::IsControllerConnected();
  SetEnabled(keyboardRenderer_, !pad);
  SetEnabled(keyboardAnimator_, !pad);
  SetEnabled(controllerRenderer_, pad);
  SetEnabled(controllerAnimator_, pad);
  if (keyboardObject_) keyboardObject_->SetActive(!pad, true);
  if (controllerObject_) controllerObject_->SetActive(pad, true);
  // Cleared last, so that a touch reported before the next Update holds off the fade-out for that
  // one update.
  touched_ = false;
}

void FlashingControls::OnCollide(CollisionInfo&) {
  if (Dormant()) return;
  // Each reported contact adds one step, so two contacts between updates brighten twice as fast,
  // up to alpha 1.
  for (Renderer* renderer : fadeRenderers_) renderer->SetAlpha(std::min(1.0f, renderer->GetColour().w + kFadeStep));
  touched_ = true;
}

void FlashingControls::DrawInspector() {
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
