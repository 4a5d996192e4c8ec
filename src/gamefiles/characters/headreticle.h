#pragma once
#include "objects/component.h"

class Animator;
class ChildKeyFrameAnimator;
class Player;

// Keeps a head marker on the head's drawn position, frame by frame.
class HeadReticle : public Component {
 public:
  static constexpr const char* TypeName = "class HeadReticle";

  ChildKeyFrameAnimator* maskKeyframer_ = nullptr;
  Player* player_ = nullptr;
  Animator* playerAnimator_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void LateUpdate() override;
};
