#include "managers/fallingleavesmanager.h"

#include <cmath>

#include "gamefiles/scenery/fallingleafcomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string FallingLeavesManager::Serialize() {
  AmbientGeneration& g = generation_;
  return std::string(TypeName) + "\n" +
         WriteFields(g.xLength, yDistance_, static_cast<const Prefab*>(leafPrefab_), g.storageNumber, g.generationTick,
                     g.generationChance, maxFallSpeed_, minFallSpeed_);
}

bool FallingLeavesManager::Deserialize(std::istream& stream) {
  AmbientGeneration& g = generation_;
  ReadFields(stream, g.xLength, yDistance_, leafPrefab_, g.storageNumber, g.generationTick, g.generationChance,
             maxFallSpeed_, minFallSpeed_);
  g.storageNumber = CheckedStorageNumber(g.storageNumber, TypeName);
  return true;
}

Component* FallingLeavesManager::Clone() { return new FallingLeavesManager(*this); }

void FallingLeavesManager::Reset() {
  generation_ = AmbientGeneration(500);
  yDistance_ = 200.0f;
  leafPrefab_ = nullptr;
  maxFallSpeed_ = 500;
  minFallSpeed_ = 100;
}

void FallingLeavesManager::OnInit() {
  if (leafPrefab_ == nullptr || leafPrefab_->root == nullptr) return;
  CreatePool(generation_.storageNumber, leafPrefab_->root);
  CollectComponents();
}

void FallingLeavesManager::OnFree() { ClearPools(); }

void FallingLeavesManager::Update() {
  generation_.Step([this] { Attempt(); });
}

void FallingLeavesManager::Attempt() {
  if (componentPools.empty()) return;
  for (FallingLeafComponent* leaf : componentPools[0]) {
    if (leaf == nullptr || leaf->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    const float xOffset = static_cast<float>(RandomRemainder(WholePart(generation_.xLength)));
    leaf->transform->SetPosition(p.x + xOffset, p.y);
    leaf->speed_ = static_cast<float>(RandomBetween(minFallSpeed_, maxFallSpeed_));
    leaf->endHeight_ = p.y - yDistance_;
    const float theta = DegreesToRadians(static_cast<float>(RandomRemainder(90)) + 225.0f);
    leaf->direction_ = vec2{std::cos(theta), std::sin(theta)};
    leaf->transform->SetRotation(static_cast<float>(RandomRemainder(360)));
    leaf->owner->SetActive(true, true);
    return;
  }
}

void FallingLeavesManager::EditorDraw() {
  if (!ShouldOutlineSpan(owner)) return;
  const vec2 p = transform->globalPosition;
  OutlineSpan(vec4{0, 0, 0, 1}, p, vec2{p.x + generation_.xLength, p.y - yDistance_});
}

void FallingLeavesManager::DrawInspector() {
  bool changed = InspectFloat("X length", generation_.xLength);
  changed |= InspectFloat("Y distance", yDistance_);
  changed |= InspectPrefab("Leaf prefab", leafPrefab_);
  changed |= generation_.InspectClock();
  changed |= InspectInt("Max fall speed", maxFallSpeed_);
  changed |= InspectInt("Min fall speed", minFallSpeed_);
  changed |= InspectInt("Storage number", generation_.storageNumber);
  if (changed) OnInspectorChanged();
}
