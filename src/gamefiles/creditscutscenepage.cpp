/*
 * Saves the page as its type line alone; loading consumes nothing and succeeds.
 */
#include "gamefiles/creditscutscenepage.h"

std::string CreditsCutscenePage::Serialize() { return std::string(TypeName) + "\n"; }

bool CreditsCutscenePage::Deserialize(std::istream& stream) { return true; }

Component* CreditsCutscenePage::Clone() { return new CreditsCutscenePage(*this); }
