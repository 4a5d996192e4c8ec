#include "physics/rectcollider.h"

std::string RectCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool RectCollider::Deserialize(std::istream& stream) { return true; }

Component* RectCollider::Clone() { return new RectCollider(*this); }
