#pragma once

// The "go on" input of cutscenes and dialogue boxes: Shift (while the window has input focus) or
// the first pad's left trigger.
bool AdvancePressed();
bool AdvanceReleased();
bool AdvanceHeld();
