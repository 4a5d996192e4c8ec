/*
 * A CameraController with no fields of its own, just a type name, serialization and cloning.
 */
#pragma once
#include "components/cameracontroller.h"

class LockedArea : public CameraController {
 public:
  static constexpr const char* TypeName = "class LockedArea";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
