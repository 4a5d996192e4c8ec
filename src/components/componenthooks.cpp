/*
 * Connects the drawing, scene, input and sound code to the concrete component classes through
 * function pointers. The local functions adapt component calls to the hook signatures, mostly
 * picking an object's renderer or collider and checking that it is present and enabled.
 * InstallComponentHooks assigns them all and has to run before code that relies on a hook.
 */
#include "components/componenthooks.h"

#include <sstream>
#include <typeinfo>

#include "components/editorcollider.h"
#include "components/environment/tilemapmanager.h"
#include "components/environment/tilemaprenderer.h"
#include "components/fontrenderer.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "components/soundplayer.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/spritebatch.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/traversal.h"
#include "physics/collider.h"
#include "system/input.h"
#include "system/resourcescan.h"
#include "system/soundsystem.h"

namespace {

bool HasRenderer(const GameObject* object) { return object->GetComponent<Renderer>() != nullptr; }

// The exact type is compared because a class derived from Renderer may draw differently in its own
// Render, which batching would bypass. Flushing first keeps the draw order between batched sprites
// and the rest.
void DrawRenderer(GameObject* object) {
  Renderer* renderer = object->renderer;
  if (!renderer || !renderer->enabled) return;
  // Plain sprites join the batch; anything else draws after what was batched before it.
  if (typeid(*renderer) == typeid(Renderer)) {
    renderer->RenderBatched();
  } else {
    SpriteBatch::Flush();
    renderer->Render();
  }
}

// False tells the caller that no depth was drawn: the renderer is absent, disabled or a derived
// type, or RenderOpaqueDepth itself declined.
bool DrawRendererDepth(GameObject* object) {
  Renderer* renderer = object->renderer;
  if (!renderer || !renderer->enabled || typeid(*renderer) != typeid(Renderer)) return false;
  return renderer->RenderOpaqueDepth();
}

// Calls Render directly for every renderer type, without joining or flushing the batch.
void DrawOwnRenderer(GameObject* object) {
  if (object->renderer && object->renderer->enabled) object->renderer->Render();
}

void DrawCollider(GameObject* object) {
  Component* collider = object->collider;
  if (collider && collider->enabled) collider->Render();
}

// The object's regular components are searched first, then its editor components up to the first
// match. Unlike DrawCollider, this ignores the enabled flag.
void DrawEditorPickingCollider(GameObject* object) {
  Component* found = object->GetComponent<EditorCollider>();
  for (size_t i = 0; !found && i < object->editorComponents.size(); ++i)
    found = dynamic_cast<EditorCollider*>(object->editorComponents[i]);
  if (found) found->Render();
}

void DrawEmitter(ParticleEmitter* emitter) { emitter->Render(); }

// 0 x 0 tiles, a 1 x 1 sheet of the default texture, offset (0, 0), no rows.
void ResetTilemapForNewScene() {
  // Without a default texture the sheet path becomes "None"; the empty stream supplies no tile
  // rows.
  const Texture* sheet = RenderManager::defaultTexture;
  std::istringstream noRows;
  TilemapManager::Load(0, 0, 1, 1, sheet ? sheet->GetFilePath() : "None", vec2{0.0f, 0.0f}, noRows);
}

vec2 CameraPosition() { return {Camera::position.x, Camera::position.y}; }

// The object must have a collider, as the pointer is used directly.
void RefreshCollider(GameObject* object) { object->collider->Update(); }

}  // namespace

// Each assignment replaces the previous hook, so calling this again leaves the same setup.
void InstallComponentHooks() {
  layerDrawHooks.hasRenderer = HasRenderer;
  layerDrawHooks.drawRenderer = DrawRenderer;
  layerDrawHooks.drawOwnRenderer = DrawOwnRenderer;
  layerDrawHooks.drawCollider = DrawCollider;
  layerDrawHooks.drawEditorPickingCollider = DrawEditorPickingCollider;
  layerDrawHooks.drawEmitter = DrawEmitter;
  layerDrawHooks.drawOccluderDepth = TilemapRenderer::DrawOccluderDepth;
  layerDrawHooks.drawRendererDepth = DrawRendererDepth;
  sceneTilemapWriter = TilemapManager::Write;
  sceneTilemapReader = TilemapManager::Read;
  resetTilemap = ResetTilemapForNewScene;
  registerFontFile = FontRenderer::RegisterFont;
  serveSoundPlayers = ServeSoundPlayers;
  Input::cameraPosition = CameraPosition;
  refreshShownCollider = RefreshCollider;
}
