/*
 * Flips the debug display flags when a function key goes down while Ctrl and Shift are held and
 * the input has focus. The performance and object-info flags are also passed on to their parent
 * objects.
 */
#include "editor/debugdraw/debughotkeys.h"

#include "components/performancevisualizer.h"
#include "editor/debugdraw/gameobjectinfovisualizer.h"
#include "objects/gameobject.h"
#include "objects/traversal.h"
#include "platform/keyboard.h"
#include "system/input.h"

bool CtrlShiftHeld() {
  return Input::IsKeyHeld(Platform::kVkControl) && Input::IsKeyHeld(Platform::kVkShift);
}

void HandleDebugHotKeys() {
  if (!inputHasFocus || !CtrlShiftHeld()) return;
  if (Input::IsKeyPressed(Platform::VkFunctionKey(9))) {
    showPerformance = !showPerformance;
    if (performanceParent) performanceParent->SetActive(showPerformance, true);
  }
  if (Input::IsKeyPressed(Platform::VkFunctionKey(6))) {
    ShowObjectInfo = !ShowObjectInfo;
    // The flag flips even while there is no parent; Load applies it when it makes one.
    if (GOInfoParent) GOInfoParent->SetActive(ShowObjectInfo, true);
  }
}

void HandleColliderHotKey() {
  if (inputHasFocus && CtrlShiftHeld() && Input::IsKeyPressed(Platform::VkFunctionKey(8))) {
    showColliders = !showColliders;
  }
}
