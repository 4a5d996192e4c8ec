#pragma once
// The part-one author: shared prefabs (characters, enemies, level objects, bullets, effects, UI
// pieces, camera areas, scenery) and the scenes 0-6 built from them.
#include <string>
#include <vector>

#include "kit.h"

class GameObject;

namespace partone {

// Art sheet outputs below "Resource Files/Textures" (see art/*/sheets.txt).
namespace art {
inline const char* Player = "Characters/player.dds";
inline const char* Mask = "Characters/mask.dds";
inline const char* Walker = "Characters/enemyWalker.dds";
inline const char* Brute = "Characters/enemyBrute.dds";
inline const char* Friend = "Characters/friend.dds";
inline const char* Bullets = "Effects/bullets.dds";
inline const char* Effects = "Effects/effects.dds";
inline const char* Reticle = "Effects/reticle.dds";
inline const char* Shield = "Effects/shield.dds";
inline const char* Checkpoint = "World/checkpoint.dds";
inline const char* Switch = "World/contactSwitch.dds";
inline const char* LogDoor = "World/logDoor.dds";
inline const char* Platform = "World/movingPlatform.dds";
inline const char* Exit = "World/levelExit.dds";
inline const char* Spikes = "World/spikes.dds";
inline const char* ButtonNormal = "UI/button.dds";
inline const char* ButtonHover = "UI/button_hover.dds";
inline const char* Panel = "UI/panel.dds";
inline const char* DialogueBox = "UI/dialogue.dds";
inline const char* HudFrame = "UI/hud_frame.dds";
inline const char* HudBar = "UI/hud_bar.dds";
inline const char* HudCover = "UI/hud_cover.dds";
inline const char* Charges = "UI/charges.dds";
inline const char* FormIcons = "UI/form_icons.dds";
inline const char* ModeIcons = "UI/mode_icons.dds";
inline const char* Keys = "UI/controls.dds";
inline const char* Logo = "UI/logo.dds";
inline const char* Black = "UI/black.dds";
inline const char* White = "UI/white.dds";
inline const char* Leaf = "Ambient/leaf.dds";
}  // namespace art

// One sheet cell as its own texture path, for the single-picture users (buttons, icons).
std::string TexturePath(const char* output);

void BuildPrefabs();
void BuildScenes();

// A text object (Text with its FontRenderer); size is the text's font size.
GameObject* MakeText(const std::string& name, vec2 position, GameObject* parent, const std::string& value,
                     int size, vec4 colour = {1.0f, 0.96f, 0.86f, 1.0f}, int alignment = 1);

}  // namespace partone
