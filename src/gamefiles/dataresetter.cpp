/*
 * Saved text is the type line only, and loading accepts any stream unread.
 */
#include "gamefiles/dataresetter.h"

std::string DataResetter::Serialize() { return std::string(TypeName) + "\n"; }

bool DataResetter::Deserialize(std::istream& stream) { return true; }

Component* DataResetter::Clone() { return new DataResetter(*this); }
