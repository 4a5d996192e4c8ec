#pragma once
#include "system/mathutils.h"
#include "ui/interactableui.h"

class Texture;

// A picture that takes part in the hit test (it covers elements below it) but reacts to nothing.
class Image : public InteractableUI {
 public:
  static constexpr const char* TypeName = "class Image";

  Texture* texture_ = nullptr;
  vec4 colour_{1.0f, 1.0f, 1.0f, 1.0f};

  Image() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Fields(FieldVisitor& visitor) override;
  void OnInspectorChanged() override;

 protected:
  Image(const Image&) = default;

 private:
  void PushToRenderer();
};
