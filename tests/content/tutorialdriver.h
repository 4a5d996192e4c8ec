#pragma once
// Plays the tutorial as a player reading its prompts would: each frame it looks at the prompt
// shown and makes that move with pushed keys, pointer moves, clicks and the wheel.

namespace tutorialdriver {

// Call every frame while the tutorial is loaded. Release forgets what it held (the next run
// starts with every key up).
void Step();
void Release();

}  // namespace tutorialdriver
