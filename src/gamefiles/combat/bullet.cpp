/*
 * Flies a projectile from a shooter toward a target and ends it on a hit or when its range is used
 * up. Launch has PrepareLaunch set damage, velocity and position, then activates the object; from
 * there Update counts distance, LateUpdate adds the source's motion and OnCollide deals damage.
 * Ending a flight deactivates the object instead of deleting it, so it can be launched again.
 * BulletList holds bullets that collide with tiles, and the destructor takes a bullet out of it.
 */
#include "gamefiles/combat/bullet.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

std::vector<Bullet*> BulletList;

// Copying alone does not list the new bullet; Clone does that through RegisterCopy.
Bullet::Bullet(const Bullet& other) = default;

// Leaves the list whatever the flag says now, so no destroyed bullet can stay listed.
Bullet::~Bullet() { Unregister(); }

// Bullet's own list, also the first lines of the bullets built on it.
std::string Bullet::BulletFields() { return WriteFieldList([this](FieldVisitor& v) { Bullet::Fields(v); }); }

// The qualified call visits Bullet's own fields even where a derived class overrides Fields, so
// this reads back the same list BulletFields writes.
bool Bullet::ReadBulletFields(std::istream& stream) {
  return ReadFieldList(stream, [this](FieldVisitor& v) { Bullet::Fields(v); });
}

void Bullet::Fields(FieldVisitor& v) {
  v.Field("Speed", speed_);
  v.Field("Range", range_);
  v.Field("Damage", damage_);
  v.Field("Attach To Source", attachToSource_);
  v.Field("Collide With Tiles", collideWithTiles_);
}

std::string Bullet::Serialize() { return std::string(TypeName) + "\n" + BulletFields(); }

bool Bullet::Deserialize(std::istream& stream) {
  const bool ok = ReadBulletFields(stream);
  // Comes after the read, because listing depends on the collideWithTiles_ value just loaded.
  Register();
  return ok;
}

Component* Bullet::Clone() {
  Bullet* copy = new Bullet(*this);
  copy->RegisterCopy();
  return copy;
}

void Bullet::Register() {
  // A prefab's template never flies; listing it would let the tile pass end it and play its
  // effect wherever the template sits. Its pooled copies register when they are cloned.
  if (owner != nullptr && owner->uID >= kTemplateUID) return;
  RegisterCopy();
}

// A fresh clone still points at its source's object until the copy adopts it, so the template
// test above cannot apply to it.
void Bullet::RegisterCopy() {
  if (!collideWithTiles_) return;
  // A block read twice must not list the bullet twice.
  if (std::find(BulletList.begin(), BulletList.end(), this) != BulletList.end()) return;
  BulletList.push_back(this);
}

void Bullet::Unregister() {
  auto found = std::find(BulletList.begin(), BulletList.end(), this);
  if (found != BulletList.end()) BulletList.erase(found);
}

// Returns the unit direction to the target, or zero when both points coincide, which leaves the
// bullet with no velocity of its own. From (0, 0) to (3, 4) at speed 10 the length is 5, the
// direction (0.6, 0.8) and the velocity (6, 8). Passing false for emptyHitList keeps earlier hits
// on record. The object is not activated here; Launch does that afterwards.
vec2 Bullet::PrepareLaunch(Transform* shooter, vec2 from, vec2 target, float damageMultiplier,
                           bool emptyHitList) {
  if (emptyHitList) hitList_.clear();
  shooter_ = shooter != nullptr ? shooter->owner : nullptr;
  // Worked out from the unchanged damage_ each time, so multipliers do not pile up over repeated
  // launches.
  damageDealt_ = damageMultiplier * damage_;
  body_ = owner->GetComponent<RigidBody2D>();
  launchPosition_ = from;
  const vec2 delta{target.x - from.x, target.y - from.y};
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  const vec2 direction = length > 0.0f ? vec2{delta.x / length, delta.y / length} : vec2{0.0f, 0.0f};
  launchVelocity_ = vec2{direction.x * speed_, direction.y * speed_};
  if (body_ != nullptr) {
    body_->SetVelocity(launchVelocity_);
    body_->ClearPendingVelocity();
  }
  transform->SetPosition(launchPosition_);
  distanceTravelled_ = 0.0f;
  transform->UpdateWorldMatrix();
  if (owner->collider != nullptr) owner->collider->Update();
  if (attachToSource_ && shooter != nullptr && shooter->owner != nullptr) {
    sourceBody_ = shooter->owner->GetComponent<Movable>();
  }
  return direction;
}

