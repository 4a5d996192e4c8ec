#pragma once
#include "system/mathutils.h"

class Mask;
class Player;
class Transform;

// What the characters ask of the rooms above them (the tutorial, the checkpoints, the bullets, the
// level fade); the game installs these at start. A missing hook does nothing and answers no.
struct CharacterHooks {
  bool (*sceneIsTutorial)() = nullptr;                     // the level carries a tutorial manager
  void (*fireBullet)(Transform* shooter, vec2 target) = nullptr;
  // Body and mask to the published respawn points, full health, the boss fight reset; true when a
  // checkpoint has published the level's player.
  bool (*moveToCheckpoint)() = nullptr;
  // The level's player and mask as a checkpoint published them (none before one has).
  Player* (*checkpointPlayer)() = nullptr;
  Mask* (*checkpointMask)() = nullptr;
  // Starts the death fade on every level fade not yet in it; true once one is fully black, which
  // it then holds.
  bool (*coverScreenForRespawn)() = nullptr;
};
extern CharacterHooks characterHooks;

bool SceneIsTutorial();
Player* CheckpointPlayer();
Mask* CheckpointMask();
