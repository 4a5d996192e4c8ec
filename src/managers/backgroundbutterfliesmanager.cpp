#include "managers/backgroundbutterfliesmanager.h"

#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "platform/random.h"
#include "system/programstate.h"

std::string BackgroundButterfliesManager::Serialize() {
  AmbientGeneration& g = generation_;
  std::vector<const Prefab*> prefabs(prefabs_.begin(), prefabs_.end());
  return std::string(TypeName) + "\n" +
         WriteFields(g.xLength, yDistance_, prefabs, g.storageNumber, g.generationTick, g.generationChance, maxSpeed_,
                     minSpeed_);
}

bool BackgroundButterfliesManager::Deserialize(std::istream& stream) {
  AmbientGeneration& g = generation_;
  ReadFields(stream, g.xLength, yDistance_, prefabs_, g.storageNumber, g.generationTick, g.generationChance, maxSpeed_,
             minSpeed_);
  g.storageNumber = CheckedStorageNumber(g.storageNumber, TypeName);
  return true;
}

Component* BackgroundButterfliesManager::Clone() { return new BackgroundButterfliesManager(*this); }

void BackgroundButterfliesManager::Reset() {
  generation_ = AmbientGeneration(250);
  yDistance_ = 200.0f;
  maxSpeed_ = 500;
  minSpeed_ = 100;
}

void BackgroundButterfliesManager::OnInit() {
  for (Prefab* prefab : prefabs_)
    if (prefab && prefab->root) CreatePool(generation_.storageNumber, prefab->root);
  CollectComponents();
}

void BackgroundButterfliesManager::OnFree() { ClearPools(); }

void BackgroundButterfliesManager::Update() {
  generation_.Step([this] { Attempt(); });
}

void BackgroundButterfliesManager::Attempt() {
  if (componentPools.empty()) return;
  const std::vector<BackgroundButterflyComponent*>& pool =
      componentPools[RandomRemainder(static_cast<int>(componentPools.size()))];
  for (BackgroundButterflyComponent* butterfly : pool) {
    if (butterfly == nullptr || butterfly->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    const float offset = static_cast<float>(RandomRemainder(WholePart(yDistance_)));
    const float speed = static_cast<float>(RandomBetween(minSpeed_, maxSpeed_));
    const int side = Platform::Random();
    float targetX = 0.0f;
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
  bool changed = InspectFloat("X length", generation_.xLength);
  changed |= InspectFloat("Y distance", yDistance_);
  changed |= InspectPrefabList("Prefabs", prefabs_);
  changed |= generation_.InspectClock();
  changed |= InspectInt("Max speed", maxSpeed_);
  changed |= InspectInt("Min speed", minSpeed_);
  changed |= InspectInt("Storage number", generation_.storageNumber);
  if (changed) OnInspectorChanged();
}
