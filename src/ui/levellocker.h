#pragma once
#include "objects/component.h"

class LevelLocker : public Component {
 public:
  static constexpr const char* TypeName = "class LevelLocker";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
