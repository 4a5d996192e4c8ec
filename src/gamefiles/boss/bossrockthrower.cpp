#include "gamefiles/boss/bossrockthrower.h"

#include "components/renderer.h"
#include "gamefiles/combat/bulletmanager.h"
#include "objects/gameobject.h"
#include "system/input.h"

namespace {
constexpr int kVolley = 3;
constexpr float kTargetSpacing = 50.0f;
constexpr float kBodySpread = 90.0f;  // the volley's rocks land around the body, not in one spot

// Where the volley aims: the body when there is one (it may stand anywhere in the arena), else the
// thrower's own target point.
vec2 VolleyCentre(const Transform* targetPoint) {
  if (const GameObject* body = GameObject::FindWithTag("Player")) return body->transform.globalPosition;
  return targetPoint->globalPosition;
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
    const vec2 centre = VolleyCentre(targetPoint_);
    for (int i = 0; i < kVolley; ++i) {
      vec2 target = centre;
      target.x += kBodySpread * static_cast<float>(i - 1);
      target.y += kTargetSpacing * static_cast<float>(i);
      // The spawn point's Weapon names the pool and the multiplier; a full pool skips the rock.
      BulletManager::Fire(spawnPoint_, target);
    }
  }
  if (renderer_ != nullptr) renderer_->visible_ = false;
}
