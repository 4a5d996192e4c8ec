#pragma once
#include <cstdint>
#include <vector>

#include "objects/component.h"

class Animator;
class IKHandler;
class Transform;

// The boss's arm: keeps its segments mirrored with the boss and returns the arm to idle when an
// arm animation has finished.
class EnemySwingingHand : public Component {
 public:
  static constexpr const char* TypeName = "class EnemySwingingHand";

  IKHandler* armIK_ = nullptr;
  int32_t armState_ = 0;  // the arm animation last set by the boss
  std::vector<Transform*> segments_;
  std::vector<Animator*> segmentAnimators_;
  Transform* bossTransform_ = nullptr;
  float mirrorFactor_ = 1.0f;  // -1 while the boss guards

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
};
