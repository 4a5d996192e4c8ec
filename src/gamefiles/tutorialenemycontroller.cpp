/*
 * Saves the type name and no settings; loading reads nothing and reports success.
 */
#include "gamefiles/tutorialenemycontroller.h"

std::string TutorialEnemyController::Serialize() { return std::string(TypeName) + "\n"; }

bool TutorialEnemyController::Deserialize(std::istream& stream) { return true; }

Component* TutorialEnemyController::Clone() { return new TutorialEnemyController(*this); }
