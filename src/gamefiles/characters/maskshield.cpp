/*
 * Runs a shield that sits on the mask, faces the aim and goes down at its first contact. The
 * object starts inactive; Raise activates it, and Lower, which OnCollide calls on a contact,
 * starts the closing animation and the cooldown kept on the mask. Update switches the object off
 * only after that animation has stopped. touchedThisStep_ and aim_ are also read by the player, to
 * decide whether a hit came from the shielded side.
 */
#include "gamefiles/characters/maskshield.h"

#include "components/animator.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/mask.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "components/soundplayer.h"

std::string MaskShield::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool MaskShield::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void MaskShield::Fields(FieldVisitor& v) {
  v.Field("Shield Angle", shieldAngle_);
  v.Field("Shield Cooldown", shieldCooldown_);
}

Component* MaskShield::Clone() { return new MaskShield(*this); }

void MaskShield::PlaySound(int index) {
  if (soundPlayer_ != nullptr && index < static_cast<int>(soundPlayer_->entries_.size())) {
    soundPlayer_->Play(index);
  }
}

void MaskShield::OnInit() {
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  if (GameObject* maskObject = GameObject::Find("Mask")) {
    mask_ = maskObject->GetComponent<Mask>();
    if (mask_ != nullptr) {
      // The link back lets other code reach the shield through the mask, as the player's damage
      // handling does.
      mask_->shield_ = this;
      transform->SetPosition(mask_->transform->globalPosition);
    }
  }
  up_ = false;
  owner->SetActive(false, true);
  if (!transform->children.empty() && transform->children[0]->owner != nullptr) {
    GameObject* child = transform->children[0]->owner;
    animator_ = child->GetComponent<Animator>();
    child->SetActive(false, true);
  }
}

void MaskShield::Raise() {
  PlaySound(0);
  owner->SetActive(true, true);
  lowering_ = false;
  up_ = true;
  if (animator_ == nullptr) return;
  animator_->owner->SetActive(true, true);
  animator_->playing = true;
  if (animator_->pendingState != 0) animator_->pendingState = 0;
  animator_->delayTimer = animator_->stateChangeDelay + 0.1f;
  if (animator_->currentState != 0) animator_->ApplyPendingState();
}

void MaskShield::Lower() {
  // A second call while already down must not restart the mask's cooldown or the sound.
  if (!up_) return;
  PlaySound(1);
  lowering_ = true;
  up_ = false;
  if (animator_ != nullptr && animator_->pendingState != 1) animator_->SwitchState(1);
  if (mask_ != nullptr) {
    mask_->shieldTimer_ = shieldCooldown_;
    mask_->shieldCooldownMax_ = shieldCooldown_;
  }
}

void MaskShield::FollowTheMask() {
  if (mask_ != nullptr && mask_->transform != nullptr) transform->SetPosition(mask_->transform->globalPosition);
}

void MaskShield::Update() {
  // The contact mark is meant for one step; left set, later hits would be held back as if they had
  // met the shield too.
  touchedThisStep_ = false;
  FollowTheMask();
  if (mask_ != nullptr) {
    float rawY = 0.0f;
    if (!AimRotation::ReadAim(transform->globalPosition, aim_, aim_, rawY)) return;
    transform->SetRotation(AimRotation::Degrees(*mask_, aim_, rawY));
  }
  if (lowering_ && animator_ != nullptr && !animator_->playing) owner->SetActive(false, true);
}

// Again after the mask has moved in this step, so the drawing sits on it.
void MaskShield::LateUpdate() { FollowTheMask(); }

void MaskShield::OnCollide(CollisionInfo&) {
  // Contacts during the closing animation no longer count as absorbed.
  if (lowering_) return;
  Lower();
  touchedThisStep_ = true;
}
