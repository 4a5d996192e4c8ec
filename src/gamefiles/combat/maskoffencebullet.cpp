/*
 * Fires a pulse whose life follows its animation rather than its range. Launch turns and mirrors
 * the object, switches the collider on and starts the animation; Update switches the collider off
 * past the range and ends the flight once the animation stops. OnCollide damages a character at
 * most once per flight and lets the pulse fly on.
 */
#include "gamefiles/combat/maskoffencebullet.h"

#include <algorithm>
#include <cmath>

#include "components/animator.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "system/programstate.h"

namespace {
constexpr float kBulletPi = 3.1415927f;
}

std::string MaskOffenceBullet::Serialize() { return std::string(TypeName) + "\n" + BulletFields(); }

Component* MaskOffenceBullet::Clone() {
  MaskOffenceBullet* copy = new MaskOffenceBullet(*this);
  copy->RegisterCopy();
  return copy;
}

void MaskOffenceBullet::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  if (animator_ == nullptr) return;
  animator_->QueueState(1);
  animator_->enabled = false;
}

void MaskOffenceBullet::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  const vec2 from = shooter->globalPosition;
  const vec2 direction = PrepareLaunch(shooter, from, target, damageMultiplier, true);
  // Rounding can push a unit vector's x slightly past 1, where acos gives NaN. acos only covers 0
  // to 180 degrees, so the next line mirrors the other half: an x of 0.5 gives 60, or 300 when the
  // target's y is not greater.
  float angle = std::acos(std::clamp(direction.x, -1.0f, 1.0f)) * 180.0f / kBulletPi;
  if (!(target.y > from.y)) angle = 360.0f - angle;
  const vec2 scale = transform->globalScale;
  const bool flipped = angle >= 90.0f && angle <= 270.0f;
  // Absolute values matter because a pooled bullet still carries the mirroring of its last flight.
  transform->SetScale(std::fabs(scale.x), flipped ? -std::fabs(scale.y) : std::fabs(scale.y));
  transform->SetRotation(angle);
  // A flight ended early (a tile, the level's edge) may have left the collider off past its range.
  if (owner->collider != nullptr) owner->collider->enabled = true;
  owner->SetActive(true, true);
  if (animator_ != nullptr) {
    animator_->enabled = true;
    if (animator_->pendingState != 0) {
      animator_->pendingState = 0;
      animator_->delayTimer = 0.0f;
    }
    animator_->playing = true;
  }
}

void MaskOffenceBullet::Update() {
  distanceTravelled_ += fixedDeltaTime * speed_;
  if (range_ != -1.0f && range_ <= distanceTravelled_ && owner->collider != nullptr) {
    owner->collider->enabled = false;  // still flies and shows, hits nothing more
  }
  if (animator_ != nullptr && !animator_->playing) {
    animator_->QueueState(1);
    if (owner->collider != nullptr) owner->collider->enabled = true;
    Deactivate();
  }
}

void MaskOffenceBullet::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || !owner->isActive) return;
  Character* character = FindHitCharacter(info.other->owner);
  // MarkHit comes last because it records the character, which should happen only for one that
  // passed the other tests.
  if (character == nullptr || SparesOwnSide(character) || IsOwnSide(character) || !MarkHit(character)) return;
  const std::vector<GameObject*>& masks = objectsByTag[Tag("Mask")];
  GameObject* source = masks.empty() ? nullptr : masks.front();
  ControllableCharacter* body = dynamic_cast<ControllableCharacter*>(character);
  if (body != nullptr && body->faced_) return;
  character->TakeDamage(damageDealt_, source, true);
}
