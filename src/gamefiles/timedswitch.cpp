/*
 * Overrides Switch's methods so a clone stays a TimedSwitch and saves under that name.
 */
#include "gamefiles/timedswitch.h"

std::string TimedSwitch::Serialize() { return std::string(TypeName) + "\n"; }

bool TimedSwitch::Deserialize(std::istream& stream) { return true; }

Component* TimedSwitch::Clone() { return new TimedSwitch(*this); }
