#pragma once
#include "objects/component.h"

class TutorialManager : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialManager";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
