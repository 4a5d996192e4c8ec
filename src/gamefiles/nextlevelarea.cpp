/*
 * Saves the type name with no fields after it; loading leaves the stream alone.
 */
#include "gamefiles/nextlevelarea.h"

std::string NextLevelArea::Serialize() { return std::string(TypeName) + "\n"; }

bool NextLevelArea::Deserialize(std::istream& stream) { return true; }

Component* NextLevelArea::Clone() { return new NextLevelArea(*this); }
