#pragma once
#include "physics/collider.h"

class AABBCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class AABBCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
