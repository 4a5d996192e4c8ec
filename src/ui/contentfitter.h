#pragma once
#include "objects/component.h"

class ContentFitter : public Component {
 public:
  static constexpr const char* TypeName = "class ContentFitter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
