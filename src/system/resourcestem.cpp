/*
 * Cuts a path down to its name; a dot in a folder does not count, so "a.b\c" gives "c".
 */
#include "system/resourcestem.h"

std::string ResourceStem(const std::string& path) {
  size_t slash = path.rfind('\\');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < start) return path.substr(start);
  return path.substr(start, dot - start);
}
