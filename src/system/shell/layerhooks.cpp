/*
 * Connects lower layers to upper ones through two installer calls and two function pointers.
 */
#include "system/shell/layerhooks.h"

#include "components/componenthooks.h"
#include "editor/editorwindow.h"
#include "gamefiles/gamehooks.h"
#include "system/shell/windowproc.h"
#include "system/window.h"

void InstallLayerHooks() {
  InstallComponentHooks();
  InstallGameHooks();
  windowProcedure = WindowProc;
  windowSized = ResizeEditorWindows;
}
