/*
 * The type line is the complete saved form, so loading has nothing to parse.
 */
#include "gamefiles/fallingleafcomponent.h"

std::string FallingLeafComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool FallingLeafComponent::Deserialize(std::istream& stream) { return true; }

Component* FallingLeafComponent::Clone() { return new FallingLeafComponent(*this); }
