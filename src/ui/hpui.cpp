/*
 * Sizes and places one cover of the health bar from the damage taken out of the shared pool. Setup
 * or OnInit looks up the mask and the player by object name; Update then reads their damage
 * through HudSourceOf, turns it into a width and an x with HpCoverShape and writes both to the
 * transform.
 */
#include "ui/hpui.h"

#include <algorithm>

#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "system/errorlog.h"

namespace {
constexpr const char* kSource = "gamefiles\\hpui";

template <class T>
T* ComponentOfObject(const char* name) {
  GameObject* object = GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

// Damage 30 after 20 on a pool of 100 with margin 0.1: usable is 0.8, start 0.16 and end 0.4, so
// width is 0.24 and x, the cover's centre, is 0.5 - 0.1 - 0.16 - 0.12 = 0.12.
void HpCoverShape(float damageBefore, float damage, float maxHp, float margin, float& width, float& x) {
  const float usable = 1.0f - 2.0f * margin;
  // A pool of 0 would divide by zero; such a bar shows no cover.
  const float start = maxHp > 0.0f ? std::clamp(damageBefore / maxHp, 0.0f, 1.0f) * usable : 0.0f;
  const float end = maxHp > 0.0f ? std::clamp((damageBefore + damage) / maxHp, 0.0f, 1.0f) * usable : 0.0f;
  // Negative damage would put end before start; the width then stays 0.
  width = std::max(0.0f, end - start);
  x = 0.5f - margin - start - 0.5f * width;
}

std::string HpUI::Serialize() { return std::string(TypeName) + "\n"; }

bool HpUI::Deserialize(std::istream&) { return true; }

Component* HpUI::Clone() { return new HpUI(*this); }

void HpUI::FindCharacters(unsigned maskLine, unsigned playerLine) {
  mask_ = ComponentOfObject<Mask>("Mask");
  LogCriticalError(mask_ != nullptr, "No mask was found for user interface", "mask_", kSource, maskLine);
  player_ = ComponentOfObject<Player>("Player");
  LogCriticalError(player_ != nullptr, "No player was found for user interface", "player_", kSource, playerLine);
}

void HpUI::Setup(int side) {
  side_ = side;
  FindCharacters(__LINE__, __LINE__);
}

void HpUI::OnInit() { FindCharacters(50, 56); }

void HpUI::Update() {
  if (!player_ || !transform) return;
  const PlayerHudSource body = HudSourceOf(player_);
  if (!body.maxHp) return;
  const float bodyDamage = body.damageTaken ? *body.damageTaken : 0.0f;
  float damage = bodyDamage;
  float damageBefore = 0.0f;
  if (side_ == 1) {
    // Without a mask the source is empty and its damage counts as 0.
    const MaskHudSource face = HudSourceOf(mask_);
    damage = face.damage ? *face.damage : 0.0f;
    damageBefore = bodyDamage;
  }
  float width = 0.0f;
  float x = 0.0f;
  HpCoverShape(damageBefore, damage, *body.maxHp, margin_, width, x);
  transform->SetLocalScale(width, transform->localScale.y);
  transform->SetLocalPosition(x, transform->localPosition.y);
}
