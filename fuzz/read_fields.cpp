// Value lines read as every kind, in chains and lists, plus the key-line readers on each line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzreset.h"
#include "objects/blocktext.h"
#include "objects/serialization.h"

// Uses the same bytes twice: as one stream of typed values, then line by line through the key
// readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);

  std::istringstream in(text);
  bool flag = false;
  int integer = 0;
  unsigned int unsignedValue = 0;
  uint64_t wide = 0;
  float number = 0.0f;
  vec2 position;
  vec4 colour;
  std::string words;
  std::vector<std::string> texts;
  std::vector<int> integers;
  std::vector<Tag> tags;
  // The loop ends only when a read reaches the end, so it relies on ReadFields moving forward even
  // over text that does not parse. Empty input still runs the body once.
  while (!in.eof()) {
    ReadFields(in, flag, integer, unsignedValue, wide, number, position, colour, words);
    ReadFields(in, texts, integers, tags);
  }
  WriteFields(flag, integer, unsignedValue, wide, number, position, colour, words, texts, integers, tags);

  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Fresh for each line, so that no value carries over from the line before.
    vec2 v;
    float f = 0.0f;
    bool b = false;
    int i = 0;
    uint64_t u = 0;
    ParseKeyVec2Line(line, "Global Position", v);
    ReadKeyFloat(line, "Global Rotation", f);
    ReadKeyFlag(line, "isActive", b);
    ReadKeyInt(line, "layerID", i);
    ReadKeyUInt64(line, "uID", u);
    MarkerNumber(line, i);
  }
  ResetObjectGlobals();
  return 0;
}