void Bullet::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  PrepareLaunch(shooter, shooter->globalPosition, target, damageMultiplier, true);
  owner->SetActive(true, true);
}

void Bullet::Deactivate() { owner->SetActive(false, true); }

bool Bullet::SparesOwnSide(const Character* character) const {
  if (character == nullptr || character->owner == nullptr) return false;
  if (character->owner == shooter_) return true;
  return character->owner == GameObject::Find("Player");
}

// True only the first time a character is met since the list was last emptied.
bool Bullet::MarkHit(Character* character) {
  if (std::find(hitList_.begin(), hitList_.end(), character) != hitList_.end()) return false;
  hitList_.push_back(character);
  return true;
}

void Bullet::Update() {
  distanceTravelled_ += fixedDeltaTime * speed_;
  // A range of -1 means no limit. The distance comes from speed_ alone, without the source's
  // carried motion: speed 10 and range 5 end the flight after about half a second.
  if (range_ != -1.0f && range_ <= distanceTravelled_) Deactivate();
}

void Bullet::LateUpdate() {
  if (!attachToSource_ || sourceBody_ == nullptr || body_ == nullptr) return;
  const vec2 carried = sourceBody_->GetVelocity();
  // Built from the stored launch velocity each time, so the source's motion is not added twice:
  // (6, 8) with a source moving at (2, 0) stays at (8, 8).
  body_->SetVelocity(vec2{launchVelocity_.x + carried.x, launchVelocity_.y + carried.y});
}

// Looks on the object itself, then one parent up, so a collider on a direct child still counts as
// its character.
Character* Bullet::FindHitCharacter(GameObject* other) {
  if (other == nullptr) return nullptr;
  if (Character* character = other->GetComponent<Character>()) return character;
  Transform* parent = other->transform.parent;
  if (parent == nullptr || parent->owner == nullptr) return nullptr;
  return parent->owner->GetComponent<Character>();
}

bool Bullet::IsOwnSide(const Character* character) {
  return dynamic_cast<const Player*>(character) != nullptr || dynamic_cast<const Mask*>(character) != nullptr;
}

void Bullet::OnCollide(CollisionInfo& info) {
  // Deactivate clears the active state, so further contacts after the first hit are ignored.
  if (info.other == nullptr || !owner->isActive) return;
  Character* character = FindHitCharacter(info.other->owner);
  if (character != nullptr && IsOwnSide(character)) return;
  const vec2 here = transform->globalPosition;
  if (character == nullptr) {
    Deactivate();
    VfxPlayerManager::PlayAt("UtilityBulletEffect", here, 0);
    return;
  }
  if (SparesOwnSide(character)) return;  // flies through the player's own body
  ControllableCharacter* body = dynamic_cast<ControllableCharacter*>(character);
  // Characters that cannot be controlled take the damage and show the effect; controllable ones
  // are handled below.
  if (body == nullptr) {
    character->TakeDamage(damageDealt_, nullptr, true);
    Deactivate();
    VfxPlayerManager::PlayAt("UtilityBulletEffect", here, 0);
    return;
  }
  if (body->faced_) return;  // the body the mask rides is spared
  character->TakeDamage(damageDealt_, nullptr, true);
  Deactivate();
  // After the damage, a basic enemy is also provoked toward the mask, if one is found.
  if (BasicEnemy* enemy = dynamic_cast<BasicEnemy*>(character)) {
    if (GameObject* mask = GameObject::Find("Mask")) enemy->Provoke(mask);
  }
}

bool Bullet::DrawBulletFields() { return InspectFieldList([this](FieldVisitor& v) { Bullet::Fields(v); }); }

void Bullet::DrawInspector() {
  // Kept from before the widgets run, since they may flip the flag and only a change should touch
  // the list.
  const bool wasListed = collideWithTiles_;
  if (!DrawBulletFields()) return;
  // The tile pass must see exactly the bullets that collide with tiles.
  if (collideWithTiles_ && !wasListed) Register();
  if (!collideWithTiles_ && wasListed) Unregister();
  OnInspectorChanged();
}
