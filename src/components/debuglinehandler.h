#pragma once
#include "components/renderer.h"

class DebugLineHandler : public Renderer {
 public:
  static constexpr const char* TypeName = "class DebugLineHandler";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
