#include "gamefiles/boss/bossrockthrower.h"

#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/combat/weapon.h"
#include "objects/gameobject.h"
#include "system/input.h"

namespace {
constexpr int kVolley = 3;
constexpr float kTargetSpacing = 50.0f;

// Where the volley goes: the body while it is in the arena (it may stand anywhere there), else the
// thrower's own target point (a body back in the waiting room is out of the fight).
vec2 VolleyTarget(const Transform* targetPoint) {
  const bool bodyInFight = BossList.empty() || BossList.front() == nullptr || BossList.front()->BodyInArena();
  const GameObject* body = GameObject::FindWithTag("Player");
  if (body != nullptr && bodyInFight) return body->transform.globalPosition;
  return targetPoint->globalPosition;
}

// Speed of the rock the pool will launch next (0 when none is idle).
float NextRockSpeed(const Transform* spawnPoint) {
  const Weapon* weapon = spawnPoint->owner != nullptr ? spawnPoint->owner->GetComponent<Weapon>() : nullptr;
  if (weapon == nullptr || weapon->weaponType_ < 0 ||
      weapon->weaponType_ >= static_cast<int>(BulletManager::componentPools.size()))
    return 0.0f;
  for (const Bullet* bullet : BulletManager::componentPools[weapon->weaponType_])
    if (bullet != nullptr && !bullet->owner->isActive) return bullet->speed_;
  return 0.0f;
}
}

std::string BossRockThrower::Serialize() { return std::string(TypeName) + "\n"; }

bool BossRockThrower::Deserialize(std::istream& stream) { return true; }

Component* BossRockThrower::Clone() { return new BossRockThrower(*this); }

void BossRockThrower::OnInit() {
  spawnPoint_ = transform->FindByName("ThrownRockSpawnPoint");
  targetPoint_ = transform->FindByName("ThrownRocksTargetLocation");
  renderer_ = owner->GetComponent<Renderer>();
  if (renderer_ != nullptr) renderer_->visible_ = false;
}

// Y throws a volley at once: the arena's test key.
void BossRockThrower::Update() {
  if (Input::IsKeyPressed('Y')) ThrowRocks();
}

void BossRockThrower::ThrowRocks() {
  if (spawnPoint_ != nullptr && targetPoint_ != nullptr) {
    const vec2 target = VolleyTarget(targetPoint_);
    for (int i = 0; i < kVolley; ++i) {
      // Each rock's arc passes a little higher than the last: the lowest through the body's middle,
      // the highest over its head, where a jump meets it.
      const vec2 through{target.x, target.y + kTargetSpacing * static_cast<float>(i)};
      const vec2 aim = BossRock::AimToPassThrough(spawnPoint_->globalPosition, through, NextRockSpeed(spawnPoint_));
      // The spawn point's Weapon names the pool and the multiplier; a full pool skips the rock.
      BulletManager::Fire(spawnPoint_, aim);
    }
  }
  if (renderer_ != nullptr) renderer_->visible_ = false;
}
