/*
 * Registers a camera area and stores its trigger flags. UpdateCameraFollow walks
 * CameraControllerList in the order of OnInit and applies the first area touched, so that order
 * decides between overlapping areas. ResetArea and Apply are hooks that do next to nothing here.
 */
#include "gamefiles/characters/cameracontroller.h"

#include <algorithm>

#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/characters/triggeredarea.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"

// Clears each global that may still point here, so the camera follow cannot use a deleted area.
// The area may be absent from the list, since OnInit does not add every one.
CameraController::~CameraController() {
  const auto listed = std::find(CameraControllerList.begin(), CameraControllerList.end(), this);
  if (listed != CameraControllerList.end()) CameraControllerList.erase(listed);
  if (currentCameraArea == this) currentCameraArea = nullptr;
  if (triggeredCameraArea == this) triggeredCameraArea = nullptr;
}

// The base block lists CameraController's own fields, never a subclass's.
std::string CameraController::WriteBaseBlock() {
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { CameraController::Fields(v); });
}

// The line is consumed even when it does not match and false is returned.
bool CameraController::ReadBaseBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line != TypeName) return false;
  return ReadFieldList(stream, [this](FieldVisitor& v) { CameraController::Fields(v); });
}

std::string CameraController::Serialize() { return WriteBaseBlock(); }

bool CameraController::Deserialize(std::istream& stream) {
  // Starts at the fields, although Serialize writes the class line first: the caller must have
  // read that line already.
  return ReadFieldList(stream, [this](FieldVisitor& v) { CameraController::Fields(v); });
}

void CameraController::Fields(FieldVisitor& v) {
  v.Field("Player Triggers", playerTriggers);
  v.Field("Mask Triggers", maskTriggers);
}

// The copy is not in the list until its own OnInit runs.
Component* CameraController::Clone() { return new CameraController(*this); }

void CameraController::OnInit() {
  areaCollider_ = owner ? owner->GetComponent<AABBCollider>() : nullptr;
  if (dynamic_cast<TriggeredArea*>(this)) return;  // shown by switches, never entered
  if (!areaCollider_) {
    LogDebugConsole("CameraController::OnInit: the camera area on \"" +
                    (owner ? owner->name : std::string()) +
                    "\" has no AABBCollider; the area is left out");
    return;
  }
  CameraControllerList.push_back(this);
}

void CameraController::ResetArea() { target_ = nullptr; }

void CameraController::Apply() {}

bool CameraController::DrawTriggerFlags() {
  return InspectFieldList([this](FieldVisitor& v) { CameraController::Fields(v); });
}

void CameraController::DrawInspector() {
  if (DrawTriggerFlags()) OnInspectorChanged();
}
