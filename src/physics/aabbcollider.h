#pragma once
#include "physics/collider.h"

// Axis-aligned box. A rotated owner gets the envelope of its rotated corners.
class AABBCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class AABBCollider";

  vec2 worldMin{-0.5f, -0.5f};
  vec2 worldMax{0.5f, 0.5f};
  vec2 localMin{-0.5f, -0.5f};
  vec2 localMax{0.5f, 0.5f};
  vec2 size{1.0f, 1.0f};  // full width and height

  AABBCollider() : Collider(ColliderTypeAABB) {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override { UpdateBounds(); }
  void EditorUpdate() override { UpdateBounds(); }
  void Render() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void OnInspectorChanged() override { UpdateLocalCorners(); }
  bool CheckCollision(Collider* other) override;

  void UpdateBounds();
  // Local corners from "Offset" and "Size".
  void UpdateLocalCorners();
};
