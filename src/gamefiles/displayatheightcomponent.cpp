/*
 * Serializes to one type line with a newline; Deserialize takes nothing from the stream.
 */
#include "gamefiles/displayatheightcomponent.h"

std::string DisplayAtHeightComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool DisplayAtHeightComponent::Deserialize(std::istream& stream) { return true; }

Component* DisplayAtHeightComponent::Clone() { return new DisplayAtHeightComponent(*this); }
