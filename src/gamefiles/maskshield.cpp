/*
 * Saves a bare type name, and loading succeeds without touching the stream.
 */
#include "gamefiles/maskshield.h"

std::string MaskShield::Serialize() { return std::string(TypeName) + "\n"; }

bool MaskShield::Deserialize(std::istream& stream) { return true; }

Component* MaskShield::Clone() { return new MaskShield(*this); }
