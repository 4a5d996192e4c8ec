#include "managers/backgroundbutterfliesmanager.h"

#include "editor/referencefields.h"
#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "platform/random.h"
#include "system/programstate.h"

std::string BackgroundButterfliesManager::Serialize() {
  std::vector<const Prefab*> prefabs(prefabs_.begin(), prefabs_.end());
  return std::string(TypeName) + "\n" +
         WriteFields(xLength_, yDistance_, prefabs, storageNumber_, generationTick_, generationChance_, maxSpeed_,
                     minSpeed_);
}

bool BackgroundButterfliesManager::Deserialize(std::istream& stream) {
  ReadFields(stream, xLength_, yDistance_, prefabs_, storageNumber_, generationTick_, generationChance_, maxSpeed_,
             minSpeed_);
  storageNumber_ = CheckedStorageNumber(storageNumber_, TypeName);
  return true;
}

Component* BackgroundButterfliesManager::Clone() { return new BackgroundButterfliesManager(*this); }

void BackgroundButterfliesManager::Reset() {
  xLength_ = 300.0f;
  yDistance_ = 200.0f;
  storageNumber_ = 250;
  generationTick_ = 0.2f;
  generationChance_ = 25;
  tickTimer_ = 0.0f;
  maxSpeed_ = 500;
  minSpeed_ = 100;
}

void BackgroundButterfliesManager::OnInit() {
  for (Prefab* prefab : prefabs_)
    if (prefab && prefab->root) CreatePool(storageNumber_, prefab->root);
  CollectComponents();
}

void BackgroundButterfliesManager::OnFree() { ClearPools(); }

void BackgroundButterfliesManager::Update() {
  RunGenerationTicks(tickTimer_, fixedDeltaTime, generationTick_, generationChance_, [this] { Attempt(); });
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
      butterfly->transform->SetPosition(p.x + xLength_, p.y - offset);
      targetX = p.x;
    } else {
      butterfly->transform->SetPosition(p.x, p.y - offset);
      targetX = p.x + xLength_;
    }
    butterfly->Launch(targetX, speed);
    butterfly->owner->SetActive(true, true);
    return;
  }
}

void BackgroundButterfliesManager::EditorDraw() {
  if (!ShouldOutlineSpan(owner)) return;
  const vec2 p = transform->globalPosition;
  OutlineSpan(vec4{0, 0, 0, 1}, p, vec2{p.x + xLength_, p.y - yDistance_});
}

void BackgroundButterfliesManager::DrawInspector() {
  bool changed = InspectFloat("X length", xLength_);
  changed |= InspectFloat("Y distance", yDistance_);
  changed |= InspectPrefabList("Prefabs", prefabs_);
  changed |= InspectFloat("Generation tick", generationTick_);
  changed |= InspectInt("Generation chance (0-100)", generationChance_);
  changed |= InspectInt("Max speed", maxSpeed_);
  changed |= InspectInt("Min speed", minSpeed_);
  changed |= InspectInt("Storage number", storageNumber_);
  if (changed) OnInspectorChanged();
}
