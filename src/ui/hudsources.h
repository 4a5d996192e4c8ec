#pragma once
#include <vector>

class CooldownDisplay;
class Mask;
class Player;
class Transform;

// The fields of the body and the mask that the HUD watches, and the calls it makes on them, in
// one place: the HUD pieces hold these pointers and never reach into the characters themselves.
struct PlayerHudSource {
  int* form = nullptr;                // PlayerForm
  std::vector<int>* charges = nullptr;  // ChargeSlotState per slot
  float* maxHp = nullptr;             // "Max Hp" of the shared pool
  float* damageTaken = nullptr;       // the body's share of the damage
};

struct MaskHudSource {
  int* mode = nullptr;            // MaskMode
  float* damage = nullptr;        // the mask's share of the damage
  bool* disableOffence = nullptr;  // "Disable Offence"
};

PlayerHudSource HudSourceOf(Player* player);
MaskHudSource HudSourceOf(Mask* mask);
// Hands the character the HUD whose cooldown setters it calls.
void GiveHud(Player* player, CooldownDisplay* hud);
void GiveHud(Mask* mask, CooldownDisplay* hud);
// "SparkEffect" following the icon.
void PlayHudSpark(Transform* icon);
