// user-dirs.dirs text: the XDG_DOCUMENTS_DIR entry.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/documents.h"

// The home folder is a fixed argument, so a failing input does not depend on the user's own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Platform::ParseUserDirsDocuments(text, "/home/fuzz");
  return 0;
}
