#include "ui/hudsources.h"

#include "gamefiles/mask.h"
#include "gamefiles/player.h"

// The body's form, charge slots and mask fields arrive with the characters module; until then
// the HUD watches the shared pool only and its icons and charge row stay as built.
PlayerHudSource HudSourceOf(Player* player) {
  PlayerHudSource source;
  if (!player) return source;
  source.maxHp = &player->maxHp_;
  source.damageTaken = &player->damageTaken_;
  return source;
}

MaskHudSource HudSourceOf(Mask*) { return {}; }

void GiveHud(Player*, UserInterface*) {}

void GiveHud(Mask*, UserInterface*) {}

void PlayHudSpark(Transform*) {}
