/*
 * Keeps pools of ready-made bullets and fires from them. OnInit turns each prefab path and its
 * size into one pool, Fire finds the shooter's pool through its Weapon and launches the first
 * bullet whose object is inactive, and OnFree drops the pools. A bullet counts as free again once
 * its object is deactivated, so Fire itself creates nothing. Fire is static and reads the shared
 * componentPools, so the pools must exist before a shot can leave.
 */
#include "gamefiles/combat/bulletmanager.h"

#include <algorithm>

#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/weapon.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/fieldvisitor.h"

namespace {

// A pool larger than this is a damaged line rather than a level's wish.
constexpr int kMaxPoolSize = 4096;

}  // namespace

// Per pool its prefab and its size; OnInit reports the pools the lists do not fill.
void BulletManager::Fields(FieldVisitor& v) {
  // The two lists are parallel: element i of both describes pool i, under labels such as "Elem 0"
  // and "Elem 0 Bullets".
  EntryLists pools;
  pools.lists.push_back({"Prefabs", RecordListOf<std::string>(prefabPaths_, [](FieldVisitor& f, std::string& path, size_t i) {
                           f.Field(("Elem " + std::to_string(i)).c_str(), path);
                         })});
  pools.lists.push_back({"Pool sizes", RecordListOf<int>(poolSizes_, [](FieldVisitor& f, int& size, size_t i) {
                           f.Field(("Elem " + std::to_string(i) + " Bullets").c_str(), size);
                         })});
  v.Entries("Number of prefabs", numberOfPrefabs_, pools);
}

std::string BulletManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BulletManager::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

Component* BulletManager::Clone() { return new BulletManager(*this); }

void BulletManager::OnInit() {
  // A second init starts from no pools, so their indexes begin at 0 again.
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
      // The message above needs the size as it was read, so the clamp comes after it: -3 becomes 0
      // and 5000 becomes 4096.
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
  // Type 3 needs at least four pools; with fewer the shot is dropped.
  if (type < 0 || type >= static_cast<int>(componentPools.size())) return;
  for (Bullet* bullet : componentPools[type]) {
    if (bullet == nullptr || bullet->owner->isActive) continue;
    bullet->Launch(shooter, target, weapon->damageMultiplier_);
    return;
  }
}

void BulletManager::DrawInspector() {
  if (!InspectFieldsOf(*this)) return;
  // The upper limit is left to OnInit.
  for (int& size : poolSizes_) size = std::max(size, 0);  // a pool holds no fewer than none
  OnInspectorChanged();
}
