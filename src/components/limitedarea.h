/*
 * A CameraController that adds no fields, just its own type name, serialization and cloning.
 */
#pragma once
#include "components/cameracontroller.h"

class LimitedArea : public CameraController {
 public:
  static constexpr const char* TypeName = "class LimitedArea";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
