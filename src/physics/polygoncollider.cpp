#include "physics/polygoncollider.h"

std::string PolygonCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool PolygonCollider::Deserialize(std::istream& stream) { return true; }

Component* PolygonCollider::Clone() { return new PolygonCollider(*this); }
