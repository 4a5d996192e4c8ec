#pragma once

// Keeps one connection to the X server open while the tests run. Xvfb resets when its last
// client leaves, and a window opened during that reset fails: without a standing client, tests
// that open and close windows one after another fail now and then.
void HoldDisplayOpen();
void ReleaseDisplay();
