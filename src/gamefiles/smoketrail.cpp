/*
 * Has no settings to store: one type name line, nothing read.
 */
#include "gamefiles/smoketrail.h"

std::string SmokeTrail::Serialize() { return std::string(TypeName) + "\n"; }

bool SmokeTrail::Deserialize(std::istream& stream) { return true; }

Component* SmokeTrail::Clone() { return new SmokeTrail(*this); }
