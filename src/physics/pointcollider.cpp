#include "physics/pointcollider.h"

#include "objects/serialization.h"

Component* PointCollider::Clone() { return new PointCollider(*this); }

std::string PointCollider::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(point) + Collider::Serialize();
}

bool PointCollider::Deserialize(std::istream& stream) {
  return ReadFields(stream, point) && ReadBaseBlock(stream);
}
