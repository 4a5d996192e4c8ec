#pragma once
#include <string>

// Rows of sprites in four layers, every tenth with four children, as a level's scenery is built.
// Spread over a wide area (most outside the view), or packed into the view so that all draw.
std::string GeneratedSceneText(int objects, bool inView = false);

// The program's own start-up (window, GL context, resource caches) in a private Documents folder,
// so that scenes import and draw with their materials and textures as in the game. False without
// a display.
bool StartProgramOnce();
