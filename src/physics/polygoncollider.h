#pragma once
#include "physics/collider.h"

// Convex polygon with counter-clockwise local vertices; the world list follows the owner's
// world matrix (no offset, no mirroring).
class PolygonCollider : public Collider {
 public:
  static constexpr const char* TypeName = "class PolygonCollider";

  uint64_t vertexCount = 0;
  std::vector<vec2> worldVertices;
  std::vector<vec2> vertices;  // local

  PolygonCollider();

  std::string Serialize() override;
  void Fields(FieldVisitor& visitor) override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override { UpdateBounds(); }
  void EditorUpdate() override { UpdateBounds(); }
  void Render() override;
  void DrawInspector() override;
  void OnInspectorChanged() override;
  bool CheckCollision(Collider* other) override;

  virtual void UpdateBounds();
  void SetVertices(const std::vector<Tag>& newTags, const std::vector<vec2>& points);

 protected:
  explicit PolygonCollider(int32_t type) : Collider(type) {}
  bool DrawVertexInspector();
};
