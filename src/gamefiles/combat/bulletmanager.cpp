#include "gamefiles/combat/bulletmanager.h"

#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/weapon.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"

namespace {

// A pool larger than this is a damaged line rather than a level's wish.
constexpr int kMaxPoolSize = 4096;

}  // namespace

std::string BulletManager::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(numberOfPrefabs_) +
         WriteStringList(prefabPaths_) + WriteIntList(poolSizes_);
}

bool BulletManager::Deserialize(std::istream& stream) {
  return ReadFields(stream, numberOfPrefabs_) && ReadStringList(stream, prefabPaths_) &&
         ReadIntList(stream, poolSizes_);
}

Component* BulletManager::Clone() { return new BulletManager(*this); }

void BulletManager::OnInit() {
  ClearPools();
  for (size_t i = 0; i < prefabPaths_.size(); ++i) {
    Prefab* prefab = GameObjectUtility::GetPrefab(prefabPaths_[i]);
    int size = i < poolSizes_.size() ? poolSizes_[i] : 0;
    if (prefab == nullptr || prefab->root == nullptr) {
      LogDebugConsole("BulletManager: no prefab \"" + prefabPaths_[i] + "\" for pool " + std::to_string(i));
    } else if (i >= poolSizes_.size()) {
      LogDebugConsole("BulletManager: no pool size for \"" + prefabPaths_[i] + "\"");
    } else if (size < 0 || size > kMaxPoolSize) {
      LogDebugConsole("BulletManager: pool size " + std::to_string(size) + " of \"" + prefabPaths_[i] +
                      "\" is out of range");
      size = size < 0 ? 0 : kMaxPoolSize;
    }
    // An empty pool keeps the later pools at their weapon type's index.
    CreatePool(size, prefab != nullptr ? prefab->root : nullptr);
  }
  CollectComponents();
}

void BulletManager::OnFree() { ClearPools(); }

void BulletManager::Fire(Transform* shooter, vec2 target) {
  if (shooter == nullptr || shooter->owner == nullptr) return;
  Weapon* weapon = shooter->owner->GetComponent<Weapon>();
  if (weapon == nullptr || weapon->weaponType_ == WeaponNone) return;
  const int type = weapon->weaponType_;
  if (type < 0 || type >= static_cast<int>(componentPools.size())) return;
  for (Bullet* bullet : componentPools[type]) {
    if (bullet == nullptr || bullet->owner->isActive) continue;
    bullet->Launch(shooter, target, weapon->damageMultiplier_);
    return;
  }
}

void BulletManager::DrawInspector() {
  bool changed = false;
  if (InspectUInt("Number of prefabs", numberOfPrefabs_)) {
    prefabPaths_.resize(numberOfPrefabs_);
    poolSizes_.resize(numberOfPrefabs_, 0);
    changed = true;
  }
  for (size_t i = 0; i < prefabPaths_.size() && i < poolSizes_.size(); ++i) {
    const std::string label = "Elem " + std::to_string(i);
    changed |= InspectString(label.c_str(), prefabPaths_[i]);
    unsigned int size = poolSizes_[i] > 0 ? static_cast<unsigned int>(poolSizes_[i]) : 0u;
    if (InspectUInt((label + " Bullets").c_str(), size)) {
      poolSizes_[i] = static_cast<int>(size);
      changed = true;
    }
  }
  if (changed) OnInspectorChanged();
}
