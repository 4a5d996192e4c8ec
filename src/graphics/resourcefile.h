#pragma once
#include <cstdint>
#include <string>

// Reads a resource named by data (a material, a scene): only a regular file is read, and none
// larger than maxBytes, so a path naming a device or a huge file cannot hang the program.
bool ReadResourceFile(const std::string& path, std::string& contents,
                      uintmax_t maxBytes = UINTMAX_MAX);
