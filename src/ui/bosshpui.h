#pragma once
#include "components/renderer.h"

class BossHPUI : public Renderer {
 public:
  static constexpr const char* TypeName = "class BossHPUI";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
