#pragma once
#include "system/programstate.h"

// Stand-in for the launcher menu (record 1) until its own module exists: six no-ops. No
// transition requests the menu, so nothing runs it. Replace the record in FillGameProgramStates
// with MenuState:: and delete this file.
ProgramState PlaceholderMenuStateRecord();
