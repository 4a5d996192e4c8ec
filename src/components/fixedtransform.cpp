#include "components/fixedtransform.h"

std::string FixedTransform::Serialize() { return std::string(TypeName) + "\n"; }

bool FixedTransform::Deserialize(std::istream& stream) { return true; }

Component* FixedTransform::Clone() { return new FixedTransform(*this); }
