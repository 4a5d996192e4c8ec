#pragma once
#include "physics/polygoncollider.h"

// A four-vertex polygon built from a width and a height. Its OnInit rebuilds the vertices and
// registers no tags: a rectangle meets others only through their tag lists.
class RectCollider : public PolygonCollider {
 public:
  static constexpr const char* TypeName = "class RectCollider";

  float width = 1.0f;
  float height = 1.0f;

  RectCollider() : RectCollider(1.0f, 1.0f) {}
  RectCollider(float width, float height);

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override { SetSize(width, height); }
  bool CheckCollision(Collider* other) override;
  void Fields(FieldVisitor& visitor) override;

  void SetSize(float newWidth, float newHeight);

 protected:
  bool ReadRectValues(std::istream& stream);
};
