/*
 * Saves just its type name, reads nothing back and clones by copying.
 */
#include "components/triggeredarea.h"

std::string TriggeredArea::Serialize() { return std::string(TypeName) + "\n"; }

bool TriggeredArea::Deserialize(std::istream& stream) { return true; }

Component* TriggeredArea::Clone() { return new TriggeredArea(*this); }
