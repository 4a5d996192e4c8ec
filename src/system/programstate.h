#pragma once
#include <cstdint>
#include <vector>

// The program-state table and the loop's globals.
using StateCallback = void (*)();

struct ProgramState {
  StateCallback load = nullptr;
  StateCallback init = nullptr;
  StateCallback update = nullptr;
  StateCallback draw = nullptr;
  StateCallback free = nullptr;
  StateCallback unload = nullptr;
};

enum ProgramStateId : int32_t {
  None = 0,
  Menu = 1,
  Level = 2,
  Editor = 3,
  Restart = 4,  // a request: free and init the previous state again
  Quit = 5,     // a request: free, unload and shut down
};

extern std::vector<ProgramState> programStates;

extern ProgramStateId nextState;      // written by anyone to request a switch
extern ProgramStateId currentState;   // written only by the loop
extern ProgramStateId previousState;  // the state a restart re-enters
extern float fixedDeltaTime;          // seconds of one fixed step
extern int32_t frameStartTicks;       // clock milliseconds when the frame's message was taken
extern float frameTime;               // seconds the last frame took
extern float timeAccumulator;         // measured time not yet paid out in steps; never reset
extern int32_t stepCount;             // fixed steps the next frame's update performs
extern int64_t droppedSteps;          // steps let go past the per-frame cap since start
extern bool skipNextMessage;          // set by the window procedure: drop the next message if a paint

// A record whose six callbacks do nothing.
ProgramState NoOpState();

// Record 0 before any window exists, so messages during start-up reach harmless callbacks;
// nextState and currentState become None.
void PrepareStartupStateTable();
// Grows the table to six records and fills records 1, 2, 3 and 5 with the given states;
// record 4 keeps its null callbacks (a restart is handled by the loop).
void FillProgramStates(const ProgramState& menu, const ProgramState& level,
                       const ProgramState& editor);
// The game's own states are filled in by the program shell (system/shell/programstates.h).
