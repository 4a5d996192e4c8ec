/*
 * Turns contact with the swing's zone into damage, at most one hit per arming. Update looks for
 * the boss until it has one, and OnCollide takes the damage from the boss's current action. Both
 * hit paths clear the two arm flags before dealing damage, so later contacts of the same swing do
 * nothing.
 */
#include "gamefiles/boss/bossattackregion.h"

#include "gamefiles/boss/boss.h"
#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string BossAttackRegion::Serialize() { return std::string(TypeName) + "\n"; }

bool BossAttackRegion::Deserialize(std::istream& stream) { return true; }

Component* BossAttackRegion::Clone() { return new BossAttackRegion(*this); }

void BossAttackRegion::Update() {
  if (boss_ != nullptr) return;
  GameObject* bossObject = GameObject::FindWithTag("Boss");
  if (bossObject != nullptr) boss_ = bossObject->GetComponent<Boss>();
}

void BossAttackRegion::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || info.other->owner == nullptr || boss_ == nullptr) return;
  GameObject* other = info.other->owner;
  Character* target = other->GetComponent<Character>();
  const float damage = boss_->currentAction_.damage;
  if (armedForPlayer_ && (other->CompareTag("Player") || other->CompareTag("FacelessPlayer") ||
                          other->CompareTag("FacedPlayer"))) {
    // The touched collider may sit on a child, so the walk climbs to the nearest Character. If no
    // ancestor has one, target ends null and the swing stays armed.
    for (Transform* walk = info.other->transform; walk != nullptr; walk = walk->parent) {
      target = walk->owner != nullptr ? walk->owner->GetComponent<Character>() : nullptr;
      if (target == nullptr) continue;
      Disarm();
      target->TakeDamage(damage, nullptr, true);
      break;
    }
  }
  // A worn mask takes no hit of its own (its body does): it must not use up the swing.
  const auto* mask = dynamic_cast<const Mask*>(target);
  if (armedForMask_ && target != nullptr && other->CompareTag("Mask") && !(mask != nullptr && mask->merged_)) {
    Disarm();
    target->TakeDamage(damage, nullptr, true);
  }
}
