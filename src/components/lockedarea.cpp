/*
 * Saves the type name alone, reads nothing back and clones by copying.
 */
#include "components/lockedarea.h"

std::string LockedArea::Serialize() { return std::string(TypeName) + "\n"; }

bool LockedArea::Deserialize(std::istream& stream) { return true; }

Component* LockedArea::Clone() { return new LockedArea(*this); }
