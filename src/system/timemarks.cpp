/*
 * Appends named marks to one shared list, so call order decides what each duration covers: marks 5
 * and 12 ms after the frame start give 0.005 and 0.007 seconds.
 */
#include "system/timemarks.h"

#include "platform/clock.h"
#include "system/programstate.h"

std::vector<TimeMark> timeMarks;

void AddTimeMark(const std::string& name) {
  if (stepCount == 0) return;
  AddTimeMarkAt(name, static_cast<int32_t>(Platform::Ticks()));
}

void AddTimeMarkAt(const std::string& name, int32_t ticks) {
  if (stepCount == 0) return;
  for (const TimeMark& mark : timeMarks) {
    if (mark.name == name) return;
  }
  const int32_t since = timeMarks.empty() ? frameStartTicks : timeMarks.back().ticks;
  timeMarks.push_back({name, static_cast<float>(ticks - since) * 0.001f, ticks});
}
