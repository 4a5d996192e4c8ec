#include <gtest/gtest.h>

#include <cstdlib>

#include "support/teststate.h"

int main(int argc, char** argv) {
  // Tests never touch a real sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Nor does the GL driver keep a shader cache in the user's home.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TestStateListener);
  return RUN_ALL_TESTS();
}
