#pragma once
#include <string>

#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class Mask;
class Player;
class Renderer;

// A pickup that unlocks one mask mode and player form, then opens a named dialogue box.
class UnlockModeSwitch : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class UnlockModeSwitch";

  bool triggered_ = false;
  std::string dialogueBoxName_;  // "Name of Dialogue Box"
  TriggerableInterface* dialogue_ = nullptr;
  GameObject* dialogueObject_ = nullptr;
  Renderer* myRenderer_ = nullptr;
  int modeToUnlock_ = 0;  // "Mode To Unlock": MaskMode
  Mask* mask_ = nullptr;
  Player* player_ = nullptr;
  float timer_ = 0.0f;
  bool dialogueOpened_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // The trigger interface: false once taken.
  bool Trigger() override;
  bool IsAtStart() override { return !triggered_; }
};
