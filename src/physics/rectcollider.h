#pragma once
#include "physics/polygoncollider.h"

class RectCollider : public PolygonCollider {
 public:
  static constexpr const char* TypeName = "class RectCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
