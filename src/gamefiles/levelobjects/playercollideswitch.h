#pragma once
#include "gamefiles/levelobjects/switch.h"

// Fires every target once, on the first touch of the level; a lift's own pad again on each ride.
class PlayerCollideSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class PlayerCollideSwitch";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnCollide(CollisionInfo& info) override;

 private:
  bool RidesALiftBackAtItsStart() const;
};
