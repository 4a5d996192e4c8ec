#pragma once
#include <vector>

#include "gamefiles/characters/cooldowndisplay.h"
#include "system/mathutils.h"
#include "objects/component.h"
#include "objects/sceneindices.h"

class GameObject;
class Mask;
class PartialCircleRenderer;
class Prefab;
class Renderer;
class Texture;

// The level HUD: at init it builds the charge row, the two-sided health bar and the form and
// mode icons with their cooldown circles as its children; the Player and the Mask report their
// cooldowns through the two setters. In scene 6 it starts invisible and fades in once the mask's
// offence mode is enabled.
class UserInterface : public Component, public CooldownDisplay {
 public:
  static constexpr const char* TypeName = "class UserInterface";
  static constexpr int kFadeInScene = kForestScene;
  static constexpr float kCoverMargin = 0.027f;

  vec2 spareVec2_{0.0f, 0.0f};
  bool enableChargeUI_ = false;
  Prefab* chargeUIPrefab_ = nullptr;
  bool enableHpBar_ = false;
  Texture* sideCoverTexture_ = nullptr;
  Texture* barFrameTexture_ = nullptr;
  Texture* hpBarTexture_ = nullptr;
  bool enablePlayerIcon_ = false;
  GameObject* playerIconObject_ = nullptr;
  bool playerSparkShown_ = false;
  Texture* playerTextures_[4] = {};
  bool enableMaskIcon_ = false;
  GameObject* maskIconObject_ = nullptr;
  bool maskSparkShown_ = false;
  Texture* maskTextures_[3] = {};
  Prefab* cooldownUIPrefab_ = nullptr;
  PartialCircleRenderer* playerCooldownCircle_ = nullptr;
  PartialCircleRenderer* maskCooldownCircle_ = nullptr;
  Mask* maskComponent_ = nullptr;
  std::vector<Renderer*> fadeRenderers_;
  bool fadeInDone_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // fill: the remaining part of the running cooldown, 1 at its start, 0 when ready.
  void SetPlayerCooldown(float fill) override;
  void SetMaskCooldown(float fill) override;

 private:
  GameObject* AddChildSprite(const char* name, Texture* texture, vec2 localScale, vec2 localPosition);
  void BuildChargeRow(std::vector<int>& slots);
  void BuildHealthBar();
  PartialCircleRenderer* AddCooldownCircle(GameObject* icon);
  void ReportCooldown(float fill, GameObject* icon, PartialCircleRenderer* circle, bool& sparkShown);
};
