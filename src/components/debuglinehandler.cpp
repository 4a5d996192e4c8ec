#include "components/debuglinehandler.h"

std::string DebugLineHandler::Serialize() { return std::string(TypeName) + "\n"; }

bool DebugLineHandler::Deserialize(std::istream& stream) { return true; }

Component* DebugLineHandler::Clone() { return new DebugLineHandler(*this); }
