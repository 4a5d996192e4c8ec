#pragma once
#include "objects/component.h"

class Movable : public Component {
 public:
  // Shared base; its members arrive with the classes built on it.
};
