/*
 * Saving emits the type name line and loading accepts any stream without reading it.
 */
#include "gamefiles/risingwispcomponent.h"

std::string RisingWispComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool RisingWispComponent::Deserialize(std::istream& stream) { return true; }

Component* RisingWispComponent::Clone() { return new RisingWispComponent(*this); }
