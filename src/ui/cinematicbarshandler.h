#pragma once
#include <cstdint>

#include "objects/component.h"

class GameObject;

enum CinematicBarsState : int32_t { BarsIdle = 0, BarsMoveIn = 1, BarsMoveOut = 2 };

// Two full-view black rectangles (its first and second child) pushed in from above and below
// until each covers its percentage of the view height. A HUD beside them (a sibling with a
// UserInterface) is hidden from when the bars start in until they are out again: it reaches lower
// than the upper bar.
class CinematicBarsHandler : public Component {
 public:
  static constexpr const char* TypeName = "class CinematicBarsHandler";

  GameObject* upperBar_ = nullptr;
  GameObject* lowerBar_ = nullptr;
  GameObject* hud_ = nullptr;
  float upperTargetPercent_ = 0.0f;  // "Upper bar percentage"
  float lowerTargetPercent_ = 0.0f;  // "Lower bar percentage"
  float upperRate_ = 0.0f;           // percent per second
  float lowerRate_ = 0.0f;
  float upperPercent_ = 0.0f;
  float lowerPercent_ = 0.0f;
  int32_t mode_ = BarsIdle;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;
};
