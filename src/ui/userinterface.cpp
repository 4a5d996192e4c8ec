/*
 * Builds the in-level HUD out of child objects: the charge row, the health bar with its two
 * covers, and the player and mask icons with their cooldown circles. OnInit reads the settings
 * loaded through Fields, wires the pieces to values owned by the player and the mask, and hands
 * both a pointer to this HUD. Sprites made here are also gathered in fadeRenderers_, which Update
 * raises from transparent to opaque in the one scene that fades in. The cooldown setters share
 * fadeInDone_ with that fade, so the two do not fight over an icon's alpha.
 */
#include "ui/userinterface.h"

#include <imgui.h>

#include <algorithm>

#include "components/animator.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "graphics/renderlayer.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "ui/chargeui.h"
#include "ui/hpui.h"
#include "ui/hudsources.h"
#include "ui/maskiconui.h"
#include "ui/playericonui.h"

namespace {

constexpr float kIconAlphaCooling = 0.4f;
// Added once per Update, so a fade from 0 to 1 takes about 100 updates.
constexpr float kFadeInStep = 0.01f;

GameObject* FindInScene(const char* name) {
  if (!currentScene || !currentScene->root) return nullptr;
  Transform* found = currentScene->root->transform.FindByName(name);
  return found ? found->owner : nullptr;
}

// The prefab's name beside its label; prefab references are set in the scene text.
void ShowPrefabField(const char* label, const Prefab* prefab) {
  if (inspectorIdSuffix.empty()) return;
  ImGui::Text("%s", label);
  ImGui::SameLine();
  ImGui::Text("%s", prefab ? prefab->name.c_str() : "None(Prefab)");
}

}  // namespace

std::string UserInterface::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool UserInterface::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

// The prefabs are shown by name only (DrawInspector); the side cover and the bar frame are set in
// the file alone.
void UserInterface::Fields(FieldVisitor& v) {
  v.Field("Spare", spareVec2_, {.inspected = false});
  v.Field("Enable Charge UI", enableChargeUI_);
  v.Field("Charge UI Prefab", chargeUIPrefab_, {.inspected = false});
  v.Field("Enable Hp Bar", enableHpBar_);
  v.Field("Side Cover Texture", sideCoverTexture_, {.inspected = false});
  v.Field("Hp Bar Texture", hpBarTexture_, {.shownWhen = &enableHpBar_});
  v.Field("Bar Frame Texture", barFrameTexture_, {.inspected = false});
  v.Field("Enable Player Icon", enablePlayerIcon_);
  v.Field("Base Player Texture", playerTextures_[0], {.shownWhen = &enablePlayerIcon_});
  v.Field("Offence Player Texture", playerTextures_[1], {.shownWhen = &enablePlayerIcon_});
  v.Field("Utility Player Texture", playerTextures_[2], {.shownWhen = &enablePlayerIcon_});
  v.Field("Defence Player Texture", playerTextures_[3], {.shownWhen = &enablePlayerIcon_});
  v.Field("Enable Mask Icon", enableMaskIcon_);
  v.Field("Offence Mask Texture", maskTextures_[0], {.shownWhen = &enableMaskIcon_});
  v.Field("Utility Mask Texture", maskTextures_[1], {.shownWhen = &enableMaskIcon_});
  v.Field("Defence Mask Texture", maskTextures_[2], {.shownWhen = &enableMaskIcon_});
  v.Field("Cooldown UI prefab", cooldownUIPrefab_, {.inspected = false});
}

Component* UserInterface::Clone() { return new UserInterface(*this); }

void UserInterface::Reset() {
  cooldownUIPrefab_ = nullptr;
  playerCooldownCircle_ = nullptr;
  maskCooldownCircle_ = nullptr;
}

