/*
 * Launches pooled wisps upward from a line at the manager's position. Update leaves the pacing to
 * generation_, which calls back into Attempt, and Attempt starts at most one resting wisp with
 * random place, height, speed, fade and layer. OnInit has to create the pools, collect their
 * components and only then preload, because Attempt draws from componentPools. OnFree clears the
 * pools again.
 */
#include "managers/risingwispsmanager.h"

#include "components/renderer.h"
#include "gamefiles/scenery/risingwispcomponent.h"
#include "graphics/renderlayer.h"
#include "managers/ambientfields.h"
#include "managers/generationtick.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "system/programstate.h"

namespace {
// A preload longer than this (in seconds) is a damaged number; it would stall level start.
constexpr float kMaxPreloadTime = 600.0f;
}  // namespace

std::string RisingWispsManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool RisingWispsManager::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  AmbientGeneration& g = generation_;
  g.storageNumber = CheckedStorageNumber(g.storageNumber, TypeName);
  // The negated comparison also catches NaN, which fails every ordered comparison. A negative time
  // passes, and Preload's loop then does not run.
  if (!(preloadTime_ <= kMaxPreloadTime)) {
    LogDebugConsole("RisingWispsManager: \"Preload time\" out of range; using 600");
    preloadTime_ = kMaxPreloadTime;
  }
  return true;
}

void RisingWispsManager::Fields(FieldVisitor& v) {
  AmbientGeneration& g = generation_;
  v.Field("X length", g.xLength);
  v.Field("Max Y distance", maxYDistance_);
  v.Field("Min Y distance", minYDistance_);
  v.Field("Prefabs", prefabs_);
  v.Field("Storage number", g.storageNumber);
  v.Field("Generation tick", g.generationTick);
  v.Field("Generation chance (0-100)", g.generationChance);
  v.Field("Max fall speed", maxSpeed_);
  v.Field("Min fall speed", minSpeed_);
  v.Field("Max fade time", maxFadeTime_);
  v.Field("Min fade time", minFadeTime_);
  v.Field("Max render layer", maxRenderLayer_);
  v.Field("Min render layer", minRenderLayer_);
  v.Field("Preload time", preloadTime_);
}

Component* RisingWispsManager::Clone() { return new RisingWispsManager(*this); }

// Repeats the defaults of the header's initialisers, so the two must be changed together; prefabs_
// is left as it is.
void RisingWispsManager::Reset() {
  generation_ = AmbientGeneration(100);
  maxYDistance_ = 200.0f;
  minYDistance_ = 100.0f;
  maxSpeed_ = 500.0f;
  minSpeed_ = 100.0f;
  minFadeTime_ = 0.5f;
  maxFadeTime_ = 1.0f;
  maxRenderLayer_ = -5;
  minRenderLayer_ = -10;
  preloadTime_ = 0.0f;
}

void RisingWispsManager::OnInit() {
  // An empty entry gets no pool; the pool index is drawn over the pools that exist.
  for (Prefab* prefab : prefabs_)
    if (prefab && prefab->root) CreatePool(generation_.storageNumber, prefab->root);
  CollectComponents();
  Preload();
}

void RisingWispsManager::Preload() {
  // With a zero, negative or NaN step the loop below would never use up preloadTime_.
  if (!(fixedDeltaTime > 0.0f)) return;
  while (preloadTime_ > 0.0f) {
    Update();
    // The preload stands in for whole steps, so active wisps get their LateUpdate by hand after
    // each Update. With a step of 0.02, a preload of 1 second takes about 50 rounds.
    for (const std::vector<RisingWispComponent*>& pool : componentPools)
      for (RisingWispComponent* wisp : pool)
        if (wisp && wisp->owner->isActive) wisp->LateUpdate();
    preloadTime_ -= fixedDeltaTime;
  }
}

void RisingWispsManager::OnFree() { ClearPools(); }

void RisingWispsManager::Update() {
  generation_.Step([this] { Attempt(); });
}

void RisingWispsManager::Attempt() {
  if (componentPools.empty()) return;
  const std::vector<RisingWispComponent*>& pool =
      componentPools[RandomRemainder(static_cast<int>(componentPools.size()))];
  for (RisingWispComponent* wisp : pool) {
    // The first resting wisp is taken. If the whole pool is in flight, this attempt launches
    // nothing and tries no other pool.
    if (wisp == nullptr || wisp->owner->isActive) continue;
    const vec2 p = transform->globalPosition;
    const float x = p.x + static_cast<float>(RandomRemainder(WholePart(generation_.xLength)));
    wisp->transform->SetPosition(x, p.y);
    // The height is absolute, fixed at launch: with p.y 50, distances 100 to 200 and a fraction of
    // 0.5, the target is 50 + 150 = 200.
    wisp->targetHeight_ = p.y + (RandomFraction() * (maxYDistance_ - minYDistance_) + minYDistance_);
    wisp->speed_ = RandomFraction() * (maxSpeed_ - minSpeed_) + minSpeed_;
    // Drawn once, since the fade rate and the time left must agree: an alpha of 1 over 0.5 seconds
    // gives a rate of 2 per second.
    const float fadeTime = RandomFraction() * (maxFadeTime_ - minFadeTime_) + minFadeTime_;
    const int layer = RandomBetween(minRenderLayer_, maxRenderLayer_);
    wisp->phase_ = 0;
    wisp->direction_ = vec2{0.0f, 1.0f};
    wisp->renderer_ = wisp->owner->renderer;
    wisp->alpha_ = wisp->renderer_ ? wisp->renderer_->GetColour().w : 1.0f;
    wisp->restoreAlpha_ = wisp->alpha_;
    // A zero fade time ends the wisp in its first fading step.
    wisp->fadeRate_ = fadeTime > 0.0f ? wisp->alpha_ / fadeTime : 0.0f;
    wisp->fadeTimeLeft_ = fadeTime;
    GameObject* object = wisp->owner;
    // The old layer is found through layerID, so the object has to leave it before layerID is
    // overwritten below.
    if (RenderLayer* current = RenderManager::FindLayer(object->layerID)) current->Remove(object);
    RenderManager::AddObjectToLayer(object, layer);
    object->layerID = layer;
    // Activated last, when its motion, fade and layer are all set.
    object->SetActive(true, true);
    return;
  }
}

void RisingWispsManager::EditorDraw() {
  if (!ShouldOutlineSpan(owner)) return;
  const vec2 p = transform->globalPosition;
  // The black outline reaches up to the largest distance, the red one to the smallest; wisps end
  // their rise between the two upper edges.
  OutlineSpan(vec4{0, 0, 0, 1}, p, vec2{p.x + generation_.xLength, p.y + maxYDistance_});
  OutlineSpan(vec4{1, 0, 0, 1}, p, vec2{p.x + generation_.xLength, p.y + minYDistance_});
}

void RisingWispsManager::DrawInspector() {
  if (InspectFieldsOf(*this, {"X length", "Max Y distance", "Min Y distance", "Max fade time", "Min fade time",
                              "Prefabs", "Generation tick", "Generation chance (0-100)", "Max fall speed",
                              "Min fall speed", "Max render layer", "Min render layer", "Storage number"}))
    OnInspectorChanged();
}
