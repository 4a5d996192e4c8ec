#pragma once
#include "components/renderer.h"
#include "system/mathutils.h"

class LineCollider;

// A test tool for line collisions: a segment from a fixed start to the mouse cursor, kept on the
// object's LineCollider and drawn in red. T moves the start to where the end was.
class DebugLineHandler : public Renderer {
 public:
  static constexpr const char* TypeName = "class DebugLineHandler";

  vec2 lineStart;
  vec2 lineEnd;
  LineCollider* lineCollider = nullptr;  // not owned

  DebugLineHandler() = default;
  ~DebugLineHandler() override = default;

  // Only the class line is stored; a loaded handler starts from the defaults.
  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor&) override {}  // its block is written by hand, not Renderer's list
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Render() override;

 protected:
  DebugLineHandler(const DebugLineHandler&) = default;
};
