#pragma once
#include <string>
#include <vector>

#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class Animator;
class GameObject;
class Renderer;

// A control hint showing its "Keyboard" or "Controller" picture by whether a pad is connected,
// fading in while touched and out otherwise; dormant while its triggerable rests at its start.
class FlashingControls : public Component {
 public:
  static constexpr const char* TypeName = "class FlashingControls";
  static constexpr float kFadeStep = 0.05f;

  GameObject* keyboardObject_ = nullptr;
  GameObject* controllerObject_ = nullptr;
  Renderer* keyboardRenderer_ = nullptr;
  Animator* keyboardAnimator_ = nullptr;
  Renderer* controllerRenderer_ = nullptr;
  Animator* controllerAnimator_ = nullptr;
  std::vector<Renderer*> fadeRenderers_;
  bool touched_ = false;
  bool showOnTrigger_ = false;  // inspector only
  std::string triggerableName_;
  TriggerableInterface* triggerable_ = nullptr;
  GameObject* triggerableObject_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  bool Dormant();
};
