#include "graphics/renderlayer.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "objects/gameobject.h"
#include "graphics/glstate.h"
#include "graphics/occlusion.h"
#include "graphics/rendermanager.h"
#include "graphics/spritebatch.h"

std::vector<RenderLayer> RenderLayers;
LayerDrawHooks layerDrawHooks;

namespace {

bool HasRenderer(const GameObject* object) {
  return object && layerDrawHooks.hasRenderer && layerDrawHooks.hasRenderer(object);
}

void Call(void (*draw)(GameObject*), GameObject* object) {
  if (draw) draw(object);
}

RenderLayer& AppendLayer(int32_t id) {
  RenderLayers.push_back(RenderLayer{});
  RenderLayers.back().id = id;
  return RenderLayers.back();
}

// The next object after t in hierarchy order that draws in layer id (see SyncLayerOrder).
GameObject* NextInLayer(Transform* t, int32_t id) {
  for (Transform* parent = t->parent; parent; t = parent, parent = parent->parent) {
    auto self = std::find(parent->children.begin(), parent->children.end(), t);
    if (self == parent->children.end()) continue;
    for (auto sibling = self + 1; sibling != parent->children.end(); ++sibling) {
      GameObject* object = (*sibling)->owner;
      if (HasRenderer(object) && object->layerID == id) return object;
      for (Transform* child : (*sibling)->children)
        if (Transform* found = FindDescendantInLayer(child, id)) return found->owner;
    }
  }
  return nullptr;
}

}  // namespace

bool RenderLayer::Push(GameObject* object) {
  try {
    objects.push_back(object);
    return true;
  } catch (...) {
    std::printf("Fail to push (%s) into Layer ID %d\n", object->name.c_str(), id);
    return false;
  }
}

bool RenderLayer::Remove(GameObject* object) {
  // From the back: a tree is deleted last child first, the reverse of the layer's order, so each
  // entry is found and erased at the end and deleting a scene stays linear.
  auto found = std::find(objects.rbegin(), objects.rend(), object);
  if (found == objects.rend()) return false;
  objects.erase(std::next(found).base());
  return true;
}

Transform* FindDescendantInLayer(Transform* transform, int32_t id) {
  if (!transform) return nullptr;
  if (HasRenderer(transform->owner) && transform->owner->layerID == id) return transform;
  for (Transform* child : transform->children)
    if (Transform* found = FindDescendantInLayer(child, id)) return found;
  return nullptr;
}

void CollectLayerDescendants(Transform* transform, std::vector<GameObject*>& list, int32_t id) {
  for (Transform* child : transform->children) {
    GameObject* object = child->owner;
    if (HasRenderer(object) && object->layerID == id) {
      RenderManager::RemoveObjectFromLayer(object, id);
      list.push_back(object);
    }
    CollectLayerDescendants(child, list, id);
  }
}

