#include "gamefiles/combat/playeroffencebullet.h"

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "objects/gameobject.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string PlayerOffenceBullet::Serialize() { return std::string(TypeName) + "\n" + BulletFields(); }

Component* PlayerOffenceBullet::Clone() {
  PlayerOffenceBullet* copy = new PlayerOffenceBullet(*this);
  copy->RegisterCopy();
  return copy;
}

void PlayerOffenceBullet::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || !owner->isActive) return;
  Character* character = FindHitCharacter(info.other->owner);
  if (character == nullptr || SparesOwnSide(character) || !MarkHit(character)) return;
  GameObject* player = GameObject::Find("Player");
  // The body the mask rides is spared too.
  ControllableCharacter* body = dynamic_cast<ControllableCharacter*>(character);
  if (body != nullptr && body->faced_) return;
  character->TakeDamage(damageDealt_, player, true);
}
