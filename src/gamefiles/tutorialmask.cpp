/*
 * Keeps no data in its saved text; cloning uses the copy constructor.
 */
#include "gamefiles/tutorialmask.h"

std::string TutorialMask::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialMask::Deserialize(std::istream& stream) { return true; }

Component* TutorialMask::Clone() { return new TutorialMask(*this); }
