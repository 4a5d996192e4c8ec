#include "system/program.h"

#include "platform/random.h"
#include "system/errorlog.h"
#include "system/mainloop.h"
#include "system/programstate.h"
#include "system/system.h"

int RunProgram() {
  Platform::SeedRandom(Platform::ClockSeed());
  PrepareStartupStateTable();

  LogCriticalError(System::Load(), "System failed to load", "System::Load(hInstance, mainWindow)",
                   "main");
  System::Initialize();

  FillGameProgramStates();
  nextState = Level;
  currentState = Level;

  RunMainLoop(GameLoopPlatform());

  // Shut-down, after the last state was freed and unloaded:
  // Input::Clear();
  // Release the controllers table (one pad record).
  // Pause every SoundPlayer channel and set its position to 0.
  System::Unload();
  // A normal end is a success, whatever message the loop took last.
  return 0;
}
