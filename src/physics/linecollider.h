#pragma once
#include "physics/raycollider.h"

class LineCollider : public RayCollider {
 public:
  static constexpr const char* TypeName = "class LineCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
