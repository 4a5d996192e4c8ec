#pragma once

// The states this program runs: the launcher menu, the level and the editor.
void FillGameProgramStates();
