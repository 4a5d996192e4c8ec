#include "gamefiles/characters/ailineofsight.h"

#include "gamefiles/characters/basicenemy.h"
#include "objects/gameobject.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string AILineOfSight::Serialize() { return std::string(TypeName) + "\n"; }

bool AILineOfSight::Deserialize(std::istream& stream) {
  FindParent();
  return true;
}

Component* AILineOfSight::Clone() { return new AILineOfSight(*this); }

// Found again at level init: a line of sight added in the editor was never read from text, and a
// prefab copy would otherwise still report to the template's enemy.
void AILineOfSight::OnInit() { FindParent(); }

void AILineOfSight::FindParent() {
  if (owner == nullptr || owner->transform.parent == nullptr) return;
  GameObject* parent = owner->transform.parent->owner;
  if (parent == nullptr) return;
  parentCharacter_ = parent->GetComponent<ControllableCharacter>();
  BasicEnemy* enemy = parent->GetComponent<BasicEnemy>();
  targets_ = enemy != nullptr ? &enemy->targets_ : nullptr;
}

void AILineOfSight::Update() {
  if (targets_ == nullptr) return;
  for (const Tag& tag : *targets_) owner->AddDebugInfo("Target: ", tag.name);
}

void AILineOfSight::OnCollide(CollisionInfo& info) {
  if (parentCharacter_ == nullptr || targets_ == nullptr) return;
  if (info.other == nullptr || info.other->owner == nullptr) return;
  GameObject* other = info.other->owner;
  for (const Tag& tag : *targets_) {
    if (other->tag.name == tag.name) {
      if (BasicEnemy* enemy = dynamic_cast<BasicEnemy*>(parentCharacter_))
        enemy->OnTargetSighted(other, tag.name);
      else
        parentCharacter_->OnTargetSighted(tag.name);
      return;
    }
  }
}
