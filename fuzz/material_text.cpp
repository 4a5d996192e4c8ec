// .mtl text: the mesh UV line and the shader path line, read and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vec2 uv{1.0f, 1.0f};
  std::string shaderPath;
  std::string error;
  if (Material::ParseText(text, uv, shaderPath, error)) {
    Material::ParseText(Material::FormatText(uv, shaderPath), uv, shaderPath, error);
  }
  return 0;
}
