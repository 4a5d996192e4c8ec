// config.txt over arbitrary text: the twelve lines read by prefix length, then written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "system/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Config read;
  ParseConfigLines(Platform::SplitLines(text), read);
  Config again;
  ParseConfigLines(Platform::SplitLines(FormatConfig(read)), again);
  return 0;
}
