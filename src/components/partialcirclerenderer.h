#pragma once
#include "components/renderer.h"

class PartialCircleRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class PartialCircleRenderer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
