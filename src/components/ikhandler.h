#pragma once
#include "objects/component.h"

class IKHandler : public Component {
 public:
  static constexpr const char* TypeName = "class IKHandler";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
