/*
 * Writes only the type name line, leaves the stream untouched on reading, and clones by copy
 * constructor.
 */
#include "gamefiles/backgroundbutterflycomponent.h"

std::string BackgroundButterflyComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundButterflyComponent::Deserialize(std::istream& stream) { return true; }

Component* BackgroundButterflyComponent::Clone() { return new BackgroundButterflyComponent(*this); }
