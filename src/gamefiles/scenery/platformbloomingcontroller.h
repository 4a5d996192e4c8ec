#pragma once
#include "objects/component.h"

class Animator;

// A flower piece of a petal column: blooms (state 1) while rising above its lower height and
// closes (state 2) while sinking below its upper height.
class PlatformBloomingController : public Component {
 public:
  static constexpr const char* TypeName = "class PlatformBloomingController";

  float lowerHeight_ = 0.0f;
  float upperHeight_ = 0.0f;
  float previousY_ = 0.0f;
  Animator* animator_ = nullptr;
  int initialState_ = 0;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
};
