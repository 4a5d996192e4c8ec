// Prefab loading over arbitrary text; the template tree is written back and deleted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzreset.h"
#include "objects/prefab.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Prefab* prefab = GameObjectUtility::LoadPrefabText("Fuzz.pfb", text);
  prefab->ToText();
  delete prefab;
  ResetObjectGlobals();
  return 0;
}
