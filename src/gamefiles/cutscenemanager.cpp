/*
 * Writes just the type line; Deserialize leaves the stream untouched and reports success.
 */
#include "gamefiles/cutscenemanager.h"

std::string CutsceneManager::Serialize() { return std::string(TypeName) + "\n"; }

bool CutsceneManager::Deserialize(std::istream& stream) { return true; }

Component* CutsceneManager::Clone() { return new CutsceneManager(*this); }
