#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A lightweight profiler: code marks the end of named sections of a frame, and the performance
// lines show each section's share of one fixed step.

struct TimeMark {
  std::string name;
  float seconds = 0.f;  // since the previous mark, or since the frame started for the first one
  int32_t ticks = 0;    // the millisecond clock when the mark was taken
};

extern std::vector<TimeMark> timeMarks;

// Records the end of section `name`; only the first mark of a name in a period counts, and
// frames that perform no steps take no marks.
void AddTimeMark(const std::string& name);
void AddTimeMarkAt(const std::string& name, int32_t ticks);
