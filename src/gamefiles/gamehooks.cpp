/*
 * Fills the function pointers through which lower layers reach the component table, bullets,
 * checkpoints and screens without depending on them. It has to run before anything calls through
 * those pointers.
 */
#include "gamefiles/gamehooks.h"

#include "gamefiles/characters/characterhooks.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/componentregistry.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "managers/tutorialmanager.h"
#include "objects/componenttype.h"
#include "objects/scenelist.h"
#include "ui/buttoncallbacks.h"
#include "ui/levelfadetransitor.h"

void InstallGameHooks() {
  componentTypeLookup = FindComponentType;
  showWinScreen = ShowWinScreen;
  characterHooks.sceneIsTutorial = CurrentSceneIsTutorial;
  characterHooks.fireBullet = BulletManager::Fire;
  characterHooks.moveToCheckpoint = Checkpoint::MoveToRespawn;
  // Read at call time, because each checkpoint's OnInit can change the static.
  characterHooks.checkpointPlayer = [] { return Checkpoint::player; };
  characterHooks.checkpointMask = [] { return Checkpoint::mask; };
  characterHooks.coverScreenForRespawn = LevelFadeTransitor::CoverScreenForRespawn;
}
