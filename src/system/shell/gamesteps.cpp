/*
 * Input is read anew before each step, and the wheel delta is zeroed after it so one turn is not
 * applied twice.
 */
#include "system/shell/gamesteps.h"

#include "editor/debugdraw/debughotkeys.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"
#include "system/window.h"

void RunGameSteps(void (*fixedUpdate)()) {
  for (int32_t step = 0; step < stepCount; ++step) {
    Input::Update();
    Input::UpdateControllers();
    fixedUpdate();
    HandleColliderHotKey();
    HandleDebugHotKeys();
    mouseWheelDelta = 0;
  }
}
