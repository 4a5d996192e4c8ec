// EditorConfig.ini: the three layout lines and the window blocks, over the real editor windows,
// each input followed by a frame of the window framework (a headless ImGui context): what the
// layout opens is drawn the way the editor draws it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <imgui.h>

#include "editor/editorwindow.h"
#include "system/debugconsole.h"
#include "support/headlessimgui.h"

namespace {

void DeleteWindowsAndContext() {
  DeleteEditorWindows();
  ImGui::DestroyContext();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateHeadlessImGuiContext(1920.0f, 1080.0f);
  CreateEditorWindows();
  ResizeEditorWindows(1920, 1080);
  std::atexit(DeleteWindowsAndContext);  // before the leak check, which was registered first
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ApplyEditorLayoutText(text);
  ImGui::NewFrame();
  DrawEditorWindows();
  ImGui::Render();
  // The next input starts from the windows as the editor creates them.
  DeleteEditorWindows();
  CreateEditorWindows();
  ResizeEditorWindows(1920, 1080);
  EditorLayout = EditorLayoutValues{};
  debugConsoleLog.clear();
  return 0;
}
