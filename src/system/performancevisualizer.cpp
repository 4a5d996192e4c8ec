/*
 * Each mark's seconds become a percentage of the step, and every mark counts toward the total even
 * when no line is left to show it.
 */
#include "system/performancevisualizer.h"

#include <cstdio>

namespace {

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::vector<std::string> BuildPerformanceTexts(const std::vector<TimeMark>& marks, float stepSeconds,
                                               float frameSeconds) {
  std::vector<std::string> texts;
  // Two of the 20 lines stay reserved for the closing texts, so at most 18 marks are listed.
  const size_t markLines = kPerformanceLineCount - 2;
  float total = 0.f;
  for (const TimeMark& mark : marks) {
    const float share = mark.seconds * 100 / stepSeconds;
    total += share;
    if (texts.size() < markLines) texts.push_back(mark.name + Format(" : %.2f%%", share));
  }
  texts.push_back(Format("Total frame percentage : %.2f%%", total));
  texts.push_back(Format("FPS : %f", 1 / frameSeconds));
  return texts;
}
