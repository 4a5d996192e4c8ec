/*
 * A component with no fields of its own, saved as its type name alone.
 */
#pragma once
#include "objects/component.h"

class CameraObject : public Component {
 public:
  static constexpr const char* TypeName = "class CameraObject";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