namespace {
// A piece made from a prefab draws in the HUD's layer too, whatever layer the prefab was made in:
// out of the layer it was filed in, then filed again in hierarchy order.
void TakeLayer(GameObject* object, int32_t layer) {
  std::vector<GameObject*> pending{object};
  while (!pending.empty()) {
    GameObject* top = pending.back();
    pending.pop_back();
    // Removal has to use the layer the object was filed under, so it comes before the next line
    // overwrites registeredLayerID.
    if (top->renderer) RenderManager::RemoveObjectFromLayer(top, top->registeredLayerID);
    top->layerID = top->registeredLayerID = layer;
    for (Transform* child : top->transform.children)
      if (child && child->owner) pending.push_back(child->owner);
  }
  // Runs once the whole subtree carries the new layer, so that no piece is filed under its old
  // one.
  RenderManager::SyncLayerOrder(object);
}
}  // namespace

// Scale and position are relative to the HUD object, which OnInit stretches to 600 by 60. An
// icon's local scale of 0.172 by 1.719 therefore comes out nearly square, about 103 by 103.
GameObject* UserInterface::AddChildSprite(const char* name, Texture* texture, vec2 localScale, vec2 localPosition) {
  GameObject* child = new GameObject(name, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
  owner->transform.AddChild(child);
  // In the HUD's own layer: the fill and icons draw with their frame, above the level and under
  // whatever the scene layers above the HUD (the cinematic bars, the level fade).
  child->layerID = owner->layerID;
  // Joining fadeRenderers_ is what makes a sprite take part in the opening fade; one left out
  // would be visible from the start.
  if (Renderer* renderer = child->AddComponent<Renderer>(texture)) fadeRenderers_.push_back(renderer);
  child->transform.SetLocalScale(localScale);
  child->transform.SetLocalPosition(localPosition);
  return child;
}

void UserInterface::BuildChargeRow(std::vector<int>& slots) {
  if (!chargeUIPrefab_ || !chargeUIPrefab_->root) return;
  const size_t count = slots.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* icon = GameObject::Instantiate(chargeUIPrefab_->root);
    owner->transform.AddChild(icon);
    TakeLayer(icon, owner->layerID);
    ChargeUI* charge = icon->GetComponent<ChargeUI>();
    if (!charge) continue;  // a charge prefab needs a ChargeUI on its root
    // The icon keeps a pointer into the caller's vector, so that vector must not grow, shrink or
    // be freed while the icon still reads its slot.
    charge->slot_ = &slots[i];
    charge->shownState_ = slots[i];
    charge->index_ = static_cast<int>(i);
    charge->renderer_ = icon->GetComponent<Renderer>();
    Transform* firstChild = icon->transform.children.empty() ? nullptr : icon->transform.children[0];
    // A prefab without children leaves the animator null; otherwise the first child is looked up
    // for one and starts out hidden.
    charge->childAnimator_ = firstChild && firstChild->owner ? firstChild->owner->GetComponent<Animator>() : nullptr;
    if (firstChild && firstChild->owner) firstChild->owner->SetActive(false, true);
    const float d = charge->iconDistance_;
    // Spreads the row evenly around its middle: three slots get offsets -1, 0 and 1, four get
    // -1.5, -0.5, 0.5 and 1.5, each then multiplied by the icon distance.
    const float offset = static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f;
    icon->transform.SetPosition(offset * d, transform->globalPosition.y + d);
  }
}

void UserInterface::BuildHealthBar() {
  // A Renderer already on the HUD object is kept as it is: it gets no frame texture here and does
  // not join the fade list.
  if (owner->GetComponent<Renderer>() == nullptr) {
    if (Renderer* frame = owner->AddComponent<Renderer>(barFrameTexture_)) fadeRenderers_.push_back(frame);
  }
  AddChildSprite("HpBar", hpBarTexture_, {1.0f, 1.0f}, {0.0f, 0.0f});
  // Paired by index with the names below: side 1 is the mask's cover and side 0 the player's. Both
  // start with zero width, so they hide nothing of the bar at first.
  const int sides[] = {1, 0};
  const char* names[] = {"MaskSideCover", "PlayerSideCover"};
  for (int i = 0; i < 2; ++i) {
    GameObject* cover = AddChildSprite(names[i], sideCoverTexture_, {0.0f, 0.57f}, {0.0f, 0.0f});
    HpUI* hp = cover->AddComponent<HpUI>();
    hp->Setup(sides[i]);
    hp->margin_ = kCoverMargin;
    // The mask's hits come off the same pool as the body's: its share of the loss is drawn in the
    // mask's cold glow (the cover's near-black lifted to a dark teal), so a bar that shrinks while
    // the body stands unhurt shows whose hits they were.
    if (sides[i] == 1 && cover->renderer) cover->renderer->colour_ = vec4{2.2f, 5.6f, 4.2f, 1.0f};
  }
}

