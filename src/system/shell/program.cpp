#include "system/shell/program.h"

#include "platform/random.h"
#include "system/controller.h"
#include "system/errorlog.h"
#include "system/input.h"
#include "system/shell/mainloop.h"
#include "system/programstate.h"
#include "system/shell/layerhooks.h"
#include "system/shell/programstates.h"
#include "components/soundplayer.h"
#include "system/shell/system.h"

int RunProgram() { return RunProgram(GameLoopPlatform()); }

int RunProgram(const MainLoopPlatform& platform) {
  Platform::SeedRandom(Platform::ClockSeed());
  InstallLayerHooks();
  PrepareStartupStateTable();

  LogCriticalError(System::Load(), "System failed to load", "System::Load(hInstance, mainWindow)",
                   "main");
  System::Initialize();

  FillGameProgramStates();
  nextState = Level;
  currentState = Level;

  RunMainLoop(platform);

  // Shut-down, after the last state was freed and unloaded:
  Input::Clear();
  Input::ReleaseControllers();
  PauseAndRewindSoundPlayers();
  System::Unload();
  // A normal end is a success, whatever message the loop took last.
  return 0;
}
