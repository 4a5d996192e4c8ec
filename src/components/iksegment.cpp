#include "components/iksegment.h"

std::string IKSegment::Serialize() { return std::string(TypeName) + "\n"; }

bool IKSegment::Deserialize(std::istream& stream) { return true; }

Component* IKSegment::Clone() { return new IKSegment(*this); }
