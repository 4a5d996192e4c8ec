#pragma once
#include "gamefiles/levelobjects/triggeredmovingplatform.h"

class Animator;

// A moving platform whose flower opens and closes with its trips. Animation states: 1 leaving,
// 2 arrived at the far end, 3 returning, 4 back at the start, 0 at rest.
class FlowerMovingPlatform : public TriggeredMovingPlatform {
 public:
  static constexpr const char* TypeName = "class FlowerMovingPlatform";

  Animator* animator_ = nullptr;
  int animationState_ = 0;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  bool Trigger() override;
};
