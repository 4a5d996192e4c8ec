#include "managers/fallingleavesmanager.h"

#include <cmath>

#include "editor/referencefields.h"
#include "gamefiles/scenery/fallingleafcomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string FallingLeavesManager::Serialize() {
  return std::string(TypeName) + "\n" +
         WriteFields(xLength_, yDistance_, static_cast<const Prefab*>(leafPrefab_), storageNumber_, generationTick_,
                     generationChance_, maxFallSpeed_, minFallSpeed_);
}

bool FallingLeavesManager::Deserialize(std::istream& stream) {
  ReadFields(stream, xLength_, yDistance_, leafPrefab_, storageNumber_, generationTick_, generationChance_,
             maxFallSpeed_, minFallSpeed_);
  storageNumber_ = CheckedStorageNumber(storageNumber_, TypeName);
  return true;
}

Component* FallingLeavesManager::Clone() { return new FallingLeavesManager(*this); }

void FallingLeavesManager::Reset() {
  xLength_ = 300.0f;
  yDistance_ = 200.0f;
  leafPrefab_ = nullptr;
  storageNumber_ = 500;
  generationTick_ = 0.2f;
  generationChance_ = 25;
  tickTimer_ = 0.0f;
  maxFallSpeed_ = 500;
  minFallSpeed_ = 100;
}

void FallingLeavesManager::OnInit() {
  if (leafPrefab_ == nullptr || leafPrefab_->root == nullptr) return;
  CreatePool(storageNumber_, leafPrefab_->root);
  CollectComponents();
}

void FallingLeavesManager::OnFree() { ClearPools(); }

void FallingLeavesManager::Update() {
  RunGenerationTicks(tickTimer_, fixedDeltaTime, generationTick_, generationChance_, [this] { Attempt(); });
}

void FallingLeavesManager::Attempt() {
  if (componentPools.empty()) return;
  for (FallingLeafComponent* leaf : componentPools[0]) {
    if (leaf == nullptr || leaf->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    const float xOffset = static_cast<float>(RandomRemainder(WholePart(xLength_)));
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
  OutlineSpan(vec4{0, 0, 0, 1}, p, vec2{p.x + xLength_, p.y - yDistance_});
}

void FallingLeavesManager::DrawInspector() {
  bool changed = InspectFloat("X length", xLength_);
  changed |= InspectFloat("Y distance", yDistance_);
  changed |= InspectPrefab("Leaf prefab", leafPrefab_);
  changed |= InspectFloat("Generation tick", generationTick_);
  changed |= InspectInt("Generation chance (0-100)", generationChance_);
  changed |= InspectInt("Max fall speed", maxFallSpeed_);
  changed |= InspectInt("Min fall speed", minFallSpeed_);
  changed |= InspectInt("Storage number", storageNumber_);
  if (changed) OnInspectorChanged();
}
