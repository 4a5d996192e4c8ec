/*
 * Turns a box of fog on for a limited time and hurts what touches it while the fog can be seen.
 * OnInit fills the box with cloud children and derives the hurt window from them; Trigger
 * activates the owner, and Update counts the time and switches it off again. A poisonTimer_ of 0
 * means no run is in progress, which is how Trigger tells that it may start one.
 */
#include "gamefiles/levelobjects/poison.h"

#include <algorithm>
#include <cmath>

#include "gamefiles/levelobjects/poisoncloud.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "platform/random.h"
#include "system/programstate.h"

namespace {
// A grid larger than this is a broken scale, not a level design.
constexpr int kMaxCloudsPerAxis = 64;
}  // namespace

std::string Poison::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Poison::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // A poison area starts off until its switch fires.
  if (owner) owner->SetActive(false, true);
  return true;
}

void Poison::Fields(FieldVisitor& v) {
  v.Field("Poison Time", poisonTime_);
  v.Field("Poison Damage", poisonDamage_);
  v.Field("Time Between Damages", timeBetweenDamages_);
  v.Field("Poison Cloud Prefab", cloudPrefab_);
}

Component* Poison::Clone() { return new Poison(*this); }

bool Poison::Trigger() {
  // A run in progress is neither restarted nor extended; the caller learns that from the false.
  if (poisonTimer_ != 0.0f && poisonTimer_ < poisonTime_) return false;
  owner->SetActive(true, true);
  return true;
}

void Poison::OnInit() {
  // Without clouds there is nothing to wait for.
  hurtsFrom_ = 0.0f;
  hurtsUntil_ = poisonTime_;
  BuildCloudGrid();
}

void Poison::SetHurtWindow(const PoisonCloud& cloud) {
  const float increment = cloud.alphaIncrement_;
  // Keeps the window set by OnInit when the division would be by zero; the negated tests also
  // catch NaN.
  if (!(increment > 0.0f) || !(cloud.minAlpha_ >= 0.0f)) return;
  // A least alpha of 0.5 at 0.125 per step takes 4 steps, so with a step of 0.02 seconds the fog
  // hurts from 0.08 seconds on.
  const float stepsToShow = std::ceil(cloud.minAlpha_ / increment);
  hurtsFrom_ = std::min(stepsToShow * fixedDeltaTime, poisonTime_);
  // When the fade-out leaves no time, the end equals the start and Hurts stays false.
  hurtsUntil_ = std::max(hurtsFrom_, poisonTime_ - cloud.fadeOutDuration_ - 0.02f);
}

void Poison::BuildCloudGrid() {
  GameObject* cloud = cloudPrefab_ ? cloudPrefab_->root : nullptr;
  if (cloud == nullptr) {
    LogDebugConsole("Poison \"" + owner->name + "\" has no \"Poison Cloud Prefab\"");
    return;
  }
  const vec2 own = transform->globalScale;
  const vec2 cell = cloud->transform.globalScale;
  if (cell.x == 0.0f || cell.y == 0.0f) {
    LogDebugConsole("Poison \"" + owner->name + "\": the cloud prefab has a zero scale");
    return;
  }
  const float across = std::trunc(own.x / cell.x);
  const float down = std::trunc(own.y / cell.y);
  // Tested as floats before the casts, since converting a huge value or NaN to int is undefined.
  // The negated form rejects NaN too.
  if (!(std::fabs(across) <= kMaxCloudsPerAxis && std::fabs(down) <= kMaxCloudsPerAxis)) {
    LogDebugConsole("Poison \"" + owner->name + "\": too many clouds for its scale");
    return;
  }
  // Doubling makes neighbours overlap by half: a box 8 wide with clouds 2 wide gets 8 columns. A
  // box smaller than one cloud truncates to 0 and gets none.
  const int columns = 2 * static_cast<int>(across);
  const int rows = 2 * static_cast<int>(down);
  if (columns <= 0 || rows <= 0) return;
  if (const auto* sample = cloud->GetComponent<PoisonCloud>()) SetHurtWindow(*sample);
  const float e = 1.0f / columns;
  const float g = 1.0f / rows;
  // Positions are local to a box spanning -0.5 to 0.5, and the first centre lies half a cell
  // inside. Four columns give e = 0.25 and x = -0.375.
  float x = e / 2.0f - 0.5f;
  float y = g / 2.0f - 0.5f;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      GameObject* copy = GameObject::Instantiate(cloud);
      transform->AddChild(copy);
      copy->SetActive(owner->isActive, false);
      copy->transform.SetLocalPosition(x, y);
      copy->transform.PropagatePosition();
      copy->Init();
      // Life and fade-out together end 0.02 seconds before the poison: 5 seconds with a fade of 1
      // gives a life of 3.98.
      if (auto* component = copy->GetComponent<PoisonCloud>())
        component->lifeTime_ = poisonTime_ - component->fadeOutDuration_ - 0.02f;
      x += e;
    }
    // Half-cell stagger on about half of the rows.
    x = static_cast<float>(Platform::Random()) / 32767.0f <= 0.5f ? e / 2.0f - 0.5f : e - 0.5f;
    y += g;
  }
}

void Poison::OnFree() { hits_.Clear(); }

void Poison::Update() {
  const float dt = fixedDeltaTime;
  poisonTimer_ += dt;
  if (poisonTime_ <= poisonTimer_) {
    // Back to 0, so that the next Trigger is accepted.
    poisonTimer_ = 0.0f;
    owner->SetActive(false, true);
  }
  hits_.Advance(dt, timeBetweenDamages_);
}

void Poison::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other ? info.other->owner : nullptr;
  // The window is tested before Add, so a touch while the fog is still faint does not use up the
  // object's sparing time.
  if (other == nullptr || !Hurts() || hits_.Contains(other)) return;
  hits_.Add(other);
  DamageTouchedObject(other, poisonDamage_);
}
