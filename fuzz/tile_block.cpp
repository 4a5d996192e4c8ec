// The tilemap block of a scene: read over the defaults, written, and the writing read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "components/environment/tileblock.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TileBlock block;
  std::vector<std::string> problems;
  ReadTileBlock(Platform::SplitLines(text), block, problems);
  const std::string written = WriteTileBlock(block);
  std::vector<std::string> lines = Platform::SplitLines(written);
  if (lines.size() < 2) __builtin_trap();
  lines.erase(lines.begin());  // the markers
  lines.pop_back();
  TileBlock again;
  problems.clear();
  ReadTileBlock(lines, again, problems);
  WriteTileBlock(again);
  return 0;
}
