#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objects/component.h"

class Animator;
class GameObject;
class Switch;
class SwitchToPlatformLinkGlower;
class TriggerableInterface;
class TriggeredArea;

struct SwitchTargetEntry {
  TriggerableInterface* target = nullptr;
  Switch* owner = nullptr;  // the switch that names the target
};

// Names its targets by object name and resolves them at level init. The kinds decide when to
// fire; switches naming the same target share a group so all of them can update their look.
class Switch : public Component {
 public:
  static constexpr const char* TypeName = "class Switch";

  // One group per distinct target; built in the OnInit pass, emptied when the level is freed.
  static inline std::vector<std::vector<SwitchTargetEntry>> targetGroups;

  std::vector<uint64_t> groupIndexes_;  // per target, in name order
  bool stepFlag_ = false;               // PlayerCollideSwitch: fired; WeightSwitch: pressed now
  bool previousStepFlag_ = false;       // WeightSwitch: pressed in the previous step
  bool activated_ = false;              // "Activated"
  std::vector<std::string> targetNames_;  // "Names of Triggleable"
  std::vector<TriggerableInterface*> triggerables_;
  std::vector<GameObject*> targetObjects_;
  Animator* animator_ = nullptr;
  bool triggersCamera_ = false;  // "Triggers Camera"
  std::string cameraName_;       // "Name of Camera"
  TriggeredArea* triggerableCC_ = nullptr;
  bool cameraFired_ = false;
  SwitchToPlatformLinkGlower* glower_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Called on every switch of a group after one of them fired the shared target.
  virtual void OnTargetTriggered() {}

  // Hands the camera to the switch's area, once per level load.
  void ActivateCamera();
  // OnTargetTriggered on every switch in the group of the first target.
  void NotifyGroup();

  // The kinds embed the whole Switch text after their own values.
  bool ReadSwitchBlock(std::istream& stream);
  TriggerableInterface* FirstTarget() const;
  // True when the record's own side is this switch's object, not a descendant's.
  bool IsOwnContact(const CollisionInfo& info) const;

  static void ReleaseTargetGroups();

 protected:
  bool ReadSwitchFields(std::istream& stream);
};
