/*
 * A component that adds no data, only its own saving, loading and cloning.
 */
#pragma once
#include "objects/component.h"

class DragTestComponent : public Component {
 public:
  static constexpr const char* TypeName = "class DragTestComponent";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
