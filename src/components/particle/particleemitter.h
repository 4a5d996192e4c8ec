#pragma once
#include "objects/component.h"

class ParticleEmitter : public Component {
 public:
  static constexpr const char* TypeName = "class ParticleEmitter";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
