#include "physics/circlecollider.h"

std::string CircleCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool CircleCollider::Deserialize(std::istream& stream) { return true; }

Component* CircleCollider::Clone() { return new CircleCollider(*this); }
