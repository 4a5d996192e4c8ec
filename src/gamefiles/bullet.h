#pragma once
#include <vector>

#include "objects/component.h"

class Bullet : public Component {
 public:
  static constexpr const char* TypeName = "class Bullet";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};

// The bullets with "Collide With Tiles" set, in registration order; the tile pass walks it.
extern std::vector<Bullet*> BulletList;
