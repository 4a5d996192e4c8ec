/*
 * Declares a LockedArea variant with its own type name, saving, loading and cloning.
 */
#pragma once
#include "components/lockedarea.h"

class TriggeredArea : public LockedArea {
 public:
  static constexpr const char* TypeName = "class TriggeredArea";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
