#include "physics/raycollider.h"

Component* RayCollider::Clone() { return new RayCollider(*this); }
