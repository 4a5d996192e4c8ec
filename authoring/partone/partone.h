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
inline const char* Walker =  // forward striker
    "Characters/brute.dds";
inline const char* Spire =  // upward striker
    "Characters/spire.dds";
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
inline const char* ButtonNormal = "UI/button_normal.dds";
inline const char* ButtonHover = "UI/button_hover.dds";
inline const char* Panel = "UI/panel_large.dds";
inline const char* SmallPanel = "UI/panel_small.dds";
inline const char* PadKeys = "UI/howto_pad.dds";
inline const char* ChargeGlow = "UI/chargeGlow.dds";
inline const char* DialogueBox = "UI/dialogueBox.dds";
inline const char* HudFrame = "UI/hudFrame.dds";
inline const char* HudBar = "UI/hudFill.dds";
inline const char* HudCover = "UI/hudCover.dds";
inline const char* Charges = "UI/charge_empty.dds";
inline const char* FormIcons = "UI/icon_form_base.dds";
inline const char* ModeIcons = "UI/icon_mask_offence.dds";
inline const char* Keys = "UI/howto_body.dds";
inline const char* Logo = "UI/logo.dds";
inline const char* Black = "UI/cinematicBar.dds";
inline const char* White = "UI/hudCover.dds";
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
