/*
 * Builds a column of pieces once, at init. The platform's vertical travel divided by the spacing
 * gives the piece count; flowers and stalks then alternate downwards from the owner's position.
 * Each piece gets its heights, position, parent and visibility first and is initialised last,
 * because its own init hooks read those values.
 */
#include "gamefiles/scenery/downwardpetalgenerator.h"

#include <cmath>

#include "components/renderer.h"
#include "gamefiles/scenery/displayatheightcomponent.h"
#include "gamefiles/scenery/platformbloomingcontroller.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/serialization.h"

namespace {
// More pieces than this under one platform is a broken spacing, not a design.
constexpr float kMaxPieces = 1000.0f;
}  // namespace

std::string DownwardPetalGenerator::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool DownwardPetalGenerator::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void DownwardPetalGenerator::Fields(FieldVisitor& v) {
  v.Field("Blooming prefab", bloomingPrefab_);
  v.Field("Stalk prefab", stalkPrefab_);
  v.Field("Offset", offset_);
  v.Field("Y spacing", ySpacing_);
}

Component* DownwardPetalGenerator::Clone() { return new DownwardPetalGenerator(*this); }

void DownwardPetalGenerator::Reset() {
  platform_ = owner ? owner->GetComponent<TriggeredMovingPlatform>() : nullptr;
  bloomingPrefab_ = nullptr;
  stalkPrefab_ = nullptr;
  ySpacing_ = 1.0f;
}

void DownwardPetalGenerator::OnInit() {
  // Reset may already have found the platform; a loaded or cloned component may still need the
  // lookup.
  if (platform_ == nullptr) platform_ = owner->GetComponent<TriggeredMovingPlatform>();
  GameObject* blooming = bloomingPrefab_ ? bloomingPrefab_->root : nullptr;
  GameObject* stalk = stalkPrefab_ ? stalkPrefab_->root : nullptr;
  if (platform_ == nullptr || blooming == nullptr || stalk == nullptr) {
    LogDebugConsole("DownwardPetalGenerator \"" + owner->name + "\" needs a platform and both prefabs");
    return;
  }
  const vec2 start = platform_->start_;
  const vec2 end = platform_->end_;
  const bool atStart = platform_->IsAtStart();
  // A rise of 5 with spacing 2 gives ceil(2.5) = 3 pieces; the absolute value allows for travel or
  // spacing of negative sign.
  const float pieces = std::fabs(std::ceil((end.y - start.y) / ySpacing_));
  // Written as a negated test so that NaN (no travel, zero spacing) is refused along with
  // infinity; either would make the cast to int undefined.
  if (!(pieces <= kMaxPieces)) {
    LogDebugConsole("DownwardPetalGenerator \"" + owner->name + "\": \"Y spacing\" gives too many pieces");
    return;
  }
  const int n = static_cast<int>(pieces);
  const float x = transform->globalPosition.x - offset_.x;
  const float firstY = transform->globalPosition.y - offset_.y;
  // The ground line is the column's top when the platform rests at its start, so away from the
  // start it comes from start_ instead of the current position.
  const float ground = atStart ? firstY : start.y - offset_.y;
  for (int i = 0; i < n; ++i) {
    const bool flower = i % 2 == 0;
    GameObject* piece = GameObject::Instantiate(flower ? blooming : stalk);
    if (flower) {
      // These must be set before Init, since the controller queues initialState_ in its OnInit.
      // State 2 is closed, for a platform still at its start.
      if (auto* bloom = piece->GetComponent<PlatformBloomingController>()) {
        bloom->lowerHeight_ = ground;
        bloom->upperHeight_ = ground + blooming->transform.globalScale.y;
        bloom->initialState_ = atStart ? 2 : 0;
      }
    }
    // With firstY 10 and spacing 1.5, piece 2 sits at y 7.
    piece->transform.SetPosition(x, firstY - static_cast<float>(i) * ySpacing_);
    transform->AddChild(piece);
    if (auto* display = piece->GetComponent<DisplayAtHeightComponent>()) display->height_ = ground;
    // Sets the visibility for the time before DisplayAtHeightComponent first updates: at the start
    // position the column is still below ground.
    if (piece->renderer) piece->renderer->visible_ = !atStart;
    // The pass that runs this hook does not reach children added now.
    piece->Init();
  }
}

void DownwardPetalGenerator::DrawInspector() {
  if (InspectFieldsOf(*this, {"Offset", "Y spacing"})) OnInspectorChanged();
}
