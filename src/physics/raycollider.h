#pragma once
#include "physics/collider.h"

class RayCollider : public Collider {
 public:
  Component* Clone() override;
};
