// EditorConfig.ini: the three layout lines and the window blocks, over the real editor windows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/editorwindow.h"
#include "objects/debugconsole.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateEditorWindows();
  ResizeEditorWindows(1920, 1080);
  std::atexit(DeleteEditorWindows);  // before the leak check, which was registered first
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ApplyEditorLayoutText(text);
  EditorLayout = EditorLayoutValues{};
  debugConsoleLog.clear();
  return 0;
}
