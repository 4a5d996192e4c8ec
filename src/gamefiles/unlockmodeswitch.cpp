/*
 * Writes the type name alone, and loading succeeds without taking anything from the stream.
 */
#include "gamefiles/unlockmodeswitch.h"

std::string UnlockModeSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool UnlockModeSwitch::Deserialize(std::istream& stream) { return true; }

Component* UnlockModeSwitch::Clone() { return new UnlockModeSwitch(*this); }
