#include "components/ikhandler.h"

std::string IKHandler::Serialize() { return std::string(TypeName) + "\n"; }

bool IKHandler::Deserialize(std::istream& stream) { return true; }

Component* IKHandler::Clone() { return new IKHandler(*this); }
