#pragma once
#include "objects/component.h"

class Collider : public Component {
 public:
  // The pairwise test against another collider; the base meets nothing.
  virtual bool CheckCollision(Collider* other) { return false; }
};
