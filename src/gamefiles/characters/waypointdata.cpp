/*
 * Marks a spot with an action and tells whether the awaited object is touching it. OnCollide
 * raises reached_ and restarts a timer, and Update lowers the flag once the timer has run for
 * kReachedHold without a new touch. The action is loaded as a number and can be changed in the
 * inspector.
 */
#include "gamefiles/characters/waypointdata.h"

#include <imgui.h>

#include <string>

#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "physics/collider.h"
#include "system/programstate.h"

namespace {
const char* const kActionNames[] = {"Walk", "Jump", "Stop", "Attack", "Turn around"};
constexpr unsigned int kActionCount = 5;
}  // namespace

std::string WaypointData::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool WaypointData::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // The number indexes kActionNames, so a value of 5 or more from a file falls back to Walk.
  if (action_ >= kActionCount) {
    LogDebugConsole("WaypointData: unknown action " + std::to_string(action_) + ", using Walk");
    action_ = WaypointWalk;
  }
  reached_ = false;
  reachedTimer_ = 0.0f;
  return true;
}

// The action is picked from a combo of its names, drawn by DrawInspector.
void WaypointData::Fields(FieldVisitor& v) { v.Field("Action", action_, {.inspected = false}); }

Component* WaypointData::Clone() { return new WaypointData(*this); }

void WaypointData::Reset() { comboOpen_ = false; }

void WaypointData::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || info.other->owner == nullptr || info.other->owner != awaitedObject_) return;
  reached_ = true;
  // Each touch restarts the hold, so reached_ stays up through contact and short gaps.
  reachedTimer_ = 0.0f;
}

void WaypointData::Update() {
  if (reachedTimer_ < kReachedHold) {
    reachedTimer_ += fixedDeltaTime;
    if (reachedTimer_ >= kReachedHold) reached_ = false;
  }
}

void WaypointData::DrawInspector() {
  if (inspectorIdSuffix.empty()) return;
  const std::string label = std::string("Action: ") + kActionNames[action_ < kActionCount ? action_ : 0];
  if (ImGui::Button((label + "##WaypointAction" + inspectorIdSuffix).c_str())) {
    comboOpen_ = !comboOpen_;
    // With -1 no entry is selected, and the check below passes only after a pick.
    comboSelection_ = -1;
  }
  if (!comboOpen_) return;
  ImGui::SetNextItemWidth(-1.0f);
  if (ImGui::Combo(("##Actions" + inspectorIdSuffix).c_str(), &comboSelection_, kActionNames, kActionCount) &&
      comboSelection_ >= 0) {
    action_ = static_cast<unsigned int>(comboSelection_);
    comboOpen_ = false;
    OnInspectorChanged();
  }
}
