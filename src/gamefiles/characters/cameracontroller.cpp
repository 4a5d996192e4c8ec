#include "gamefiles/characters/cameracontroller.h"

#include <algorithm>

#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/characters/triggeredarea.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"

CameraController::~CameraController() {
  const auto listed = std::find(CameraControllerList.begin(), CameraControllerList.end(), this);
  if (listed != CameraControllerList.end()) CameraControllerList.erase(listed);
  if (currentCameraArea == this) currentCameraArea = nullptr;
  if (triggeredCameraArea == this) triggeredCameraArea = nullptr;
}

std::string CameraController::WriteBaseBlock() const {
  return std::string(TypeName) + "\n" + WriteFields(playerTriggers, maskTriggers);
}

bool CameraController::ReadBaseBlock(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line != TypeName) return false;
  return ReadFields(stream, playerTriggers, maskTriggers);
}

std::string CameraController::Serialize() { return WriteBaseBlock(); }

bool CameraController::Deserialize(std::istream& stream) {
  return ReadFields(stream, playerTriggers, maskTriggers);
}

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
  bool changed = InspectBool("Player Triggers", playerTriggers);
  changed |= InspectBool("Mask Triggers", maskTriggers);
  return changed;
}

void CameraController::DrawInspector() {
  if (DrawTriggerFlags()) OnInspectorChanged();
}
