/*
 * Stores nothing beyond the type name, so Deserialize succeeds without reading the stream.
 */
#include "gamefiles/bossdoortrigger.h"

std::string BossDoorTrigger::Serialize() { return std::string(TypeName) + "\n"; }

bool BossDoorTrigger::Deserialize(std::istream& stream) { return true; }

Component* BossDoorTrigger::Clone() { return new BossDoorTrigger(*this); }
