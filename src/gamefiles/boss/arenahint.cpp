/*
 * Shows a hint panel whose text follows the stage: guarding first, then steering, then nothing
 * once learnt. Find must run first, as it looks up the panel and resets the stage; without a
 * panel, showing and hiding do nothing.
 */
#include "gamefiles/boss/arenahint.h"

#include "objects/gameobject.h"
#include "ui/text.h"

void ArenaHint::Find() {
  stage_ = Guard;
  panel_ = GameObject::Find(kPanelName);
  Transform* node = panel_ != nullptr ? panel_->transform.FindByName("Text") : nullptr;
  text_ = node != nullptr && node->owner != nullptr ? node->owner->GetComponent<Text>() : nullptr;
  Hide();
}

bool ArenaHint::Showing() const { return panel_ != nullptr && panel_->isActive; }

void ArenaHint::GuardStarted() {
  if (stage_ == Guard) Show(kGuardText);
}

void ArenaHint::GuardEnded() {
  if (stage_ == Guard) Hide();
}

void ArenaHint::SteerStarted() {
  if (stage_ == Learnt) return;
  stage_ = Steer;
  Show(kSteerText);
}

void ArenaHint::SteerEnded(bool armHit) {
  if (stage_ != Steer) return;
  // A hit ends the hints until Find runs again; a miss brings the guard hint back at the next
  // GuardStarted.
  stage_ = armHit ? Learnt : Guard;
  Hide();
}

void ArenaHint::Show(const char* text) {
  if (panel_ == nullptr) return;
  if (text_ != nullptr && text_->value_ != text) {
    text_->value_ = text;
    text_->Apply();
  }
  if (!panel_->isActive) panel_->SetActive(true, true);
}

void ArenaHint::Hide() {
  if (panel_ != nullptr && panel_->isActive) panel_->SetActive(false, true);
}
