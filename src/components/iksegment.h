#pragma once
// One link of an IK chain: a tail and a head point a fixed length apart. The handler places the
// link's transform at the midpoint after it has slid the chain into place.
#include "system/mathutils.h"
#include "objects/component.h"

class IKSegment : public Component {
 public:
  static constexpr const char* TypeName = "class IKSegment";

  vec2 tail{0.0f, 0.0f};
  vec2 head{0.0f, 0.0f};
  float length = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Head onto the target, tail `length` behind it along the old tail direction.
  void Follow(vec2 target);
  // Head on a, tail on b.
  void PlaceBetween(vec2 a, vec2 b);

 private:
  void PointAlong(vec2 direction);
};
