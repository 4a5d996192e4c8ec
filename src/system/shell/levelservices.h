#pragma once
// What the level state uses of the game UI: the UI pass and its globals, the pause toggle, the
// menu pages and the win screen.
#include "ui/buttoncallbacks.h"
#include "ui/uipass.h"
