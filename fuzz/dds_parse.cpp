// DDS bytes: the header checks and the mip chain laid over the data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/dds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  DDSImage image;
  std::string error;
  if (!ParseDDS("Fuzz.dds", bytes, image, error)) return 0;
  const int blockBytes = image.components == 3 ? 8 : 16;
  // Every level the loader would upload must lie inside the data it keeps.
  for (const DDSLevel& level : DDSLevels(image.width, image.height, image.mipMapCount, blockBytes)) {
    if (static_cast<size_t>(level.offset) + level.size > image.data.size()) __builtin_trap();
  }
  return 0;
}
