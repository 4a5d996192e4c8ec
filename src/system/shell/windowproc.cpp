#include "system/shell/windowproc.h"

#include "editor/editorwindow.h"
#include "editor/fileviews.h"
#include "editor/scenechanges.h"
#include "editor/scenerecovery.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "system/programstate.h"
#include "system/window.h"

namespace {

void DrawCurrentState() {
  if (currentState < 0 || static_cast<size_t>(currentState) >= programStates.size()) return;
  if (StateCallback draw = programStates[currentState].draw) draw();
}

void DestroyMainWindow() {
  if (mainWindow) Platform::DestroyWindow(mainWindow->hwnd);
}

// The user's close: unsaved editor work is asked about first (save, discard or cancel).
void CloseMainWindow() {
  if (currentState == Editor) {
    SceneChanges::Guard(DestroyMainWindow);
  } else {
    DestroyMainWindow();
  }
}

void HandleDroppedFiles(uintptr_t drop) {
  if (currentState == Editor) {
    for (const std::string& path : Platform::DragQueryFiles(drop)) FileManager::CopyDroppedFile(path.c_str());
  }
  Platform::DragFinish(drop);
}

}  // namespace

intptr_t WindowProc(Platform::WindowHandle hwnd, uint32_t message, uintptr_t wParam,
                    intptr_t lParam) {
  // The ImGui SDL2 back end sees the raw events in the pump (Platform::AddEventObserver).
  switch (message) {
    case Platform::WM_DESTROY:
      Platform::PostQuitMessage(0);
      return 0;
    case Platform::WM_SIZE:
      ResizeEditorWindows(Platform::LowWord(lParam), Platform::HighWord(lParam));
      return 0;
    case Platform::WM_CLOSE:
      CloseMainWindow();
      return 0;
    case Platform::WM_ENDSESSION:
      // SIGTERM or SIGINT: nobody is there to answer a question, so the last edits go to the
      // copy of unsaved work that the next editor offers back.
      if (currentState == Editor) SceneRecovery::WriteNow();
      DestroyMainWindow();
      return 0;
    case Platform::WM_PAINT:
      // Left unvalidated: the pump keeps returning paint, so every frame is a frame.
      return 0;
    case Platform::WM_MOVING:
      return 0;
    case Platform::WM_ERASEBKGND:
      DrawCurrentState();
      return 0;
    case Platform::WM_MOUSEMOVE:
    case Platform::WM_MOUSEACTIVATE:
    case Platform::WM_MOUSEHWHEEL:
    case Platform::WM_MOUSEHOVER:
    case Platform::WM_MOUSELEAVE:
      if (currentState == Level) skipNextMessage = true;
      return 0;
    case Platform::WM_LBUTTONDOWN:
      Platform::BringToTop(hwnd);
      return 0;
    case Platform::WM_MOUSEWHEEL:
      mouseWheelDelta = static_cast<int16_t>(Platform::HighWord(wParam));
      return 0;
    case Platform::WM_SIZING: {
      auto* rect = reinterpret_cast<Platform::Rect*>(lParam);
      if (rect) *rect = KeepAspectRatio(*rect, wParam, windowAspectRatio);
      return 0;
    }
    case Platform::WM_DROPFILES:
      HandleDroppedFiles(wParam);
      return 0;
    default:
      return Platform::DefWindowProc(hwnd, message, wParam, lParam);
  }
}
