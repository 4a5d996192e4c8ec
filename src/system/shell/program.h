#pragma once

// The whole program: start-up, the program-state loop from the level state, shut-down.
// Returns the process exit code of a normal end (0); a failed start-up check never returns.
int RunProgram();

struct MainLoopPlatform;
// The same over a given loop platform: whole-program tests script the frames with it.
int RunProgram(const MainLoopPlatform& platform);
