#pragma once

// The whole program: start-up, the program-state loop from the level state, shut-down.
// Returns the process exit code of a normal end (0); a failed start-up check never returns.
int RunProgram();