namespace RenderManager {

RenderLayer* FindLayer(int32_t id) {
  for (RenderLayer& layer : RenderLayers)
    if (layer.id == id) return &layer;
  return nullptr;
}

void SortLayers() { std::stable_sort(RenderLayers.begin(), RenderLayers.end(), RenderLayer::Less); }

void AddObjectToLayer(GameObject* object, int32_t id) {
  if (!object) return;
  if (RenderLayer* layer = FindLayer(id)) {
    layer->Push(object);
    return;
  }
  AppendLayer(id).Push(object);
  SortLayers();
}

void AddObject(GameObject* object) {
  if (object) AddObjectToLayer(object, object->layerID);
}

bool AddParticleEmitter(ParticleEmitter* emitter, const GameObject* owner) {
  if (!emitter || !owner) return false;
  ParticleEmitterList.push_back(emitter);
  RenderLayer* layer = FindLayer(owner->layerID);
  if (!layer) layer = &AppendLayer(owner->layerID);
  layer->emitters.push_back(emitter);
  return true;
}

bool RemoveObjectFromLayer(GameObject* object, int32_t id) {
  RenderLayer* layer = FindLayer(id);
  return layer && layer->Remove(object);
}

void RemoveHierarchy(Transform* transform) {
  if (!transform || !transform->owner) return;
  RemoveObjectFromLayer(transform->owner, transform->owner->layerID);
  for (Transform* child : transform->children) RemoveHierarchy(child);
}

void SyncLayerOrder(GameObject* object) {
  if (!HasRenderer(object)) return;
  int32_t id = object->layerID;
  GameObject* target = NextInLayer(&object->transform, id);
  RemoveObjectFromLayer(object, id);
  std::vector<GameObject*> list{object};
  CollectLayerDescendants(&object->transform, list, id);

  if (target) {
    RenderLayer* layer = FindLayer(target->layerID);
    if (layer) {
      auto at = std::find(layer->objects.begin(), layer->objects.end(), target);
      if (at != layer->objects.end()) {
        layer->objects.insert(at, list.begin(), list.end());
        return;
      }
    }
    // The target was never filed (a template, say): the collected objects go back to the end of
    // their own layer rather than nowhere.
  }
  RenderLayer* layer = FindLayer(id);
  if (!layer) {
    AppendLayer(id);
    SortLayers();
    layer = FindLayer(id);
  }
  layer->objects.insert(layer->objects.end(), list.begin(), list.end());
}

void ClearLayerObjectsForSceneSwitch() {
  for (RenderLayer& layer : RenderLayers)
    if (layer.id != kEditorObjectLayer && layer.id != kKeptLayer) layer.objects.clear();
}

void DestroyLayers() { RenderLayers.clear(); }

namespace {

// The draw loop is bound by memory: each sprite's object, renderer and matrix lie apart on the
// heap. Asking for them a few sprites ahead lets the loads overlap instead of queueing. (Written
// out in the loop: GCC drops the prefetches of a helper it inlines.)
constexpr size_t kObjectsAhead = 8;
constexpr size_t kRenderersAhead = 4;

// Each layer's first object whose sprite wrote occluder depth this frame (none: nullptr).
std::vector<const GameObject*> firstOccluders;

bool DrawsSprites(int32_t id) { return id != kColliderLayer && id != kEditorPickingLayer; }

// The depth of what hides the layers before it (graphics/occlusion.h): the sprites of the layers
// that had one that may hide last frame, then the tilemap. The first such layer writes nothing:
// what it would hide is small beside the depth it would write (the far backdrop would cover the
// whole screen to hide a few sprites). True when anything is hidden.
bool WriteOccluderDepth() {
  firstOccluders.assign(RenderLayers.size(), nullptr);
  if (!Occlusion::enabled) return false;
  Occlusion::BeginFrame(int(RenderLayers.size()));
  SpriteBatch::Flush();
  bool largeBefore = false;  // a layer before had a sprite large enough to hide
  for (size_t l = 0; l < RenderLayers.size() && layerDrawHooks.drawRendererDepth; ++l) {
    if (!RenderLayers[l].mayHide || !DrawsSprites(RenderLayers[l].id)) continue;
    if (!largeBefore) {
      largeBefore = true;
      continue;
    }
    Occlusion::WriteLayer(int(l));
    for (GameObject* object : RenderLayers[l].objects) {
      if (!object || !object->isActive || !object->renderer) continue;
      if (layerDrawHooks.drawRendererDepth(object) && !firstOccluders[l]) firstOccluders[l] = object;
    }
    SpriteBatch::Flush();
  }
  if (layerDrawHooks.drawOccluderDepth) layerDrawHooks.drawOccluderDepth();
  return Occlusion::BeginHiding();
}

}  // namespace

void Render() {
  ReleaseTexturesLeftBehind();
  // Outside binds (the editor's UI, say) happen between frames.
  GLState::Forget();
  bool hiding = WriteOccluderDepth();
  const size_t layerCount = RenderLayers.size();
  // A draw that files objects into a new layer moves the layers the depths were given to.
  auto layersMoved = [&hiding, layerCount]() {
    if (!hiding || RenderLayers.size() == layerCount) return false;
    Occlusion::End();
    hiding = false;
    return true;
  };
  // Index loop: a draw hook may file new objects (and so grow a list) while we walk it.
  for (size_t l = 0; l < RenderLayers.size(); ++l) {
    int32_t id = RenderLayers[l].id;
    layersMoved();
    if (hiding) Occlusion::EnterLayer(int(l));
    const GameObject* firstOccluder = hiding ? firstOccluders[l] : nullptr;
    const int64_t candidatesBefore = SpriteBatch::OccluderCandidates();
    for (size_t i = 0; i < RenderLayers[l].objects.size(); ++i) {
      const std::vector<GameObject*>& objects = RenderLayers[l].objects;
      if (i + kObjectsAhead < objects.size()) {
        if (const GameObject* ahead = objects[i + kObjectsAhead]) {
          __builtin_prefetch(&ahead->isActive);
          __builtin_prefetch(&ahead->renderer);
          __builtin_prefetch(&ahead->transform.globalRotation);
          __builtin_prefetch(&ahead->transform.worldMatrix);
        }
      }
      if (i + kRenderersAhead < objects.size()) {
        const GameObject* ahead = objects[i + kRenderersAhead];
        if (ahead && ahead->renderer) {
          __builtin_prefetch(ahead->renderer);
          __builtin_prefetch(reinterpret_cast<const char*>(ahead->renderer) + 64);
        }
      }
      GameObject* object = RenderLayers[l].objects[i];
      if (!object || !object->isActive) continue;
      if (layersMoved()) firstOccluder = nullptr;
      if (object == firstOccluder) {
        SpriteBatch::Flush();
        Occlusion::OccluderDraws();
      }
      if (id == kColliderLayer) {
        SpriteBatch::Flush();
        Call(layerDrawHooks.drawCollider, object);
      } else if (id == kEditorPickingLayer) {
        SpriteBatch::Flush();
        Call(layerDrawHooks.drawEditorPickingCollider, object);
      } else if (object->renderer) {
        Call(layerDrawHooks.drawRenderer, object);
      }
    }
    SpriteBatch::Flush();
    RenderLayers[l].mayHide = SpriteBatch::OccluderCandidates() != candidatesBefore;
    if (id == kColliderLayer || id == kEditorPickingLayer || !layerDrawHooks.drawEmitter) continue;
    std::vector<ParticleEmitter*>& emitters = RenderLayers[l].emitters;
    for (size_t e = 0; e < emitters.size(); ++e) layerDrawHooks.drawEmitter(emitters[e]);
  }
  Occlusion::End();
}

void RenderObject(GameObject* object) {
  if (!object) return;
  Call(layerDrawHooks.drawOwnRenderer, object);
  Call(layerDrawHooks.drawCollider, object);
}

}  // namespace RenderManager
