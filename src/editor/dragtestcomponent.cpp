/*
 * Saves the component as its type name alone; loading reads nothing and always succeeds.
 */
#include "editor/dragtestcomponent.h"

std::string DragTestComponent::Serialize() { return std::string(TypeName) + "\n"; }

bool DragTestComponent::Deserialize(std::istream& stream) { return true; }

Component* DragTestComponent::Clone() { return new DragTestComponent(*this); }
