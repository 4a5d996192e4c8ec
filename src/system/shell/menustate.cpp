#include "system/shell/menustate.h"

#include <GL/glew.h>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collider.h"
#include "physics/collisiontests.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "system/controller.h"
#include "graphics/graphicsstartup.h"
#include "system/input.h"
#include "system/shell/gamesteps.h"
#include "system/shell/levelstate.h"
#include "components/performancevisualizer.h"
#include "system/window.h"

GameObject* menuButtons[kMenuButtonCount] = {nullptr, nullptr};
AABBCollider* menuButtonColliders[kMenuButtonCount] = {nullptr, nullptr};

namespace {

struct ButtonLook {
  const char* buttonName;
  const char* texturePath;
  const char* textName;
  const char* text;
  vec4 textColour;
  vec2 position;
};

const ButtonLook kButtonLooks[kMenuButtonCount] = {
    {"EditorButton", kEditorButtonTexture, "EditorText", "Editor", {0.75f, 0.75f, 0.75f, 1.0f}, {0.0f, -200.0f}},
    {"LevelButton", kLevelButtonTexture, "LevelText", "Level", {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 200.0f}},
};

const vec2 kButtonScale{300.0f, 200.0f};
// The label's baseline sits this far below the button's centre, which centres 48-pixel capitals.
const vec2 kLabelOffset{0.0f, -10.0f};

GameObject* BuildButton(const ButtonLook& look) {
  GameObject* button = new GameObject(look.buttonName);
  button->AddComponent<Renderer>(RenderManager::GetTextureOrNone(look.texturePath));

  GameObject* label = new GameObject(look.textName);
  label->transform.SetScale(1.0f / 300.0f, 1.0f / 200.0f);
  button->transform.AddChild(label);
  const int centred = 1;
  label->AddComponent<FontRenderer>(look.textColour.x, look.textColour.y, look.textColour.z,
                                    look.textColour.w, centred, "%s", look.text);
  label->transform.SetLocalPosition(kLabelOffset);

  button->transform.SetPosition(look.position);
  button->transform.SetRotation(0.0f);
  button->transform.SetScale(kButtonScale);
  // The button's scale also multiplies the label's local offset (200 times); put the label back
  // at its offset in world units so it stays on the button.
  label->transform.SetPosition(look.position + kLabelOffset);
  return button;
}

AABBCollider* AddButtonCollider(GameObject* button) {
  AABBCollider* collider = button->AddComponent<AABBCollider>();
  if (!collider) return nullptr;
  collider->tags = {Tag("nil")};
  collider->tagCount = 1;
  collider->localMin = {-0.5f, -0.5f};
  collider->localMax = {0.5f, 0.5f};
  collider->size = {1.0f, 1.0f};
  // World corners from the start, so a click in the very first step meets the real boxes.
  collider->UpdateBounds();
  return collider;
}

bool AltEnterPressed() {
  return Input::IsKeyHeld(Platform::kVkMenu) && Input::IsKeyPressed(Platform::kVkReturn);
}

}  // namespace

bool BoxContains(const AABBCollider& box, vec2 point) {
  return PointInBox(point, Box{box.worldMin, box.worldMax});
}

namespace MenuState {

ProgramStateId RequestAt(vec2 worldPoint) {
  const AABBCollider* editor = menuButtonColliders[kEditorButton];
  const AABBCollider* level = menuButtonColliders[kLevelButton];
  if (editor && BoxContains(*editor, worldPoint)) return Editor;
  if (level && BoxContains(*level, worldPoint)) return Level;
  return None;
}

void Load() {
  for (int i = 0; i < kMenuButtonCount; ++i) menuButtons[i] = BuildButton(kButtonLooks[i]);
  for (int i = 0; i < kMenuButtonCount; ++i) menuButtonColliders[i] = AddButtonCollider(menuButtons[i]);
  Camera::Reset();
  // The reset camera's culling rectangle, which only the camera's step refreshes and this state
  // never runs: the buttons would otherwise be culled against wherever the last level looked.
  Camera::Update();
}

void Update() {
  RunGameSteps(FixedUpdate);
  PerformanceVisualizer::FollowCamera();
}

void FixedUpdate() {
  if (inputHasFocus) {
    if (AltEnterPressed()) ToggleFullscreenAndKeep();
    if (Input::IsKeyReleased(Platform::kVkLeftButton)) {
      vec2 point{float(cursorPosition.x), float(cursorPosition.y)};
      const ProgramStateId request = RequestAt(Input::ScreenToWorld(point));
      if (request != None) nextState = request;
    }
  }
  // The colliders' update moves their boxes with the buttons, so a click meets the boxes of the
  // step before.
  for (GameObject* button : menuButtons) {
    if (button) button->Update();
  }
  for (GameObject* button : menuButtons) {
    if (button) button->LateUpdate();
  }
}

void Draw() {
  if (!mainWindow) return;
  Graphics::ClearColourBuffer("graphics\\graphics");
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);

  for (GameObject* button : menuButtons) {
    if (!button || !button->isActive) continue;
    RenderManager::RenderObject(button);
    // A text renderer joins no render layer, and this state draws none: the button shows its
    // own label.
    for (Transform* child : button->transform.children) {
      GameObject* label = child->owner;
      if (label->renderer && label->renderer->enabled) label->renderer->Render();
    }
  }

  GeometryRenderer::Render();
  PerformanceVisualizer::Draw();
  Platform::SwapBuffers(mainWindow->hwnd);
}

void Free() { RenderManager::DestroyLayers(); }

void Unload() {
  for (int i = 0; i < kMenuButtonCount; ++i) {
    if (menuButtons[i]) GameObject::DeleteTree(menuButtons[i]);
    menuButtons[i] = nullptr;
    menuButtonColliders[i] = nullptr;
  }
}

}  // namespace MenuState
