#pragma once

// The "go on" input of cutscenes and dialogue boxes: Shift (while the window has input focus) or
// the first pad's left trigger.
bool AdvancePressed();
bool AdvanceReleased();
bool AdvanceHeld();
// A cutscene page's "next": Space, Enter, a left click or the first pad's A (Shift's release still
// counts, and holding Shift skips the cutscene).
bool PageAdvancePressed();
