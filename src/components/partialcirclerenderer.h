#pragma once
#include <cstdint>
#include <vector>

#include "components/renderer.h"

class Shader;

// A textured disc drawn as a triangle fan from the top, counter-clockwise, filled to a fraction.
// It owns its GL objects (every copy has its own) and ignores its material and visible flag.
class PartialCircleRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class PartialCircleRenderer";

  PartialCircleRenderer();
  PartialCircleRenderer(const PartialCircleRenderer& source);

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor& visitor) override;
  ~PartialCircleRenderer() override;
  Component* Clone() override;
  void Reset() override;
  void Render() override;
  void DrawInspector() override;

  // Rebuilds the fan's lists and uploads them.
  void RebuildMesh();
  // Indices drawn for the current fill.
  uint32_t DrawnIndexCount() const;

  std::vector<float> vertices_;
  std::vector<uint32_t> indices_;
  int32_t detailLevel_ = 20;
  vec2 maxUVs_{1.0f, 1.0f};
  float amountFilled_ = 0.0f;
  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  uint32_t ibo_ = 0;
  Shader* shader_ = nullptr;

 private:
  void CreateGLObjects();
  void BuildLists();
};
