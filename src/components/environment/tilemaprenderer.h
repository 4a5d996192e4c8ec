#pragma once
#include "components/renderer.h"

// Draws the scene's tilemap from the render layer its object sits in. Its renderer fields are
// not used; only the class line is stored.
class TilemapRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class TilemapRenderer";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor&) override {}  // its block is written by hand, not Renderer's list
  Component* Clone() override;
  void Render() override;
};
