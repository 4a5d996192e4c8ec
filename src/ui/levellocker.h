#pragma once
#include "objects/component.h"

// Greys out a level-select button whose level lies beyond the highest level reached; the button
// still works, and "Select level" refuses the scene.
class LevelLocker : public Component {
 public:
  static constexpr const char* TypeName = "class LevelLocker";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
};
