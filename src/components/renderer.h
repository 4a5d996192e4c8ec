#pragma once
#include "objects/component.h"

class Renderer : public Component {
 public:
  static constexpr const char* TypeName = "class Renderer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