// Returns null when the prefab is unset or its root has no PartialCircleRenderer; ReportCooldown
// accepts that and still handles the icon.
PartialCircleRenderer* UserInterface::AddCooldownCircle(GameObject* icon) {
  if (!cooldownUIPrefab_ || !cooldownUIPrefab_->root) return nullptr;
  GameObject* circle = GameObject::Instantiate(cooldownUIPrefab_->root);
  icon->transform.AddChild(circle);
  TakeLayer(circle, owner->layerID);
  circle->transform.SetLocalPosition(0.0f, 0.0f);
  return circle->GetComponent<PartialCircleRenderer>();
}

void UserInterface::OnInit() {
  if (!owner || !transform) return;
  // Pointers from an earlier init must go before the pieces below add theirs.
  fadeRenderers_.clear();
  transform->SetScale(600.0f, 60.0f);
  GameObject* playerObject = GameObject::Find("Player");
  GameObject* maskObject = GameObject::Find("Mask");
  // The mask's part sits inside this check too, so without an object named Player neither half of
  // the HUD is built.
  if (playerObject) {
    if (Player* player = playerObject->GetComponent<Player>()) {
      GiveHud(player, this);
      const PlayerHudSource body = HudSourceOf(player);
      if (enableChargeUI_ && body.charges) BuildChargeRow(*body.charges);
      if (enableHpBar_) BuildHealthBar();
      if (enablePlayerIcon_) {
        // Counts as already played, so a first report of 0, with no cooldown behind it, does not
        // set off the spark.
        playerSparkShown_ = true;
        playerIconObject_ = AddChildSprite("PlayerIconUI", playerTextures_[0], {0.172f, 1.719f}, {0.626f, 0.0f});
        if (PlayerIconUI* icon = playerIconObject_->AddComponent<PlayerIconUI>()) {
          icon->renderer_ = playerIconObject_->renderer;
          // The new component's own textures are all null, so the HUD's set is copied in; the
          // order must match the form numbers, which index it.
          std::copy(std::begin(playerTextures_), std::end(playerTextures_), icon->textures_);
          icon->watchedForm_ = body.form;
          // The sprite was created with texture 0 whatever the form is, and recording the form as
          // shown means the icon changes its picture at the next change of form.
          if (body.form) icon->shownForm_ = *body.form;
        }
        playerCooldownCircle_ = AddCooldownCircle(playerIconObject_);
      }
    }
    // Needs the Mask component but not the Player one: the mask's icon is still built when the
    // player object lacks its component.
    if (Mask* mask = maskObject ? maskObject->GetComponent<Mask>() : nullptr) {
      maskComponent_ = mask;
      GiveHud(mask, this);
      if (enableMaskIcon_) {
        maskSparkShown_ = true;
        maskIconObject_ = AddChildSprite("MaskIconUI", maskTextures_[0], {0.172f, 1.719f}, {-0.65f, 0.087f});
        if (MaskIconUI* icon = maskIconObject_->AddComponent<MaskIconUI>()) {
          icon->renderer_ = maskIconObject_->renderer;
          std::copy(std::begin(maskTextures_), std::end(maskTextures_), icon->textures_);
          icon->watchedMode_ = HudSourceOf(mask).mode;
          if (icon->watchedMode_) icon->shownMode_ = *icon->watchedMode_;
        }
        maskCooldownCircle_ = AddCooldownCircle(maskIconObject_);
      }
    }
  }
  // In other scenes the sprites keep their alpha, Update returns at once and ReportCooldown may
  // dim the icons from the first report.
  if (currentSceneIndex != kFadeInScene) {
    fadeInDone_ = true;
    return;
  }
  // These bars belong to the scene and were not made above, so they are added by hand to fade
  // together with the HUD.
  if (GameObject* bar = FindInScene("Health Bar")) {
    for (const char* name : {"Outer Bar", "Inner Bar"}) {
      Transform* part = bar->transform.FindByName(name);
      if (part && part->owner && part->owner->renderer) fadeRenderers_.push_back(part->owner->renderer);
    }
  }
  // Comes after all the additions, so that everything in the list starts the fade from the same
  // alpha.
  for (Renderer* renderer : fadeRenderers_) renderer->SetAlpha(0.0f);
  fadeInDone_ = false;
}

