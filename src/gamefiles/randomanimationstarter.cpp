/*
 * Stores no settings: saving writes the type name, loading takes nothing from the stream and
 * succeeds.
 */
#include "gamefiles/randomanimationstarter.h"

std::string RandomAnimationStarter::Serialize() { return std::string(TypeName) + "\n"; }

bool RandomAnimationStarter::Deserialize(std::istream& stream) { return true; }

Component* RandomAnimationStarter::Clone() { return new RandomAnimationStarter(*this); }
