#include "physics/pointcollider.h"

Component* PointCollider::Clone() { return new PointCollider(*this); }
