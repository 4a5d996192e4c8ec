#include "gamefiles/combat/playeroffencebullet.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string PlayerOffenceBullet::Serialize() { return std::string(TypeName) + "\n" + BulletFields(); }

Component* PlayerOffenceBullet::Clone() {
  PlayerOffenceBullet* copy = new PlayerOffenceBullet(*this);
  copy->RegisterCopy();
  return copy;
}

void PlayerOffenceBullet::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  EndReach();  // a flight cut short before its late step left the box wide
  Bullet::Launch(shooter, target, damageMultiplier);
  CoverReach(*shooter, target.x < shooter->globalPosition.x ? -1.0f : 1.0f);
}

// The slash leaves from the body's middle: alone its small box passes over a short enemy and
// starts past one that overlaps the body. For one pass the box spans the shooter's own box and
// the reach ahead of it.
void PlayerOffenceBullet::CoverReach(const Transform& shooter, float facing) {
  AABBCollider* box = dynamic_cast<AABBCollider*>(owner->collider);
  const AABBCollider* body = shooter.owner ? dynamic_cast<const AABBCollider*>(shooter.owner->collider) : nullptr;
  const vec2 scale = transform->globalScale;
  if (box == nullptr || body == nullptr || scale.x == 0.0f || scale.y == 0.0f || transform->globalRotation != 0.0f)
    return;
  const float back = facing > 0.0f ? body->worldMin.x : body->worldMax.x;
  const float front = (facing > 0.0f ? body->worldMax.x : body->worldMin.x) + facing * kReachAhead;
  const vec2 here = transform->globalPosition;
  const vec2 worldMin{std::min(back, front), body->worldMin.y};
  const vec2 worldMax{std::max(back, front), body->worldMax.y};
  // Local corners in the bullet's own units; a mirrored scale swaps them, which the bounds undo.
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  box->localMin = vec2{(worldMin.x - here.x) / sx, (worldMin.y - here.y) / sy};
  box->localMax = vec2{(worldMax.x - here.x) / sx, (worldMax.y - here.y) / sy};
  box->UpdateBounds();
  reaching_ = true;
}

void PlayerOffenceBullet::EndReach() {
  if (!reaching_) return;
  reaching_ = false;
  if (AABBCollider* box = dynamic_cast<AABBCollider*>(owner->collider)) {
    box->UpdateLocalCorners();
    box->UpdateBounds();
  }
}

void PlayerOffenceBullet::LateUpdate() {
  Bullet::LateUpdate();
  EndReach();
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
