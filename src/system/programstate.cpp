/*
 * Holds the state table and the loop's shared variables, and fills the table in two stages.
 * PrepareStartupStateTable creates record 0 alone; FillProgramStates later adds the rest and
 * leaves record 0 as it was.
 */
#include "system/programstate.h"

#include <cstddef>


std::vector<ProgramState> programStates;

ProgramStateId nextState = None;
ProgramStateId currentState = None;
ProgramStateId previousState = None;
float fixedDeltaTime = 1.0f / 60.0f;
int32_t frameStartTicks = 0;
float frameTime = 0.0f;
float timeAccumulator = 0.0f;
int32_t stepCount = 0;
int64_t droppedSteps = 0;
bool skipNextMessage = false;

namespace {
void DoNothing() {}

// Only ever enlarges the table, so records already filled survive a repeated call.
void GrowTo(std::size_t count) {
  if (programStates.size() < count) programStates.resize(count);
}
}  // namespace

ProgramState NoOpState() {
  return {DoNothing, DoNothing, DoNothing, DoNothing, DoNothing, DoNothing};
}

void PrepareStartupStateTable() {
  GrowTo(1);
  programStates[None] = NoOpState();
  nextState = None;
  currentState = None;
}

void FillProgramStates(const ProgramState& menu, const ProgramState& level,
                       const ProgramState& editor) {
  GrowTo(2);
  programStates[Menu] = menu;
  GrowTo(3);
  programStates[Level] = level;
  GrowTo(4);
  programStates[Editor] = editor;
  // Goes from four records to six, which also creates the untouched record 4.
  GrowTo(6);
  programStates[Quit] = NoOpState();
}
