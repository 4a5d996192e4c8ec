#pragma once
#include "objects/component.h"

class Renderer;

// A one-way alpha fade of the object's renderer from its current alpha to outAlpha.
class Fade : public Component {
 public:
  static constexpr const char* TypeName = "class Fade";

  Renderer* renderer_ = nullptr;
  bool isFading_ = false;
  float outAlpha = 0.0f;
  float inAlpha = 0.0f;  // stored and shown only
  float speed = 0.0f;    // alpha per second, signed
  float currentAlpha_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnAttach() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;
};
