/*
 * Writes the type name alone: a size set on the collider isn't saved.
 */
#include "editor/editorcollider.h"

std::string EditorCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool EditorCollider::Deserialize(std::istream& stream) { return true; }

Component* EditorCollider::Clone() { return new EditorCollider(*this); }
