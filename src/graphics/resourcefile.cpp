/*
 * Reads a resource file whole, after checking that the path names a regular file within the size
 * limit.
 */
#include "graphics/resourcefile.h"

#include <filesystem>

#include "platform/files.h"

bool ReadResourceFile(const std::string& path, std::string& contents, uintmax_t maxBytes) {
  std::error_code error;
  std::filesystem::path native = Platform::NativePath(path);
  if (!std::filesystem::is_regular_file(native, error)) return false;
  // A failed size query sets error, so size is trusted only once error is clear.
  uintmax_t size = std::filesystem::file_size(native, error);
  if (error || size > maxBytes) return false;
  return Platform::ReadFile(path, contents, static_cast<size_t>(maxBytes));
}
