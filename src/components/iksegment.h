#pragma once
#include "objects/component.h"

class IKSegment : public Component {
 public:
  static constexpr const char* TypeName = "class IKSegment";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
