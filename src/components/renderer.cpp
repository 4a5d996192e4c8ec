/*
 * Draws its owner as a textured quad, directly, through the sprite batch or as opaque depth, with
 * the same view, visibility and material checks for each. OnAttach files the owner for drawing
 * and, in the editor, for picking; the destructor takes it out again. Fields is the one list
 * behind saving, loading and the inspector, so a field added there reaches all three.
 */
#include "components/renderer.h"

#include <algorithm>
#include <iterator>

#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/mesh.h"
#include "graphics/renderlayer.h"
#include "graphics/renderlog.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "graphics/spritebatch.h"
#include "graphics/texture.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::vector<GameObject*> PickableObjects;
// Optional hook, null until something sets it; OnAttach checks it before calling.
void (*addEditorPickingCollider)(GameObject* object) = nullptr;

namespace {

// An ID with its top bit set reads as negative and marks a template, which is never filed for
// drawing or picking.
bool IsTemplate(const GameObject* object) { return int64_t(object->uID) < 0; }

}  // namespace

Renderer::Renderer()
    : material_(RenderManager::defaultMaterial), texture_(RenderManager::defaultTexture) {}

Renderer::Renderer(Texture* texture) : material_(RenderManager::defaultMaterial), texture_(texture) {}

Renderer::Renderer(const Renderer& source)
    : Component(source),
      visible_(source.visible_),
      material_(source.material_),
      texture_(source.texture_),
      uvOffset_(source.uvOffset_),
      colour_(source.colour_) {}

Component* Renderer::Clone() { return new Renderer(*this); }

// Renderer's own list, also as the base block of the renderers built on it.
std::string Renderer::Serialize() {
  // The qualified call bypasses virtual dispatch, so a derived renderer with its own Fields still
  // writes just this block here.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Renderer::Fields(v); });
}

bool Renderer::Deserialize(std::istream& stream) {
  return ReadFieldList(stream, [this](FieldVisitor& v) { Renderer::Fields(v); });
}

void Renderer::Fields(FieldVisitor& v) {
  v.Field("Material", material_);
  v.Field("Texture", texture_);
  v.Field("UV", uvOffset_);
  v.Field("Colour", colour_);
}

// Expects the type line that Serialize writes first, while Deserialize starts after it. On a
// mismatch that line has already been consumed from the stream.
bool Renderer::DeserializeBase(std::istream& stream) {
  std::string line;
  ReadValueLine(stream, line);
  if (line != TypeName) return false;
  return Renderer::Deserialize(stream);
}

void Renderer::OnAttach() {
  if (!owner) return;
  // Set before the template check, so a template's owner also knows its renderer.
  owner->renderer = this;
  if (IsTemplate(owner)) return;
  RenderManager::AddObject(owner);
  if (currentState == ProgramStateId::Editor && !owner->isEditorObject) {
    if (addEditorPickingCollider) addEditorPickingCollider(owner);
    PickableObjects.push_back(owner);
  }
}

Renderer::~Renderer() {
  if (!owner) return;
  // Out of its layer by identity; should the layer ID have changed since it was filed, any other
  // drawing layer that still lists it lets go as well, so no list keeps a dangling pointer.
  if (!RenderManager::RemoveObjectFromLayer(owner, owner->layerID)) {
    for (RenderLayer& layer : RenderLayers)
      if (layer.id != kColliderLayer && layer.id != kEditorPickingLayer && layer.Remove(owner)) break;
  }
  // Another renderer may have taken the owner's place since, and its pointer must stay.
  if (owner->renderer == this) owner->renderer = nullptr;
  if (!IsTemplate(owner) && !owner->isEditorObject) {
    // From the back, as the layers are: trees are deleted in the reverse of their filing order.
    auto found = std::find(PickableObjects.rbegin(), PickableObjects.rend(), owner);
    // A reverse iterator's base is one past its element, so the next one's base is the element
    // itself.
    if (found != PickableObjects.rend()) PickableObjects.erase(std::next(found).base());
  }
}

bool Renderer::HasDrawableMaterial() const {
  if (!material_) {
    const std::string who = owner ? owner->name : std::string("?");
    ReportRenderProblemOnce(this, "Renderer of " + who + " has no material; it is not drawn");
    return false;
  }
  if (!material_->mesh || !material_->shader || !material_->shader->IsUsable()) {
    // Reported against the material rather than this renderer, so that renderers sharing a broken
    // material do not each repeat the message.
    ReportRenderProblemOnce(material_, "Material " + material_->path +
                                           " has no usable mesh or shader; its renderers are "
                                           "not drawn");
    return false;
  }
  return true;
}

bool Renderer::IsInView() const {
  if (!transform) return false;
  const mat3& world = transform->worldMatrix;
  vec2 corners[4] = {{0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
  // Without rotation, two opposite corners of the unit quad give its bounds: at (10, 0) with scale
  // (4, 2) they are (12, 1) and (8, -1). A rotated quad needs all four.
  int count = transform->globalRotation == 0.0f ? 2 : 4;
  vec2 low = Mat3MulPoint(world, corners[0]), high = low;
  for (int i = 1; i < count; ++i) {
    vec2 p = Mat3MulPoint(world, corners[i]);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  vec2 cullLow = Camera::cullCentre - Camera::cullHalfSize;
  vec2 cullHigh = Camera::cullCentre + Camera::cullHalfSize;
  // The comparisons are strict, so a quad that only touches the edge of the cull area counts as in
  // view.
  return !(cullLow.x > high.x || cullLow.y > high.y || low.x > cullHigh.x || low.y > cullHigh.y);
}

void Renderer::Render() {
  if (!IsInView() || !visible_ || !texture_) return;
  if (!HasDrawableMaterial()) return;
  material_->mesh->Draw(material_->shader, texture_, Mat3ToMat4(transform->worldMatrix), colour_,
                        uvOffset_);
}

void Renderer::RenderBatched() {
  if (!IsInView() || !visible_ || !texture_) return;
  if (!HasDrawableMaterial()) return;
  const mat4 model = Mat3ToMat4(transform->worldMatrix);
  // The batch takes the matrix with view and projection already applied, while Mesh::Draw below
  // gets the plain model matrix.
  if (SpriteBatch::Add(material_->shader, material_->mesh, texture_,
                       Mat4Multiply(ViewProjectionMatrix, model), colour_, uvOffset_))
    return;
  // The batch did not take this sprite. Flushing first draws the sprites collected earlier, so
  // this one still comes after them.
  SpriteBatch::Flush();
  material_->mesh->Draw(material_->shader, texture_, model, colour_, uvOffset_);
}

// False means nothing was added to the depth pass, whether a check failed or the batch declined
// the sprite.
bool Renderer::RenderOpaqueDepth() {
  if (!IsInView() || !visible_ || !texture_ || !HasDrawableMaterial()) return false;
  const mat4 model = Mat3ToMat4(transform->worldMatrix);
  return SpriteBatch::AddOpaqueDepth(material_->shader, material_->mesh, texture_,
                                     Mat4Multiply(ViewProjectionMatrix, model), colour_, uvOffset_);
}

void Renderer::DrawInspector() {
  // OnInspectorChanged runs only when the inspector reports an edit.
  if (InspectFieldList([this](FieldVisitor& v) { Renderer::Fields(v); })) OnInspectorChanged();
}

void Renderer::SetAlpha(float alpha) { colour_.w = alpha; }

vec4 Renderer::GetColour() { return colour_; }
