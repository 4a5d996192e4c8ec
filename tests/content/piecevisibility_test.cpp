// Every piece a player meets is drawn above the scrolling backdrops of its scene: checked in the
// files of every listed scene, and on the screen of every level, where hiding a piece's sprite
// must change the picture at the piece.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "content/gamerun.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/levelobjects/weightswitch.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "gamefiles/scenery/backgroundscroller.h"
#include "gamefiles/story/dialoguebox.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "physics/aabbcollider.h"
#include "system/programstate.h"
#include "ui/cinematicbarshandler.h"
#include "components/soundplayer.h"

namespace {

// The view's own pieces (the tutorial's prompt, screen dialogues, the bars, the pages) draw from
// this layer up, over everything of the level.
constexpr int kFirstScreenLayer = 42;

bool IsBackdrop(const GameObject& object) {
  for (Component* component : object.components) {
    if (dynamic_cast<BackgroundParallaxScroller*>(component) || dynamic_cast<BackgroundScroller*>(component))
      return true;
  }
  return false;
}

// A renderer that puts a texture on the screen (a clear one, a hidden one, draws nothing).
Renderer* TexturedRenderer(const GameObject& object) {
  for (Component* component : object.components) {
    auto* renderer = dynamic_cast<Renderer*>(component);
    if (renderer != nullptr && renderer->texture_ != nullptr && renderer->visible_ && renderer->colour_.w > 0.0f)
      return renderer;
  }
  return nullptr;
}

// A collider, or a component beyond the drawing and sound ones (a switch, a door, a lantern's
// motion): the object is a piece of the level, not decoration of another one. Text is not.
bool IsLevelPiece(const GameObject& object) {
  if (IsBackdrop(object) || TexturedRenderer(object) == nullptr || object.layerID >= kFirstScreenLayer) return false;
  if (object.GetComponent<FontRenderer>() != nullptr) return false;
  for (Component* component : object.components) {
    if (dynamic_cast<Renderer*>(component) || dynamic_cast<Animator*>(component) ||
        dynamic_cast<SoundPlayer*>(component))
      continue;
    return true;
  }
  return false;
}

void Collect(GameObject* object, std::vector<GameObject*>& all) {
  all.push_back(object);
  for (Transform* child : object->transform.children) {
    if (child != nullptr && child->owner != nullptr) Collect(child->owner, all);
  }
}

// The pieces the level places: not the HUD below the UI Manager or a dialogue box, nor the parts of a body (an arm,
// a head), which the body itself may cover.
void CollectLevelPieces(GameObject* object, std::vector<GameObject*>& pieces) {
  // Dialogue boxes show when spoken to.
  if (object->tag.name == "UI Manager" || object->tag.name == "Dialogue") return;
  if (IsLevelPiece(*object)) pieces.push_back(object);
  if (object->GetComponent<Character>() != nullptr) return;
  for (Transform* child : object->transform.children) {
    if (child != nullptr && child->owner != nullptr) CollectLevelPieces(child->owner, pieces);
  }
}

int32_t TopBackdropLayer(const std::vector<GameObject*>& objects) {
  int32_t top = INT32_MIN;
  for (const GameObject* object : objects) {
    if (IsBackdrop(*object)) top = std::max(top, object->layerID);
  }
  return top;
}

class PieceVisibility : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

// Imports every listed scene inside a running program and hands its objects to the check, which
// adds a line a problem; a scene that does not import is a problem too.
using SceneCheck = std::function<void(const std::string& path, const std::vector<GameObject*>& objects,
                                      std::vector<std::string>& problems)>;
std::vector<std::string> ProblemsInEveryListedScene(const SceneCheck& check) {
  std::vector<std::string> problems;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    for (const std::string& path : sceneList) {
      Scene* scene = ImportScene(path);
      if (scene == nullptr) {
        problems.push_back(path + " does not import");
        continue;
      }
      std::vector<GameObject*> objects;
      Collect(scene->root, objects);
      check(path, objects, problems);
      delete scene;
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  return problems;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// In every listed scene, nothing that draws a texture (a piece, a turret's stand, a lantern) sits at
// or under the top backdrop layer, where the backdrop's opaque picture covers it.
TEST_F(PieceVisibility, NothingTexturedDrawsUnderABackdropInAnyListedScene) {
  size_t scenesWithBackdrops = 0;
  const std::vector<std::string> problems = ProblemsInEveryListedScene(
      [&](const std::string& path, const std::vector<GameObject*>& objects, std::vector<std::string>& found) {
        const int32_t top = TopBackdropLayer(objects);
        if (top == INT32_MIN) return;
        ++scenesWithBackdrops;
        for (const GameObject* object : objects) {
          if (IsBackdrop(*object) || TexturedRenderer(*object) == nullptr) continue;
          if (object->layerID <= top)
            found.push_back(path + ": \"" + object->name + "\" draws in layer " + std::to_string(object->layerID) +
                            ", under the backdrop layer " + std::to_string(top));
        }
      });
  EXPECT_GE(scenesWithBackdrops, 8u);  // the tutorial, the seven levels and the arena
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// A screen dialogue (a pickup's message, the tutorial's friend) and the cinematic bars draw in the
// view's own layers: over the body, the mask and the enemies (in the Mire and the Hollow the body
// was drawn over the pickup's message) and under the pause page (the tutorial's talk and its
// bars drew over the paused panel).
TEST_F(PieceVisibility, ScreenDialoguesAndBarsDrawOverTheLevelAndUnderThePausePage) {
  size_t screenDialogues = 0;
  const std::vector<std::string> problems = ProblemsInEveryListedScene(
      [&](const std::string& path, const std::vector<GameObject*>& objects, std::vector<std::string>& found) {
        int32_t lowestPauseLayer = INT32_MAX;
        for (GameObject* object : objects) {
          if (object->name != "Pause") continue;
          std::vector<GameObject*> page;
          Collect(object, page);
          for (const GameObject* piece : page) lowestPauseLayer = std::min(lowestPauseLayer, piece->layerID);
        }
        for (GameObject* object : objects) {
          auto* box = object->GetComponent<DialogueBox>();
          const bool bars = object->GetComponent<CinematicBarsHandler>() != nullptr;
          if (!bars && (box == nullptr || !box->isScreenSpace_)) continue;
          if (box != nullptr) ++screenDialogues;
          std::vector<GameObject*> pieces;
          Collect(object, pieces);
          for (const GameObject* piece : pieces) {
            const std::string what = path + ": \"" + piece->name + "\" of " + (bars ? "the bars" : "a screen dialogue") +
                                     " draws in layer " + std::to_string(piece->layerID);
            if (piece->layerID < kFirstScreenLayer) found.push_back(what + ", under the characters");
            if (piece->layerID >= lowestPauseLayer)
              found.push_back(what + ", over the pause page (from layer " + std::to_string(lowestPauseLayer) + ")");
          }
        }
      });
  EXPECT_GE(screenDialogues, 3u);  // the tutorial's, the Mire's and the Hollow's pickups
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The window's pixels, rows from the bottom.
std::vector<unsigned char> ReadWindow(SDL_Point size) {
  std::vector<unsigned char> pixels(static_cast<size_t>(size.x) * size.y * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

SDL_Point WindowSize() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  return {viewport[2], viewport[3]};
}

// Draws the scene as a frame would with the camera centred on a world point: the backdrops follow
// the camera before the layers draw.
void DrawCentredOn(GameObject* root, const std::vector<GameObject*>& backdrops, vec2 centre) {
  Camera::SetPosition(-centre.x, -centre.y, Camera::position.z);
  Camera::Update();
  for (GameObject* backdrop : backdrops) {
    for (Component* component : backdrop->components) {
      component->Update();
      component->LateUpdate();
    }
  }
  root->UpdateTransforms();
  glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT);
  RenderManager::Render();
  glFinish();
}

// The share of window pixels over the piece's box (the view centred on it) that differ between
// two pictures.
double ChangedShare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, SDL_Point size,
                    vec2 halfSize) {
  // The 1280 x 720 view fills the window.
  const float perUnitX = size.x / Camera::kViewWidth * Camera::zoom, perUnitY = size.y / Camera::kViewHeight * Camera::zoom;
  const int halfX = std::max(1, static_cast<int>(halfSize.x * perUnitX)), halfY = std::max(1, static_cast<int>(halfSize.y * perUnitY));
  int changed = 0, total = 0;
  for (int y = size.y / 2 - halfY; y < size.y / 2 + halfY; ++y) {
    for (int x = size.x / 2 - halfX; x < size.x / 2 + halfX; ++x) {
      if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
      const size_t at = (static_cast<size_t>(y) * size.x + x) * 4;
      ++total;
      const int difference = std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]);
      if (difference > 24) ++changed;
    }
  }
  return total > 0 ? static_cast<double>(changed) / total : 0.0;
}

// Each level, once its fade is over: every level piece, looked at with the camera on it, changes
// the picture when its sprite is hidden.
class LevelPiecesShow : public PieceVisibility, public testing::WithParamInterface<int> {};

TEST_P(LevelPiecesShow, EveryPieceChangesThePictureWhereItStands) {
  const int sceneIndex = GetParam();
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(sceneIndex);
  std::vector<std::string> hidden;
  size_t pieces = 0;
  int loadedIndex = -1;
  gamerun::script[60] = [&] {
    loadedIndex = currentSceneIndex;
    gamerun::SaveShot("pieces_" + std::to_string(sceneIndex));
    GameObject* root = currentScene ? currentScene->root : nullptr;
    if (root == nullptr) return gamerun::PushQuit();
    std::vector<GameObject*> objects, backdrops, levelPieces;
    Collect(root, objects);
    for (GameObject* object : objects)
      if (IsBackdrop(*object)) backdrops.push_back(object);
    CollectLevelPieces(root, levelPieces);
    const vec3 cameraWas = Camera::position;
    const SDL_Point size = WindowSize();
    for (GameObject* object : levelPieces) {
      if (!object->isActive) continue;
      Renderer* renderer = TexturedRenderer(*object);
      if (renderer->colour_.w < 0.2f) continue;  // shown later (a dialogue box)
      ++pieces;
      const vec2 centre = object->transform.globalPosition;
      const vec2 scale = object->transform.globalScale;
      const vec2 halfSize{std::min(std::abs(scale.x) / 2.0f, 200.0f), std::min(std::abs(scale.y) / 2.0f, 200.0f)};
      DrawCentredOn(root, backdrops, centre);
      const std::vector<unsigned char> with = ReadWindow(size);
      renderer->visible_ = false;
      DrawCentredOn(root, backdrops, centre);
      const std::vector<unsigned char> without = ReadWindow(size);
      renderer->visible_ = true;
      const double share = ChangedShare(with, without, size, halfSize);
      if (share < 0.1)
        hidden.push_back("\"" + object->name + "\" (layer " + std::to_string(object->layerID) + ") changes " +
                         std::to_string(static_cast<int>(share * 100)) + "% of its box");
    }
    Camera::SetPosition(cameraWas.x, cameraWas.y, cameraWas.z);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(loadedIndex, sceneIndex);
  EXPECT_GT(pieces, 3u);
  EXPECT_TRUE(hidden.empty()) << "scene " << sceneIndex << ":\n" << Lines(hidden);
}

// The tutorial, the first level, the five later levels and the boss arena.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPiecesShow, testing::Values(4, 6, 7, 8, 9, 10, 11, 13));

}  // namespace

namespace {

// The highest window row (GL rows from the bottom) in the middle half of the piece's width whose
// pixels differ between the two pictures; -1 when none does.
int TopChangedRow(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, SDL_Point size,
                  float halfWidthPixels) {
  const int halfX = std::max(1, static_cast<int>(halfWidthPixels / 2.0f));
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = size.x / 2 - halfX; x < size.x / 2 + halfX; ++x) {
      const size_t at = (static_cast<size_t>(y) * size.x + x) * 4;
      const int difference = std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]);
      if (difference > 24) return y;
    }
  }
  return -1;
}

