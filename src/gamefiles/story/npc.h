#pragma once
#include <string>

#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class GameObject;

// A character the player talks to: names the dialogue box the player's action opens.
class NPC : public Component {
 public:
  static constexpr const char* TypeName = "class NPC";

  std::string name_;
  std::string dialogueBoxName_;
  TriggerableInterface* dialogue_ = nullptr;
  GameObject* dialogueObject_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Fields(FieldVisitor& visitor) override;
};
