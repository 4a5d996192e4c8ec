/*
 * Turns a player or mask pointer into pointers to its live fields, and stores the HUD in the
 * characters. A null character gives an empty source or no store, and the field pointers are valid
 * only while the character lives.
 */
#include "ui/hudsources.h"

#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"

PlayerHudSource HudSourceOf(Player* player) {
  if (!player) return {};
  return {&player->currentForm_, &player->charges_, &player->maxHp_, &player->damageTaken_};
}

MaskHudSource HudSourceOf(Mask* mask) {
  if (!mask) return {};
  return {&mask->mode_, &mask->maskDamage_, &mask->disableOffence_};
}

void GiveHud(Player* player, CooldownDisplay* hud) {
  if (player) player->userInterface_ = hud;
}

void GiveHud(Mask* mask, CooldownDisplay* hud) {
  if (mask) mask->userInterface_ = hud;
}

void PlayHudSpark(Transform* icon) { VfxPlayerManager::PlayOn("SparkEffect", icon, 0); }