// How far the top of what a body stands on may lie under the top of its picture: the body's feet
// sink a little into a plate's edge or a flower's pad, drawn over it.
constexpr float kMostSunk = 12.0f;
constexpr float kMostFloating = 4.0f;  // Rootway's lift sits level with the ground

}  // namespace

// Pressure plates and lifts hold a body where their picture is: the top of the collider it
// stands on lies at or a little under the top of the drawn plate or pad, never above it (bodies
// stood up to 20 px over the Hollow's plate and the Bloom's flowers).
class StandablePieces : public PieceVisibility, public testing::WithParamInterface<int> {};

TEST_P(StandablePieces, HoldTheBodyOnTheirPicture) {
  const int sceneIndex = GetParam();
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(sceneIndex);
  std::vector<std::string> problems;
  size_t pieces = 0;
  gamerun::script[60] = [&] {
    GameObject* root = currentScene ? currentScene->root : nullptr;
    if (root == nullptr) return gamerun::PushQuit();
    std::vector<GameObject*> objects, backdrops;
    Collect(root, objects);
    for (GameObject* object : objects)
      if (IsBackdrop(*object)) backdrops.push_back(object);
    const vec3 cameraWas = Camera::position;
    const SDL_Point size = WindowSize();
    const float perUnit = size.y / Camera::kViewHeight * Camera::zoom;
    for (GameObject* object : objects) {
      // A moving piece taller than wide is a gate, which bars the way instead of carrying.
      const vec2 scale = object->transform.globalScale;
      const bool standable = object->GetComponent<WeightSwitch>() != nullptr ||
                             (object->GetComponent<TriggeredMovingPlatform>() != nullptr && std::abs(scale.x) > std::abs(scale.y));
      auto* collider = object->GetComponent<AABBCollider>();
      Renderer* renderer = TexturedRenderer(*object);
      if (!standable || collider == nullptr || collider->isTrigger || renderer == nullptr || !object->isActive) continue;
      ++pieces;
      const vec2 centre = object->transform.globalPosition;
      DrawCentredOn(root, backdrops, centre);
      const std::vector<unsigned char> with = ReadWindow(size);
      renderer->visible_ = false;
      DrawCentredOn(root, backdrops, centre);
      const std::vector<unsigned char> without = ReadWindow(size);
      renderer->visible_ = true;
      const int row = TopChangedRow(with, without, size, std::abs(object->transform.globalScale.x) * perUnit / 2.0f);
      collider->UpdateBounds();
      const float pictureTop = centre.y + (static_cast<float>(row) + 0.5f - size.y / 2.0f) / perUnit;
      const float colliderTop = collider->worldMax.y;
      if (row < 0 || colliderTop > pictureTop + kMostFloating || colliderTop < pictureTop - kMostSunk)
        problems.push_back("\"" + object->name + "\": its collider's top at " + std::to_string(colliderTop) +
                           ", its picture's top at " + std::to_string(pictureTop));
    }
    Camera::SetPosition(cameraWas.x, cameraWas.y, cameraWas.z);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GT(pieces, 0u);
  EXPECT_TRUE(problems.empty()) << "scene " << sceneIndex << ":\n" << Lines(problems);
}

// Every level with a plate or a lift: the Forest, Rootway, the Bloom, the Hollow, ThornGate and
// the boss arena's ledges.
INSTANTIATE_TEST_SUITE_P(Levels, StandablePieces, testing::Values(6, 7, 9, 10, 11, 13));
