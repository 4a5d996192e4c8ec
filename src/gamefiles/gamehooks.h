#pragma once

// What the game installs in the layers below it at start: the component table that creation by
// name asks (every class is known only here) and the win screen the last scene's switch shows;
// and what the characters ask of the game's rooms above them (characterhooks.h).
void InstallGameHooks();
