#pragma once
#include "objects/component.h"

class Renderer;
class Texture;

// The HUD icon of the body's form: switches its texture when the watched form changes.
class PlayerIconUI : public Component {
 public:
  static constexpr const char* TypeName = "class PlayerIconUI";
  static constexpr int kFormCount = 4;

  int* watchedForm_ = nullptr;
  int shownForm_ = 0;
  Renderer* renderer_ = nullptr;
  Texture* textures_[kFormCount] = {};

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;
};

// Shared by the two icons: a new watched value is stored, and shown when it names a texture.
void FollowWatchedValue(const int* watched, int& shown, Renderer* renderer, Texture* const* textures, int count);
