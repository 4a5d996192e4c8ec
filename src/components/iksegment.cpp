/*
 * Moves a link's two end points and turns its transform to lie along them, without setting the
 * transform's position. End points and length are not serialized.
 */
#include "components/iksegment.h"

#include <cmath>

#include "objects/transform.h"

std::string IKSegment::Serialize() { return std::string(TypeName) + "\n"; }

bool IKSegment::Deserialize(std::istream& stream) { return true; }

Component* IKSegment::Clone() { return new IKSegment(*this); }

namespace {

vec2 UnitOrZero(vec2 v) { return NormalizeVec2(v); }

}  // namespace

void IKSegment::PointAlong(vec2 direction) {
  if (transform != nullptr) {
    transform->SetRotation(std::atan2(direction.y, direction.x) * 180.0f / kPi);
  }
}

// With the tail at (0,0), length 4 and target (10,0), the tail lands on (6,0).
void IKSegment::Follow(vec2 target) {
  head = target;
  const vec2 direction = UnitOrZero(target - tail);
  tail = target - direction * length;
  PointAlong(direction);
}

void IKSegment::PlaceBetween(vec2 a, vec2 b) {
  head = a;
  tail = b;
  PointAlong(UnitOrZero(a - b));
}
