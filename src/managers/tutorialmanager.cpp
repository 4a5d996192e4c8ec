#include "managers/tutorialmanager.h"

std::string TutorialManager::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialManager::Deserialize(std::istream& stream) { return true; }

Component* TutorialManager::Clone() { return new TutorialManager(*this); }
