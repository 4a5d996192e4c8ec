/*
 * Saves one line, the type name, and accepts any stream without reading it.
 */
#include "gamefiles/tutorialcheckpoint.h"

std::string TutorialCheckpoint::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialCheckpoint::Deserialize(std::istream& stream) { return true; }

Component* TutorialCheckpoint::Clone() { return new TutorialCheckpoint(*this); }
