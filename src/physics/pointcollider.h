#pragma once
#include "physics/collider.h"

class PointCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class PointCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
