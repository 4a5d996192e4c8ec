#pragma once
#include <istream>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"

class Material;
class Texture;
class GameObject;

// Draws its object as one textured quad: the unit square of its material's mesh through the
// object's world matrix, tinted by a colour and shifted to a sprite cell by a UV offset.
class Renderer : public Component {
 public:
  static constexpr const char* TypeName = "class Renderer";

  // The render manager's default material and texture.
  Renderer();
  explicit Renderer(Texture* texture);
  Renderer(const Renderer& source);

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  ~Renderer() override;
  Component* Clone() override;
  void OnAttach() override;
  void Render() override;
  // The same picture as Render, handed to the sprite batch of the layer walk when the material's
  // shader can be batched (the walk flushes before anything else draws).
  void RenderBatched();
  // Its texture's opaque cells into the depth of what hides the layers before it
  // (graphics/occlusion.h), when drawing it covers them; false when nothing was written.
  bool RenderOpaqueDepth();
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  virtual void SetAlpha(float alpha);
  virtual vec4 GetColour();

  // The quad's box against the camera's culling rectangle; touching counts as in view.
  bool IsInView() const;
  // Reads a line and, when it is "class Renderer", the renderer's four values after it.
  bool DeserializeBase(std::istream& stream);
  // True when the material has what a draw needs; warns once per material otherwise.
  bool HasDrawableMaterial() const;

  bool visible_ = true;
  Material* material_ = nullptr;
  Texture* texture_ = nullptr;
  vec2 uvOffset_{0.0f, 0.0f};
  vec4 colour_{1.0f, 1.0f, 1.0f, 1.0f};
};

// Objects that got a renderer while the editor ran (editor objects excluded): click selection.
extern std::vector<GameObject*> PickableObjects;

// Installed by the editor: the picking collider that a renderer attached in the editor state
// gives its object (the material field is objects/inspectorwidgets.h's inspectMaterialField).
extern void (*addEditorPickingCollider)(GameObject* object);
