#pragma once

// Places in the scene list (Resource Files\Config\SceneConfig.ini) that the game's rules name:
// the menus are reached by index, some scenes cannot be paused, and a few rules hold in one
// level only. Reordering the list means changing these with it.
constexpr int kOpeningScene = 0;
constexpr int kTitleMenuScene = 1;
constexpr int kLevelSelectScene = 2;
constexpr int kIntroScene = 3;  // the first scene the cursor treats as a level
constexpr int kForestGateScene = 5;
constexpr int kForestScene = 6;  // the HUD fades in here; a restart here respawns from the start
constexpr int kThornGateScene = 11;
constexpr int kBeforeTheBossScene = 12;
