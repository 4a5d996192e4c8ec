/*
 * Runs a countdown that releases waves of prefab copies, with the spawn shape taken from the
 * owner's collider at init. Box waves take idle copies out of the pools and record each one in
 * liveCopies_. LateUpdate counts those records down and switches expired copies off, which makes
 * them available to TakeIdleCopy again. Circle waves create new objects and bypass both the pools
 * and the records. OnInit has to run before Update, as it fills the pool and seeds the generator.
 */
#include "gamefiles/levelobjects/prefabspawner.h"

#include <imgui.h>

#include <chrono>
#include <cmath>

#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collider.h"
#include "platform/random.h"
#include "system/errorlog.h"
#include "system/programstate.h"

namespace {
// A wave larger than this is a damaged number; it would stall the level.
constexpr int kMaxSpawnCount = 1000;
}  // namespace

std::string PrefabSpawner::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool PrefabSpawner::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // Only the upper end is limited: 5000 becomes 1000, while zero or a negative count stays as read
  // and gives waves without copies.
  if (spawnCount_ > kMaxSpawnCount) {
    LogDebugConsole("PrefabSpawner: \"Spawn Count\" " + std::to_string(spawnCount_) + " cut to " +
                    std::to_string(kMaxSpawnCount));
    spawnCount_ = kMaxSpawnCount;
  }
  return true;
}

// The spawn area (box or circle) and its mode are stored; the inspector does not show them.
void PrefabSpawner::Fields(FieldVisitor& v) {
  v.Field("Default On?", defaultOn_);
  v.Field("Box Min", boxMin_, {.inspected = false});
  v.Field("Box Max", boxMax_, {.inspected = false});
  v.Field("Radius", radius_, {.inspected = false});
  v.Field("Spawn Frequency (seconds)", spawnFrequency_);
  v.Field("Spawn Count", spawnCount_);
  v.Field("Mode", mode_, {.inspected = false});
  v.Field("Prefab to spawn", prefab_);
  v.Field("Lifetime", lifetime_);
}

Component* PrefabSpawner::Clone() { return new PrefabSpawner(*this); }

void PrefabSpawner::OnInit() {
  Collider* collider = owner->GetComponent<Collider>();
  LogCriticalError(collider != nullptr, "PrefabSpawner init failed! No collider found", "tmpCollider",
                   "gamefiles\\prefabspawner");
  // Without a collider the stored area and mode stay as they are, and no pool is made.
  if (collider == nullptr) return;
  if (collider->colliderType == ColliderTypeAABB) {
    auto* box = static_cast<AABBCollider*>(collider);
    // Local bounds serve only as a start; in box mode Update replaces them with the collider's
    // world bounds before it releases a wave.
    boxMin_ = box->localMin;
    boxMax_ = box->localMax;
    mode_ = BoxMode;
  } else if (collider->colliderType == ColliderTypeCircle) {
    radius_ = static_cast<CircleCollider*>(collider)->radius;
    mode_ = CircleMode;
  }
  simulationStarted_ = false;
  // A timer at zero lets the first wave out on the first Update with the spawner on.
  waveTimer_ = 0.0f;
  if (prefab_ && prefab_->root) CreatePool(kPoolSize, prefab_->root);
  // 100-nanosecond ticks of the clock, low 32 bits.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  generator_.seed(static_cast<uint32_t>(std::chrono::duration_cast<Ticks>(now).count()));
}

void PrefabSpawner::OnFree() {
  ClearPools();
  // The records hold raw pointers to pooled copies, so they are dropped together with the pools.
  liveCopies_.clear();
}

// Needs a prefab with a root, which the caller checks. Returns null when every copy of that name
// is active.
GameObject* PrefabSpawner::TakeIdleCopy() const {
  // All spawners share the pools; a copy is matched by its prefab's name.
  for (const std::vector<GameObject*>& pool : objectPools)
    for (GameObject* copy : pool)
      if (!copy->isActive && copy->name == prefab_->root->name) return copy;
  return nullptr;
}

