#pragma once
#include <cstdint>
#include <vector>

class GameObject;
class Transform;
class ParticleEmitter;

// Objects (and particle emitters) drawn under one layer ID, in list order. Layers draw in
// ascending ID. The lists never own what they point to.
struct RenderLayer {
  std::vector<GameObject*> objects;
  std::vector<ParticleEmitter*> emitters;
  int32_t id = 0;
  // Whether a sprite that may hide the layers before it drew here last frame (graphics/occlusion.h):
  // only such layers are searched for occluders.
  bool mayHide = false;

  bool Push(GameObject* object);
  // Erases this very object's last entry (by identity: copies share uIDs and names).
  bool Remove(GameObject* object);
  static bool Less(const RenderLayer& a, const RenderLayer& b) { return a.id < b.id; }
};

constexpr int32_t kColliderLayer = 40;
constexpr int32_t kEditorPickingLayer = 41;
constexpr int32_t kEditorObjectLayer = 50;
constexpr int32_t kKeptLayer = 53;

extern std::vector<RenderLayer> RenderLayers;

// What drawing a layer's entries takes: renderers, particle emitters and colliders are
// components, which install these at start (the editor's picking collider among them). A missing
// hook draws nothing, and without hasRenderer no object counts as having a renderer.
struct LayerDrawHooks {
  bool (*hasRenderer)(const GameObject* object) = nullptr;  // a Renderer among its components
  void (*drawRenderer)(GameObject* object) = nullptr;       // its enabled renderer, plain ones batched
  void (*drawOwnRenderer)(GameObject* object) = nullptr;    // its enabled renderer, unbatched
  void (*drawCollider)(GameObject* object) = nullptr;       // its enabled collider
  void (*drawEditorPickingCollider)(GameObject* object) = nullptr;
  void (*drawEmitter)(ParticleEmitter* emitter) = nullptr;
  // Before the walk (graphics/occlusion.h): writes the depth of the tilemap's opaque parts;
  // false when it wrote none.
  bool (*drawOccluderDepth)() = nullptr;
  // The same for an object's plain sprite (the layer's rank set before); false when it wrote
  // none.
  bool (*drawRendererDepth)(GameObject* object) = nullptr;
};
extern LayerDrawHooks layerDrawHooks;

// The objects' first transform (itself or a descendant, depth first) that has a renderer and the
// layer ID; none when there is no such transform.
Transform* FindDescendantInLayer(Transform* transform, int32_t id);
// Takes the descendants with a renderer in layer id out of that layer, in depth-first order,
// appending them to the list.
void CollectLayerDescendants(Transform* transform, std::vector<GameObject*>& list, int32_t id);

namespace RenderManager {

RenderLayer* FindLayer(int32_t id);
void AddObject(GameObject* object);
void AddObjectToLayer(GameObject* object, int32_t id);
bool AddParticleEmitter(ParticleEmitter* emitter, const GameObject* owner);  // in the owner's layer
// Takes the object out of the layer with that ID; false when it was not there.
bool RemoveObjectFromLayer(GameObject* object, int32_t id);
void RemoveHierarchy(Transform* transform);
// Files the object and its same-layer descendants at their place in hierarchy order.
void SyncLayerOrder(GameObject* object);
void SortLayers();
// Empties the object lists of every layer but 50 and 53 (scene switch and unload).
void ClearLayerObjectsForSceneSwitch();
// Destroys every layer (leaving the level or the menu).
void DestroyLayers();
// Draws every layer in list order.
void Render();
// Draws one object's own renderer and collider, each when enabled: for objects kept out of the
// layers (menu buttons, performance lines).
void RenderObject(GameObject* object);

}  // namespace RenderManager
