/*
 * Keeps a pickable rectangle that follows the object's transform, or its own placement when there
 * is no transform.
 */
#include "components/editorcollider.h"

#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/movable.h"
#include "physics/physicsservices.h"
#include "system/programstate.h"

Component* EditorCollider::Clone() { return new EditorCollider(*this); }

void EditorCollider::OnAttach() {
  movable = owner->GetComponent<Movable>();
  // Joins the layer only in the editor, and only for objects with ids below kTemplateUID.
  if (currentState == ProgramStateId::Editor && owner->uID < kTemplateUID) {
    PhysicsServices::AddToLayer(owner, EditorColliderLayerId);
  }
}

void EditorCollider::UpdateBounds() {
  if (transform != nullptr) {
    PolygonCollider::UpdateBounds();
    return;
  }
  worldVertices.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Scale, then rotate, then move: (1, 0) with scale 2, 180 degrees and position (5, 5) lands on
    // (3, 5).
    vec2 point = vertices[i] * ownScale;
    worldVertices[i] = RotateVec2(point, ownRotation) + ownPosition;
  }
}

std::string EditorCollider::Serialize() { return std::string(TypeName) + "\n" + RectCollider::Serialize(); }

bool EditorCollider::Deserialize(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  // Without a nested rectangle block the current values stay and loading succeeds.
  if (line != RectCollider::TypeName) return true;
  return ReadRectValues(stream);
}
