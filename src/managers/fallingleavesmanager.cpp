/*
 * Keeps one pool of leaves made from a single prefab and drops them from random points along a
 * line. Update steps the shared clock, and each successful roll has Attempt set up an inactive
 * leaf and activate it. Attempt writes the leaf's speed, direction and end height directly.
 */
#include "managers/fallingleavesmanager.h"

#include <cmath>

#include "gamefiles/scenery/fallingleafcomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/fieldvisitor.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string FallingLeavesManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool FallingLeavesManager::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  generation_.storageNumber = CheckedStorageNumber(generation_.storageNumber, TypeName);
  return true;
}

void FallingLeavesManager::Fields(FieldVisitor& v) {
  AmbientGeneration& g = generation_;
  v.Field("X length", g.xLength);
  v.Field("Y distance", yDistance_);
  v.Field("Leaf prefab", leafPrefab_);
  v.Field("Storage number", g.storageNumber);
  v.Field("Generation tick", g.generationTick);
  v.Field("Generation chance (0-100)", g.generationChance);
  v.Field("Max fall speed", maxFallSpeed_);
  v.Field("Min fall speed", minFallSpeed_);
}

Component* FallingLeavesManager::Clone() { return new FallingLeavesManager(*this); }

void FallingLeavesManager::Reset() {
  generation_ = AmbientGeneration(500);
  yDistance_ = 200.0f;
  leafPrefab_ = nullptr;
  maxFallSpeed_ = 500;
  minFallSpeed_ = 100;
}

// Without a usable prefab no pool is made. A storage number of 0 still adds an empty one, so
// Attempt can index pool 0 and finds nothing to launch.
void FallingLeavesManager::OnInit() {
  if (leafPrefab_ == nullptr || leafPrefab_->root == nullptr) return;
  CreatePool(generation_.storageNumber, leafPrefab_->root);
  CollectComponents();
}

void FallingLeavesManager::OnFree() { ClearPools(); }

void FallingLeavesManager::Update() {
  generation_.Step([this] { Attempt(); });
}

// Takes the first inactive leaf; if all are active, nothing falls this time.
void FallingLeavesManager::Attempt() {
  if (componentPools.empty()) return;
  for (FallingLeafComponent* leaf : componentPools[0]) {
    if (leaf == nullptr || leaf->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    // An xLength of 300 gives whole offsets from 0 to 299.
    const float xOffset = static_cast<float>(RandomRemainder(WholePart(generation_.xLength)));
    leaf->transform->SetPosition(p.x + xOffset, p.y);
    leaf->speed_ = static_cast<float>(RandomBetween(minFallSpeed_, maxFallSpeed_));
    // An absolute height, fixed at launch, so moving the manager later does not change where this
    // leaf ends.
    leaf->endHeight_ = p.y - yDistance_;
    // Whole degrees from 225 to 314, a fan around straight down (270): 225 gives about (-0.71,
    // -0.71) and 314 about (0.69, -0.72), so y is negative throughout.
    const float theta = DegreesToRadians(static_cast<float>(RandomRemainder(90)) + 225.0f);
    leaf->direction_ = vec2{std::cos(theta), std::sin(theta)};
    // The starting rotation is drawn separately and has no bearing on the direction of the fall.
    leaf->transform->SetRotation(static_cast<float>(RandomRemainder(360)));
    // Activated last, once its position, speed and direction are set.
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
  // The pool size last, as the other ambient managers show it.
  if (InspectFieldsOf(*this, {"X length", "Y distance", "Leaf prefab", "Generation tick", "Generation chance (0-100)",
                              "Max fall speed", "Min fall speed"}))
    OnInspectorChanged();
}
