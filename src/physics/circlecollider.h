#pragma once
#include "physics/collider.h"

class CircleCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class CircleCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
