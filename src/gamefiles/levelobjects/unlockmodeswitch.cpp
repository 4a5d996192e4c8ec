/*
 * Runs a one-time pickup: the first contact or outside Trigger unlocks a mode on the mask and the
 * matching form on the player, plays two effects and hides the pickup. OnInit must have resolved
 * the mask, the player and the renderer by then. Update afterwards counts a short delay, sets off
 * the dialogue found by name and deactivates the object. The two flags triggered_ and
 * dialogueOpened_ keep each stage from running twice.
 */
#include "gamefiles/levelobjects/unlockmodeswitch.h"

#include <imgui.h>

#include "components/renderer.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "system/errorlog.h"
#include "system/programstate.h"

namespace {
constexpr float kDialogueDelay = 1.2f;
// Indexed by the stored mode number, so the order must match the values of modeToUnlock_.
const char* const kModeNames[] = {"Offence", "Utility", "Defence"};
}  // namespace

std::string UnlockModeSwitch::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool UnlockModeSwitch::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // A value outside 0 to 2 falls back to 0, so a loaded 5 unlocks Offence; the read result is
  // still returned unchanged.
  if (modeToUnlock_ < 0 || modeToUnlock_ > 2) {
    LogDebugConsole("UnlockModeSwitch: unknown \"Mode To Unlock\" " + std::to_string(modeToUnlock_) +
                    ", using Offence");
    modeToUnlock_ = 0;
  }
  return ok;
}

// The mode is picked from a combo of its names, drawn by DrawInspector.
void UnlockModeSwitch::Fields(FieldVisitor& v) {
  v.Field("Mode To Unlock", modeToUnlock_, {.inspected = false});
  v.Field("Name of Dialogue Box", dialogueBoxName_);
}

Component* UnlockModeSwitch::Clone() { return new UnlockModeSwitch(*this); }

void UnlockModeSwitch::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  // The value may be out of range when set by other means than loading; the fallback keeps the
  // index into kModeNames valid.
  const int shown = modeToUnlock_ >= 0 && modeToUnlock_ <= 2 ? modeToUnlock_ : 0;
  const std::string id = "Mode To Unlock##" + inspectorIdSuffix;
  if (ImGui::BeginCombo(id.c_str(), kModeNames[shown])) {
    for (int i = 0; i < 3; ++i) {
      if (ImGui::Selectable(kModeNames[i], i == shown)) modeToUnlock_ = i;
    }
    ImGui::EndCombo();
  }
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}

void UnlockModeSwitch::OnInit() {
  dialogueObject_ = GameObject::Find(dialogueBoxName_);
  dialogue_ = nullptr;
  // Looks for the interface rather than a concrete class, so the named object can hold any
  // triggerable component.
  if (dialogueObject_ != nullptr) dialogue_ = dialogueObject_->GetComponent<TriggerableInterface>();
  // A pickup whose box is missing still unlocks its mode; the player is then not frozen for good.
  if (dialogue_ == nullptr) {
    LogDebugConsole("UnlockModeSwitch: no dialogue box named \"" + dialogueBoxName_ + "\"");
  }
  GameObject* maskGo = GameObject::Find("Mask");
  LogCriticalError(maskGo != nullptr, "UnlockModeSwitch could not find Mask object in level", "maskGo", __FILE__, __LINE__);
  GameObject* playerGo = GameObject::Find("Player");
  LogCriticalError(playerGo != nullptr, "UnlockModeSwitch could not find Player object in level", "playerGo", __FILE__, __LINE__);
  mask_ = maskGo->GetComponent<Mask>();
  LogCriticalError(mask_ != nullptr, "UnlockModeSwitch could not get Mask component from Mask object in level", "mask_", __FILE__, __LINE__);
  player_ = playerGo->GetComponent<Player>();
  LogCriticalError(player_ != nullptr, "UnlockModeSwitch could not get Player component from Player object in level", "player_", __FILE__, __LINE__);
  myRenderer_ = owner->GetComponent<Renderer>();
  LogCriticalError(myRenderer_ != nullptr, "UnlockModeSwitch could not find Renderer component", "myRenderer_", __FILE__, __LINE__);
}

bool UnlockModeSwitch::Trigger() {
  // Refuses once taken, which also makes repeated contacts harmless, and before OnInit has found
  // both objects.
  if (triggered_ || mask_ == nullptr || player_ == nullptr) return false;
  const vec2 here = transform->globalPosition;
  const char* effectTarget = "Mask";
  // The effect state is not the mode number: Offence (0) plays state 1, Utility plays 2 and
  // Defence (2) plays 0.
  int state = 0;
  if (modeToUnlock_ == MaskUtility) {
    mask_->UnlockMode(MaskUtility);
    player_->disableUtility_ = false;
    state = 2;
  } else if (modeToUnlock_ == MaskDefence) {
    mask_->disableDefence_ = false;
    // Unlike the other two modes, this one can find the mask inactive, so it is switched on before
    // its pickup sound is played.
    if (!mask_->owner->isActive) mask_->owner->SetActive(true, true);
    mask_->PlaySound(Mask::SoundPickup);
    player_->disableDefence_ = false;
    state = 0;
  } else {
    mask_->UnlockMode(MaskOffence);
    player_->disableOffence_ = false;
    player_->SwitchToOffence();
    effectTarget = "Player";
    state = 1;
  }
  if (GameObject* target = GameObject::Find(effectTarget)) {
    VfxPlayerManager::PlayAt("MaskInEffect", target->transform.globalPosition, state);
  }
  VfxPlayerManager::PlayAt("MaskOutEffect", here, state);
  // Nothing in this class lifts the freeze again, hence the condition on a dialogue.
  if (dialogue_ != nullptr) player_->Freeze(true);
  triggered_ = true;
  timer_ = 0.0f;
  // Only the drawing stops here; the object stays active so that Update can count the delay.
  myRenderer_->enabled = false;
  return true;
}

void UnlockModeSwitch::OnCollide(CollisionInfo&) { Trigger(); }

void UnlockModeSwitch::Update() {
  if (!triggered_ || dialogueOpened_) return;
  // The step that reaches the delay still returns, and the dialogue opens on the following one.
  if (timer_ < kDialogueDelay) {
    timer_ += fixedDeltaTime;
    return;
  }
  dialogueOpened_ = true;
  if (dialogue_ != nullptr) dialogue_->Trigger();
  // Deactivation comes last, after the dialogue has been set off, and happens without a dialogue
  // too.
  owner->SetActive(false, true);
}
