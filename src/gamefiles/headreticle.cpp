/*
 * Saved as its type line only; loading leaves the stream's position unchanged.
 */
#include "gamefiles/headreticle.h"

std::string HeadReticle::Serialize() { return std::string(TypeName) + "\n"; }

bool HeadReticle::Deserialize(std::istream& stream) { return true; }

Component* HeadReticle::Clone() { return new HeadReticle(*this); }
