#include "gamefiles/characters/characterhooks.h"

CharacterHooks characterHooks;

bool SceneIsTutorial() { return characterHooks.sceneIsTutorial != nullptr && characterHooks.sceneIsTutorial(); }
