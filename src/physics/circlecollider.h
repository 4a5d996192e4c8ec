/*
 * Declares a circle collider that holds its editable size next to the world centre and radius
 * computed from it.
 */
#pragma once
#include "physics/collider.h"

class CircleCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class CircleCollider";

  vec2 centreOffset{0.0f, 0.0f};
  vec2 centre{0.0f, 0.0f};  // world
  // UpdateBounds overwrites this on each update, so a lasting change has to go through the size.
  float radius = 1.0f;      // world
  // Absolute value of size, and the one that is saved.
  float sizeMagnitude = 1.0f;
  float size = 1.0f;  // diameter in unscaled units

  CircleCollider() : Collider(ColliderTypeCircle) {}

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override { UpdateBounds(); }
  void EditorUpdate() override { UpdateBounds(); }
  void Render() override;
  void DrawInspector() override;
  void OnInspectorChanged() override;
  void Fields(FieldVisitor& visitor) override;
  bool CheckCollision(Collider* other) override;

  void UpdateBounds();
};
