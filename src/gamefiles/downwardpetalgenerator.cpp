/*
 * Writes the type line and nothing more; loading returns true without touching the stream.
 */
#include "gamefiles/downwardpetalgenerator.h"

std::string DownwardPetalGenerator::Serialize() { return std::string(TypeName) + "\n"; }

bool DownwardPetalGenerator::Deserialize(std::istream& stream) { return true; }

Component* DownwardPetalGenerator::Clone() { return new DownwardPetalGenerator(*this); }
