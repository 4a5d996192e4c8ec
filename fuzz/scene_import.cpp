// Scene import over arbitrary text; the scene is saved to text and deleted again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzreset.h"
#include "objects/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Scene* scene = ImportSceneText("Fuzz.scn", text);
  if (scene != nullptr) {
    SceneToText(*scene);
    delete scene;
  }
  ResetObjectGlobals();
  return 0;
}
