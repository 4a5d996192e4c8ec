#include "gamefiles/boss/bossrockthrower.h"

#include "components/renderer.h"
#include "gamefiles/combat/bulletmanager.h"
#include "objects/gameobject.h"
#include "system/input.h"

namespace {
constexpr int kVolley = 3;
constexpr float kTargetSpacing = 50.0f;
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
    for (int i = 0; i < kVolley; ++i) {
      vec2 target = targetPoint_->globalPosition;
      target.y += kTargetSpacing * static_cast<float>(i);
      // The spawn point's Weapon names the pool and the multiplier; a full pool skips the rock.
      BulletManager::Fire(spawnPoint_, target);
    }
  }
  if (renderer_ != nullptr) renderer_->visible_ = false;
}
