/*
 * Declares a component whose Update advances offset_ and writes it to the renderer as the U
 * offset.
 */
#pragma once
#include "objects/component.h"

class Renderer;

// Slides its texture sideways forever.
class BackgroundScroller : public Component {
 public:
  static constexpr const char* TypeName = "class BackgroundScroller";

  float speed_ = 1.0f;  // UV units per second
  // Cleared by Clone and looked up again by Update while null.
  Renderer* renderer_ = nullptr;
  // Wraps past 1 by subtracting 1, so 1.02 becomes 0.02.
  float offset_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Fields(FieldVisitor& visitor) override;
  void Update() override;
};
