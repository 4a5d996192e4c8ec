#include "system/placeholderstates.h"

#include <GL/glew.h>

#include "platform/window.h"
#include "system/window.h"

namespace {

void DoNothing() {}

void PlaceholderLevelDraw() {
  if (!mainWindow || !Platform::IsWindow(mainWindow->hwnd)) return;
  glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT);
  Platform::SwapBuffers(mainWindow->hwnd);
}

}  // namespace

ProgramState PlaceholderMenuStateRecord() {
  return {DoNothing, DoNothing, DoNothing, DoNothing, DoNothing, DoNothing};
}

ProgramState PlaceholderLevelStateRecord() {
  return {DoNothing, DoNothing, DoNothing, PlaceholderLevelDraw, DoNothing, DoNothing};
}
