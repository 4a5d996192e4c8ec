#pragma once

// Ctrl and Shift both held: the chord of every debug key.
bool CtrlShiftHeld();

// Ctrl+Shift+F9 (performance lines) and Ctrl+Shift+F6 (object info); the level and the launcher
// menu call it every step.
void HandleDebugHotKeys();
// Ctrl+Shift+F8 flips collider drawing.
void HandleColliderHotKey();
