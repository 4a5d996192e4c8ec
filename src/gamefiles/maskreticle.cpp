/*
 * Stores no fields: the type name goes out and nothing is read.
 */
#include "gamefiles/maskreticle.h"

std::string MaskReticle::Serialize() { return std::string(TypeName) + "\n"; }

bool MaskReticle::Deserialize(std::istream& stream) { return true; }

Component* MaskReticle::Clone() { return new MaskReticle(*this); }
