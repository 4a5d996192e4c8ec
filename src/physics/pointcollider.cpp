#include "physics/pointcollider.h"

std::string PointCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool PointCollider::Deserialize(std::istream& stream) { return true; }

Component* PointCollider::Clone() { return new PointCollider(*this); }
