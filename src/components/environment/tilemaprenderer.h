#pragma once
#include "components/renderer.h"

class TilemapRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class TilemapRenderer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
