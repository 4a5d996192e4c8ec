#pragma once
#include <cstdint>
#include <string>

#include "system/mathutils.h"
#include "objects/component.h"

class FontRenderer;

// A caption: pushes its value, colour and size into the object's FontRenderer. Pages and
// dialogue boxes write value_ and pass it on themselves.
class Text : public Component {
 public:
  static constexpr const char* TypeName = "class Text";

  std::string value_;
  vec4 colour_{1.0f, 1.0f, 1.0f, 1.0f};
  uint32_t fontSize_ = 20;
  FontRenderer* fontRenderer_ = nullptr;

  Text() = default;
  ~Text() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnAttach() override;
  void Fields(FieldVisitor& visitor) override;
  void OnInspectorChanged() override;

  // Value, colour and scale into the font renderer and the object.
  void Apply();

 protected:
  Text(const Text&) = default;
};
