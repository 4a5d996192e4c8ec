#pragma once
#include "objects/component.h"

class Renderer;

// Shows its sprite only above a height (the ground line of a petal column).
class DisplayAtHeightComponent : public Component {
 public:
  static constexpr const char* TypeName = "class DisplayAtHeightComponent";

  float height_ = 0.0f;
  Renderer* renderer_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
};
