#pragma once
#include "physics/collider.h"

class PolygonCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class PolygonCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
