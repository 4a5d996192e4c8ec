#pragma once
#include "objects/component.h"

class Renderer;
class Texture;

// The HUD icon of the mask's mode: switches its texture when the watched mode changes.
class MaskIconUI : public Component {
 public:
  static constexpr const char* TypeName = "class MaskIconUI";
  static constexpr int kModeCount = 3;

  int* watchedMode_ = nullptr;
  int shownMode_ = 0;
  Renderer* renderer_ = nullptr;
  Texture* textures_[kModeCount] = {};

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;
};
