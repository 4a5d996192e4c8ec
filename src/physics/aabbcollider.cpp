#include "physics/aabbcollider.h"

std::string AABBCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool AABBCollider::Deserialize(std::istream& stream) { return true; }

Component* AABBCollider::Clone() { return new AABBCollider(*this); }
