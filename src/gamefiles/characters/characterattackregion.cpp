/*
 * Turns an attack into a short-lived hit area. OnInit links the region to the Character on the
 * parent object and copies that enemy's damage. An attack calls Arm, LateUpdate counts the delay
 * down and switches the collider on and then off, and OnCollide deals the damage in between. The
 * parent must already have its components when OnInit runs.
 */
#include "gamefiles/characters/characterattackregion.h"

#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/divingenemy.h"
#include "objects/gameobject.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "system/errorlog.h"
#include "system/programstate.h"

namespace {

const char* const kSourceFile = "gamefiles\\behaviours\\characterattackregion";

GameObject* ParentObject(const GameObject* object) {
  if (object == nullptr || object->transform.parent == nullptr) return nullptr;
  return object->transform.parent->owner;
}

}  // namespace

std::string CharacterAttackRegion::Serialize() { return std::string(TypeName) + "\n"; }

bool CharacterAttackRegion::Deserialize(std::istream& stream) { return true; }

Component* CharacterAttackRegion::Clone() { return new CharacterAttackRegion(*this); }

void CharacterAttackRegion::OnInit() {
  GameObject* parent = ParentObject(owner);
  parentChar_ = parent != nullptr ? parent->GetComponent<Character>() : nullptr;
  LogCriticalError(parentChar_ != nullptr,
                   "CharacterAttackRegion::Initialize failed! parentChar_ is nullptr",
                   "parentChar_", kSourceFile);
  parentCollider_ = owner->GetComponent<Collider>();
  LogCriticalError(parentCollider_ != nullptr,
                   "CharacterAttackRegion::Initialize failed! parentCollider_ is nullptr",
                   "parentCollider_", kSourceFile);
  if (parentChar_ == nullptr || parentCollider_ == nullptr) return;
  // The link goes both ways, so the enemy can arm its region. Damage is copied once here; a later
  // change to the enemy's damage_ does not reach the region.
  if (BasicEnemy* enemy = parent->GetComponent<BasicEnemy>()) {
    enemy->attackRegion_ = this;
    damage_ = enemy->damage_;
  } else if (DivingEnemy* diver = parent->GetComponent<DivingEnemy>()) {
    // The diving body's possessed attack arms its region too.
    diver->attackRegion_ = this;
    damage_ = diver->damage_;
  }
  parentCollider_->enabled = false;
  armed_ = false;
  live_ = false;
  delayTimer_ = 0.0f;
}

void CharacterAttackRegion::Arm(float delay) {
  delayTimer_ = delay;
  armed_ = true;
}

void CharacterAttackRegion::LateUpdate() {
  if (!armed_ || parentCollider_ == nullptr) return;
  // Tested before the delay, so a collider switched on in one LateUpdate is switched off in the
  // next.
  if (live_) {
    parentCollider_->enabled = false;
    armed_ = false;
    live_ = false;
    // Takes back the shift made on going live, so offset_ must not change in between. It is then
    // zeroed, and each attack that wants a shift has to set it anew.
    transform->SetPosition(transform->globalPosition - offset_);
    offset_ = vec2{0.0f, 0.0f};
    return;
  }
  // The step that uses up the delay still returns. With a delay of 0.03 and steps of 0.02, two
  // calls count down to -0.01 and the third goes live.
  if (delayTimer_ > 0.0f) {
    delayTimer_ -= fixedDeltaTime;
    return;
  }
  if (parentChar_ != nullptr && parentChar_->maxHp_ - parentChar_->damageTaken_ > 0.0f) {
    parentCollider_->enabled = true;
    live_ = true;
    transform->SetPosition(transform->globalPosition + offset_);
  }
}

void CharacterAttackRegion::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || info.other->owner == nullptr) return;
  GameObject* other = info.other->owner;
  Character* target = other->GetComponent<Character>();
  // The collider may sit on a child object, as a body's FacedCollider does, so the parent is
  // searched as well.
  if (target == nullptr) {
    GameObject* parent = ParentObject(other);
    if (parent != nullptr) target = parent->GetComponent<Character>();
  }
  if (target == nullptr || target == parentChar_) return;
  target->TakeDamage(damage_, parentChar_->owner, true);
}
