#pragma once
#include "physics/collider.h"

// One point in world coordinates, used as a probe; boxes and polygons test whether it lies inside.
class PointCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class PointCollider";

  vec2 point{0.0f, 0.0f};

  PointCollider() : Collider(ColliderTypePoint) {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor& visitor) override;
  Component* Clone() override;
  bool CheckCollision(Collider* other) override { return false; }
};
