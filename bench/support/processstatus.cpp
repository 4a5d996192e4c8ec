/*
 * Finds the line that starts with the field name and a colon, then parses its number.
 */
#include "processstatus.h"

#include <cstdlib>
#include <fstream>

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}
