/*
 * Stores no page data: saving yields the type line, loading reads nothing.
 */
#include "gamefiles/cutscenepage.h"

std::string CutscenePage::Serialize() { return std::string(TypeName) + "\n"; }

bool CutscenePage::Deserialize(std::istream& stream) { return true; }

Component* CutscenePage::Clone() { return new CutscenePage(*this); }
