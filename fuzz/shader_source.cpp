// .sha text split at its "#shader" marker lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/shader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Shader::ParseSource(text);
  return 0;
}
