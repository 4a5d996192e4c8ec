#pragma once
#include "physics/raycollider.h"

// A segment from start to end; its owner (or the caller building one as a probe) writes the
// points, so only the type-name line is saved.
class LineCollider : public RayCollider {
 public:
  static constexpr const char* TypeName = "class LineCollider";

  vec2 end{0.0f, 0.0f};

  LineCollider() : RayCollider(ColliderTypeLine) {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor&) override {}  // its block stores no values, not even Collider's
  Component* Clone() override;
  void Render() override;
  bool CheckCollision(Collider* other) override;

  void SetPoints(vec2 newStart, vec2 newEnd);
};
