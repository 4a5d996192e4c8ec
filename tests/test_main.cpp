#include <gtest/gtest.h>

#include <cstdlib>

#include "support/teststate.h"
#include "system/shell/layerhooks.h"

int main(int argc, char** argv) {
  // Tests never touch a real sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No message box waits for a click: the programs the tests start print its text instead, and
  // this process records it (support/teststate.h).
  setenv("TAMSEL_MESSAGE_BOX", "stderr", 1);
  // The GL driver's shader cache lies in the run's own folder (TestStateListener), never in the
  // user's home.
  // The layers' hooks, as the program installs them before anything else.
  InstallLayerHooks();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TestStateListener);
  return RUN_ALL_TESTS();
}