// The list only borrows its renderers, which belong to their objects; clearing it leaves no
// pointers behind to be used after those are gone.
void UserInterface::OnFree() { fadeRenderers_.clear(); }

void UserInterface::Update() {
  if (fadeInDone_ || !maskComponent_) return;
  const MaskHudSource face = HudSourceOf(maskComponent_);
  // A missing flag counts as offence being enabled, which lets the fade run.
  const bool offenceDisabled = face.disableOffence && *face.disableOffence;
  for (Renderer* renderer : fadeRenderers_) {
    // Holds everything at 0 while offence is disabled, so the fade begins from nothing once the
    // flag clears.
    if (offenceDisabled) {
      renderer->SetAlpha(0.0f);
      continue;
    }
    float alpha = renderer->GetColour().w + kFadeInStep;
    // The renderers rise in step, and the loop carries on after the flag is set, so the rest reach
    // 1 in this same pass. An alpha of 0.995 would become 1.005 and be cut to 1.
    if (alpha > 1.0f) {
      alpha = 1.0f;
      fadeInDone_ = true;
    }
    renderer->SetAlpha(alpha);
  }
}

// A fill above 0 means still cooling, and 0 means ready. The spark plays once per cooldown:
// reports of 0.5, 0.1, 0 and 0 set it off at the first 0 alone, because sparkShown stays true
// until a fill above 0 clears it.
void UserInterface::ReportCooldown(float fill, GameObject* icon, PartialCircleRenderer* circle, bool& sparkShown) {
  if (circle) circle->amountFilled_ = fill;
  if (!icon || !icon->renderer) return;
  if (fill > 0.0f) {
    // Until the opening fade is over, Update owns the alpha; writing it here would make the icon
    // jump ahead of the other pieces.
    if (fadeInDone_) icon->renderer->SetAlpha(kIconAlphaCooling);
    sparkShown = false;
    return;
  }
  if (fadeInDone_) icon->renderer->SetAlpha(1.0f);
  if (!sparkShown) {
    PlayHudSpark(&icon->transform);
    sparkShown = true;
  }
}

void UserInterface::SetPlayerCooldown(float fill) {
  ReportCooldown(fill, playerIconObject_, playerCooldownCircle_, playerSparkShown_);
}

void UserInterface::SetMaskCooldown(float fill) {
  ReportCooldown(fill, maskIconObject_, maskCooldownCircle_, maskSparkShown_);
}

void UserInterface::DrawInspector() {
  // The rows are drawn in two groups so that the charge prefab's name can stand right under its
  // switch. The names must match the labels in Fields.
  bool changed = InspectFieldRowsOf(*this, {"Enable Charge UI"});
  if (enableChargeUI_) ShowPrefabField("Charge UI Prefab", chargeUIPrefab_);
  // The compound assignment still makes the call when changed is already true, so an edit in the
  // first group does not make the second vanish for a frame.
  changed |= InspectFieldRowsOf(*this, {"Enable Hp Bar", "Hp Bar Texture", "Enable Player Icon", "Base Player Texture",
                                        "Offence Player Texture", "Utility Player Texture", "Defence Player Texture",
                                        "Enable Mask Icon", "Offence Mask Texture", "Utility Mask Texture",
                                        "Defence Mask Texture"});
  ShowPrefabField("Cooldown UI prefab", cooldownUIPrefab_);
  if (changed) OnInspectorChanged();
}
