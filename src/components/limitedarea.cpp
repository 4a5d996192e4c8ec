/*
 * Stores just the type name, reads nothing back and clones by copying.
 */
#include "components/limitedarea.h"

std::string LimitedArea::Serialize() { return std::string(TypeName) + "\n"; }

bool LimitedArea::Deserialize(std::istream& stream) { return true; }

Component* LimitedArea::Clone() { return new LimitedArea(*this); }
