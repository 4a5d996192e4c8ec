#pragma once
#include "components/renderer.h"

class FontRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class FontRenderer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
