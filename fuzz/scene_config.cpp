// SceneConfig.ini parsing, and the scene switch over the list it gives (no scene files exist).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzreset.h"
#include "objects/scenelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  sceneList = ParseSceneConfig(text);
  currentSceneIndex = size > 0 ? static_cast<int>(data[0]) - 128 : -1;
  GoToNextScene();
  pendingSceneIndex = -1;
  sceneList.clear();
  ResetObjectGlobals();
  return 0;
}
