#pragma once
// Plays the tutorial as a player reading its prompts would: each frame it looks at the prompt
// shown and makes that move with pushed keys, pointer moves, clicks and the wheel.

#include <string>

#include "managers/tutorialmoves.h"

namespace tutorialdriver {

// The prompt's text while it is shown, else empty; whether it asks for `move`.
std::string ShownPrompt();
bool Shows(TutorialMove move);

// Call every frame while the tutorial is loaded. Release forgets what it held (the next run
// starts with every key up).
void Step();
void Release();

}  // namespace tutorialdriver
