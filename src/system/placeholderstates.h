#pragma once
#include "system/programstate.h"

// Stand-ins for the launcher menu (record 1) and the level (record 2) until their own modules
// exist. The level stand-in runs its steps empty and clears the screen to the level's grey each
// frame. Replace the two records in FillGameProgramStates with MenuState:: and LevelState:: and
// delete this file.
ProgramState PlaceholderMenuStateRecord();
ProgramState PlaceholderLevelStateRecord();
