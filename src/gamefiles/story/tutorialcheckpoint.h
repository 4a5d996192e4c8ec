#pragma once
#include "objects/component.h"

// A touch marker of the tutorial: reached from a "Player" touch until 0.2 s after the last one.
class TutorialCheckpoint : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialCheckpoint";

  bool reached_ = false;
  float timer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
};
