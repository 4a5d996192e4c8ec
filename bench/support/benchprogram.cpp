/*
 * Writes scene text from the object number alone, so equal arguments give equal scenes, and starts
 * the program once per process under a temporary home folder.
 */
#include "benchprogram.h"

#include <cstdio>
#include <cstdlib>

#include "platform/window.h"
#include "system/shell/system.h"
#include "system/shell/layerhooks.h"

std::string GeneratedSceneText(int objects, bool inView) {
  std::string text = "$0(Scene)\n  GameObjects = " + std::to_string(objects) + "\n~0(Scene)\n";
  int parent = 0;
  char line[160];
  for (int i = 1; i <= objects; ++i) {
    // Objects 2 to 5 hang under 1, 6 to 10 stand alone, and 11 starts the next group.
    const bool child = parent != 0 && i - parent <= 4;
    if (!child && i % 10 == 1) parent = i;
    text += "$1(GameObject)\n  name = Object " + std::to_string(i) + "\n  uID = " + std::to_string(i) +
            "\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n  layerID = " + std::to_string(i % 4) +
            "\n  parent = " + std::to_string(child ? parent : 0) + "\n~1(GameObject)\n";
    // In view, x stays within -600 to 588 and y within -330 to 319.
    std::snprintf(line, sizeof line,
                  "$2(Transform)\n  Global Position = {%f, %f}\n  Global Rotation = %f\n"
                  "  Global Scale = {32.000000, 32.000000}\n~2(Transform)\n",
                  inView ? (i % 100) * 12.0f - 600.0f : (i % 100) * 40.0f - 2000.0f,
                  inView ? (i / 100 % 60) * 11.0f - 330.0f : (i / 100) * 40.0f - 2000.0f, (i % 7) * 15.0f);
    text += line;
    text += "$4(Component)\nclass Renderer\nResource Files\\Materials\\Default.mtl\n"
            "Resource Files\\Textures\\default_texture.dds\n0.000000 0.000000\n"
            "1.000000 0.500000 0.250000 1.000000\nclass Component\n1\n~4(Component)\n";
  }
  return text;
}

bool StartProgramOnce() {
  // -1 means not tried yet; a failed start stays 0 and is not repeated.
  static int started = -1;
  if (started < 0) {
    char pattern[] = "/tmp/tamsel-bench-XXXXXX";
    setenv("HOME", mkdtemp(pattern), 1);
    // By convention the XDG variables win over HOME, so they must go too.
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    started = Platform::StartVideo() ? 1 : 0;
    if (started) {
      InstallLayerHooks();
      System::Load();
      System::Initialize();
    }
  }
  return started == 1;
}

