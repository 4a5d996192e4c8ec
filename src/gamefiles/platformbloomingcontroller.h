/*
 * Declares a component with no state or per-step work, only saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class PlatformBloomingController : public Component {
 public:
  static constexpr const char* TypeName = "class PlatformBloomingController";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