// Cuts the box into equal vertical strips and drops one copy at a random point of each, so a wave
// spreads over the whole width. For x from 0 to 12 and a count of 4, width is 3 and strip 2 draws
// x between 6 and 9; y is drawn from the full height.
void PrefabSpawner::SpawnBoxWave() {
  if (spawnCount_ <= 0 || prefab_ == nullptr || prefab_->root == nullptr) return;
  const float width = (boxMax_.x - boxMin_.x) / static_cast<float>(spawnCount_);
  for (int strip = 0; strip < spawnCount_; ++strip) {
    const float low = boxMin_.x + strip * width;
    const float high = boxMin_.x + (strip + 1) * width;
    // The distribution requires its lower bound first, so the ends are sorted in case the box
    // corners are swapped.
    std::uniform_real_distribution<float> across(std::fmin(low, high), std::fmax(low, high));
    std::uniform_real_distribution<float> down(std::fmin(boxMin_.y, boxMax_.y), std::fmax(boxMin_.y, boxMax_.y));
    const float x = across(generator_);
    const float y = down(generator_);
    GameObject* copy = TakeIdleCopy();
    // An exhausted pool leaves the strip empty rather than growing. With 30 idle copies and a
    // count of 40, the last 10 strips get nothing.
    if (copy == nullptr) continue;
    // Once active, this copy is passed over by TakeIdleCopy, so the next strip gets a different
    // one.
    copy->SetActive(true, true);
    copy->transform.SetPosition(x, y);
    liveCopies_.push_back({copy, lifetime_});
  }
}

void PrefabSpawner::SpawnCircleWave() {
  if (prefab_ == nullptr || prefab_->root == nullptr) return;
  for (int i = 0; i < spawnCount_; ++i) {
    const float a = static_cast<float>(Platform::Random());
    const float b = static_cast<float>(Platform::Random());
    GameObject* copy = GameObject::Instantiate(prefab_->root);
    // The copy becomes a child of the spawner and gets no entry in liveCopies_, so lifetime_ does
    // not apply to it.
    transform->AddChild(copy);
    copy->transform.SetPosition(transform->globalPosition + vec2{std::cos(a) * radius_, std::sin(b) * radius_});
    ++circleSpawnCount_;
  }
}

void PrefabSpawner::Update() {
  if (mode_ == BoxMode) {
    // Refreshed ahead of the on/off and timer checks, so the bounds follow a moving collider even
    // while nothing spawns.
    if (auto* box = dynamic_cast<AABBCollider*>(owner->GetComponent<Collider>())) {
      boxMin_ = box->worldMin;
      boxMax_ = box->worldMax;
    }
  }
  owner->AddDebugInfo("Count: ", circleSpawnCount_);
  owner->AddDebugInfo("Min X: ", boxMin_.x);
  owner->AddDebugInfo("Min Y: ", boxMin_.y);
  owner->AddDebugInfo("Max X: ", boxMax_.x);
  owner->AddDebugInfo("Max Y: ", boxMax_.y);
  owner->AddDebugInfo("AllObjects.size(): ", liveCopies_.size());
  owner->AddDebugInfo("Prefab: ", prefab_ ? prefab_->path : std::string("None"));
  if (!defaultOn_) return;
  // With a frequency of 1 s and a step of 0.25 s, four updates count down to zero and the fifth
  // releases the next wave. A frequency of zero gives a wave on each update.
  if (waveTimer_ > 0.0f) {
    waveTimer_ -= fixedDeltaTime;
    return;
  }
  if (mode_ == BoxMode) {
    SpawnBoxWave();
  } else if (mode_ == CircleMode) {
    SpawnCircleWave();
  }
  waveTimer_ = spawnFrequency_;
}

// Compacts liveCopies_ in place: kept never runs ahead of i, so surviving entries slide forward in
// order and the tail is cut off. A copy that something else switched off just loses its record.
void PrefabSpawner::LateUpdate() {
  size_t kept = 0;
  for (size_t i = 0; i < liveCopies_.size(); ++i) {
    LiveCopy entry = liveCopies_[i];
    if (!entry.copy->isActive) continue;
    // Tested before the countdown: a lifetime of 0.5 s with a 0.25 s step survives two passes and
    // ends on the third.
    if (entry.lifetimeLeft <= 0.0f) {
      entry.copy->Init();  // resets the copy's components for its next wave
      entry.copy->SetActive(false, true);
      continue;
    }
    entry.lifetimeLeft -= fixedDeltaTime;
    liveCopies_[kept++] = entry;
  }
  liveCopies_.resize(kept);
}

void PrefabSpawner::EditorUpdate() {
  if (!simulateInEditor_) {
    simulationStarted_ = false;
    return;
  }
  if (!simulationStarted_) {
    OnInit();
    // Set after OnInit, which clears this flag; in the other order the spawner would initialise
    // again on each editor tick.
    simulationStarted_ = true;
  }
  Update();
  LateUpdate();
}

void PrefabSpawner::DrawInspector() {
  bool changed = InspectBool("Simulate in editor", simulateInEditor_);
  if (!inspectorIdSuffix.empty()) {
    ImGui::Separator();
    ImGui::Text("Spawning Settings");
    ImGui::Separator();
  }
  // The |= still draws the fields when the checkbox above has already reported a change; a
  // short-circuiting || would skip them.
  changed |= InspectFieldsOf(*this, {"Prefab to spawn"});
  if (changed) OnInspectorChanged();
}
