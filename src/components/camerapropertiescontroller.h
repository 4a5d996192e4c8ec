/*
 * A component that adds no data to Component and overrides just saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class CameraPropertiesController : public Component {
 public:
  static constexpr const char* TypeName = "class CameraPropertiesController";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
