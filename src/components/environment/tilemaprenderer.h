#pragma once
#include "components/renderer.h"

// Draws the scene's tilemap from the render layer its object sits in. Its renderer fields are
// not used; only the class line is stored.
class TilemapRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class TilemapRenderer";

  TilemapRenderer();
  TilemapRenderer(const TilemapRenderer& source);
  ~TilemapRenderer() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor&) override {}  // its block is written by hand, not Renderer's list
  Component* Clone() override;
  void Render() override;

  // The layer walk's occluder pass (graphics/occlusion.h): when a tilemap renderer will draw in
  // this frame's walk, the tiles' opaque parts go into the depth buffer at its layer's depth, and
  // what the walk draws before the tiles is hidden under them. False when nothing was written.
  static bool DrawOccluderDepth();
};
