/*
 * Holds the table of installed hooks and wraps three of them, answering null or false for one not
 * installed.
 */
#include "gamefiles/characters/characterhooks.h"

CharacterHooks characterHooks;

Player* CheckpointPlayer() { return characterHooks.checkpointPlayer ? characterHooks.checkpointPlayer() : nullptr; }

Mask* CheckpointMask() { return characterHooks.checkpointMask ? characterHooks.checkpointMask() : nullptr; }

bool SceneIsTutorial() { return characterHooks.sceneIsTutorial != nullptr && characterHooks.sceneIsTutorial(); }
