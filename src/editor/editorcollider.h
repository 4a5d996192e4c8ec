/*
 * A rectangle collider with its own type, so GetComponent can ask for it.
 */
#pragma once
#include "physics/rectcollider.h"

class EditorCollider : public RectCollider {
 public:
  static constexpr const char* TypeName = "class EditorCollider";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
