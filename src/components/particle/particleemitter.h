#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "components/particle/particlewave.h"
#include "objects/component.h"

class Prefab;
class Shader;
class Texture;
class Transform;

// GL objects and this frame's arrays of one drawing pass.
struct ParticleRenderInfo {
  uint32_t vertexArrayID = 0;
  uint32_t vertexBufferID = 0;
  uint32_t indexBufferID = 0;
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  Shader* shader = nullptr;    // owned by RenderManager
  Texture* texture = nullptr;  // owned by RenderManager; none (read from "None") draws the default
  // Sizes the GL buffers have now; a frame holding more grows them.
  size_t vertexBufferBytes = 0;
  size_t indexBufferBytes = 0;
};

// The engine's particle system as a component: waves around its object (Homing, Circle) or a
// trail behind it (Trail), drawn through two dynamic buffers of its own.
class ParticleEmitter : public Component, public ParticleSystem {
 public:
  static constexpr const char* TypeName = "class ParticleEmitter";

  Prefab* particlePrefab = nullptr;  // stored only
  Transform* target = nullptr;       // not owned, resolved from targetName
  std::string targetName;
  ParticleRenderInfo renderInfo_;
  ParticleRenderInfo trailRenderInfo_;

  ParticleEmitter() = default;
  ~ParticleEmitter() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnAttach() override;
  void Update() override;
  void EditorInit() override;
  void EditorUpdate() override;
  void Render() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void OnInspectorChanged() override;

  void CreateBuffers();
  void RenderTrails();

 protected:
  ParticleEmitter(const ParticleEmitter&) = default;

 private:
  void ResolveTarget();
  void FreeBuffers();
  void LeaveRenderLayer();

  // The layer the emitter was filed in; it leaves that one, whatever its owner's layer is later.
  bool filed_ = false;
  int32_t filedLayerID_ = 0;
  // Uploads a pass's arrays, growing its buffers when they are too small.
  static void Upload(ParticleRenderInfo& info);
  // The texture an emitter draws with: its own, or the default texture for none.
  static Texture* ShownTexture(const ParticleRenderInfo& info);
};
