#include "ui/cinematicbarshandler.h"

std::string CinematicBarsHandler::Serialize() { return std::string(TypeName) + "\n"; }

bool CinematicBarsHandler::Deserialize(std::istream& stream) { return true; }

Component* CinematicBarsHandler::Clone() { return new CinematicBarsHandler(*this); }
