/*
 * Fills one pool of inactive butterflies per usable prefab at init, then launches them one at a
 * time as the generation clock allows. Update steps the clock, which calls Attempt for each
 * successful roll; Attempt reuses an inactive butterfly and creates nothing. The pools are static
 * members of the Manager base, so they belong to the class and not to one object.
 */
#include "managers/backgroundbutterfliesmanager.h"

#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/fieldvisitor.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "platform/random.h"
#include "system/programstate.h"

std::string BackgroundButterfliesManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BackgroundButterfliesManager::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // The size is limited before OnInit makes that many copies for each prefab.
  generation_.storageNumber = CheckedStorageNumber(generation_.storageNumber, TypeName);
  return true;
}

void BackgroundButterfliesManager::Fields(FieldVisitor& v) {
  AmbientGeneration& g = generation_;
  v.Field("X length", g.xLength);
  v.Field("Y distance", yDistance_);
  v.Field("Prefabs", prefabs_);
  v.Field("Storage number", g.storageNumber);
  v.Field("Generation tick", g.generationTick);
  v.Field("Generation chance (0-100)", g.generationChance);
  v.Field("Max speed", maxSpeed_);
  v.Field("Min speed", minSpeed_);
}

Component* BackgroundButterfliesManager::Clone() { return new BackgroundButterfliesManager(*this); }

void BackgroundButterfliesManager::Reset() {
  generation_ = AmbientGeneration(250);
  yDistance_ = 200.0f;
  maxSpeed_ = 500;
  minSpeed_ = 100;
}

// A null or rootless prefab adds no pool, so pool indexes can differ from those in prefabs_.
// Components are collected last because CollectComponents rebuilds its lists from the finished
// object pools.
void BackgroundButterfliesManager::OnInit() {
  for (Prefab* prefab : prefabs_)
    if (prefab && prefab->root) CreatePool(generation_.storageNumber, prefab->root);
  CollectComponents();
}

void BackgroundButterfliesManager::OnFree() { ClearPools(); }

void BackgroundButterfliesManager::Update() {
  generation_.Step([this] { Attempt(); });
}

// Launches the first inactive butterfly of a randomly chosen pool. When all of that pool are
// active the attempt is lost; no other pool is tried.
void BackgroundButterfliesManager::Attempt() {
  // RandomRemainder(0) gives 0, which would index an empty vector.
  if (componentPools.empty()) return;
  const std::vector<BackgroundButterflyComponent*>& pool =
      componentPools[RandomRemainder(static_cast<int>(componentPools.size()))];
  for (BackgroundButterflyComponent* butterfly : pool) {
    if (butterfly == nullptr || butterfly->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    // A yDistance_ of 200 gives whole offsets from 0 to 199 below the position.
    const float offset = static_cast<float>(RandomRemainder(WholePart(yDistance_)));
    // With 100 and 500 the speed is 100 to 499; the upper bound itself is not drawn.
    const float speed = static_cast<float>(RandomBetween(minSpeed_, maxSpeed_));
    const int side = Platform::Random();
    float targetX = 0.0f;
    // An odd draw starts at the right end and heads left, an even one the reverse.
    if (side % 2 != 0) {
      butterfly->transform->SetPosition(p.x + generation_.xLength, p.y - offset);
      targetX = p.x;
    } else {
      butterfly->transform->SetPosition(p.x, p.y - offset);
      targetX = p.x + generation_.xLength;
    }
    butterfly->Launch(targetX, speed);
    butterfly->owner->SetActive(true, true);
    return;
  }
}

void BackgroundButterfliesManager::EditorDraw() {
  if (!ShouldOutlineSpan(owner)) return;
  const vec2 p = transform->globalPosition;
  OutlineSpan(vec4{0, 0, 0, 1}, p, vec2{p.x + generation_.xLength, p.y - yDistance_});
}

void BackgroundButterfliesManager::DrawInspector() {
  // The pool size last, as the other ambient managers show it.
  if (InspectFieldsOf(*this, {"X length", "Y distance", "Prefabs", "Generation tick", "Generation chance (0-100)",
                              "Max speed", "Min speed"}))
    OnInspectorChanged();
}
