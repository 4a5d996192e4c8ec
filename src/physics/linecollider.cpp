#include "physics/linecollider.h"

std::string LineCollider::Serialize() { return std::string(TypeName) + "\n"; }

bool LineCollider::Deserialize(std::istream& stream) { return true; }

Component* LineCollider::Clone() { return new LineCollider(*this); }
