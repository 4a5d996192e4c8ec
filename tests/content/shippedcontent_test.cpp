// The shipped scenes and prefabs: each imports without a problem in the debug console, names only
// textures and sounds that the build made, and runs under random input without a failed check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/renderer.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"

namespace {

using scenelookup::Part;
using scenelookup::Where;

std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(Slashed(path)); }

// What a tree names that the build did not make.
void FindMissingFiles(GameObject* object, const std::string& where, std::vector<std::string>& problems) {
  for (Component* component : object->components) {
    if (auto* renderer = dynamic_cast<Renderer*>(component)) {
      if (renderer->texture_ != nullptr && !FileExists(renderer->texture_->GetFilePath()))
        problems.push_back(where + ": " + object->name + " draws missing " + renderer->texture_->GetFilePath());
    }
    if (auto* animator = dynamic_cast<Animator*>(component)) {
      for (const AnimatorState& state : animator->states) {
        if (state.texture == nullptr) {
          problems.push_back(where + ": " + object->name + " has an animator state without texture");
        } else if (!FileExists(state.texture->GetFilePath())) {
          problems.push_back(where + ": " + object->name + " animates missing " + state.texture->GetFilePath());
        }
      }
    }
    if (auto* sounds = dynamic_cast<SoundPlayer*>(component)) {
      for (const SoundEntry& entry : sounds->entries_) {
        if (entry.path != "None" && !FileExists(entry.path))
          problems.push_back(where + ": " + object->name + " plays missing " + entry.path);
      }
    }
  }
  for (Transform* child : object->transform.children) FindMissingFiles(child->owner, where, problems);
}

// The shared prefabs (the later levels' tests check their own folders).
bool IsSharedPrefab(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().filename();
  for (const char* shared : {"Prefabs", "Characters", "Bullets", "Effects", "Camera", "Managers", "Scenery", "UI"}) {
    if (folder == shared) return true;
  }
  if (folder == "LevelObjects") return true;  // its subfolders belong to the later levels
  const std::string name = path.filename().string();
  return folder == "Enemies" && (name == "WalkingEnemy.pfb" || name == "SpireEnemy.pfb");
}

std::vector<std::string> ShippedPrefabs() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("Resource Files/Prefabs")) {
    if (entry.path().extension() != ".pfb" || !IsSharedPrefab(entry.path())) continue;
    std::string path = entry.path().string();
    for (char& c : path)
      if (c == '/') c = '\\';
    paths.push_back(path);
  }
  return paths;
}

class ShippedContent : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

// Inside the running program, so textures, sounds and fonts are loaded as the game has them.
TEST_F(ShippedContent, EveryShippedSceneAndPrefabImportsCleanly) {
  std::vector<std::string> problems;
  size_t scenes = 0, prefabs = 0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    // The early scenes: the first seven of the list.
    scenes = std::min<size_t>(sceneList.size(), 7);
    for (size_t i = 0; i < scenes; ++i) {
      const std::string& path = sceneList[i];
      debugConsoleLog.clear();
      Scene* scene = ImportScene(path);
      if (scene == nullptr) {
        problems.push_back(path + " does not import");
        continue;
      }
      for (const std::string& line : debugConsoleLog) problems.push_back(path + ": " + line);
      FindMissingFiles(scene->root, path, problems);
      delete scene;
    }
    for (const std::string& path : ShippedPrefabs()) {
      ++prefabs;
      debugConsoleLog.clear();
      Prefab* prefab = GameObjectUtility::GetPrefab(path);
      if (prefab == nullptr || prefab->root == nullptr) {
        problems.push_back(path + " does not load");
        continue;
      }
      for (const std::string& line : debugConsoleLog) problems.push_back(path + ": " + line);
      FindMissingFiles(prefab->root, path, problems);
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(scenes, 7u);
  EXPECT_GT(prefabs, 20u);
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

// Twenty seconds of random keys and mouse in each of the first seven shipped scenes (simulated
// time, six steps a frame), then its picture must show more than the clear colour.
class ShippedSceneRun : public ShippedContent, public testing::WithParamInterface<int> {};

TEST_P(ShippedSceneRun, TwentySecondsOfRandomInputWithoutAFailedCheck) {
  const int sceneIndex = GetParam();
  gamerun::msPerFrame = 100;
  int loadedIndex = -2;
  double drawn = 0.0, least = 0.5;
  std::vector<std::string> consoleAtStart;
  gamerun::LoadSceneAt(sceneIndex);
  gamerun::script[6] = [&] { loadedIndex = currentSceneIndex; };
  gamerun::script[14] = [&] {
    drawn = gamerun::ShareNotClearColour();
    least = gamerun::LeastDrawnShareOfScene();
  };
  std::mt19937 random(1234u + static_cast<unsigned>(sceneIndex));
  const SDL_Keycode keys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_SPACE, SDLK_LSHIFT, SDLK_q, SDLK_e, SDLK_LEFT, SDLK_RIGHT};
  gamerun::everyFrame = [&] {
    const int at = gamerun::frame;
    if (at < 8 || at > 208) return;
    const SDL_Keycode key = keys[random() % std::size(keys)];
    gamerun::PushKey(key, random() % 2 == 0);
    if (sceneIndex >= 3 && at % 3 == 0) {
      // Levels: aim and fire the mask; menus only get pointer moves (a click there may quit).
      const bool press = random() % 2 == 0;
      gamerun::PushMouse(static_cast<int>(random() % 1920), static_cast<int>(random() % 1080), press, !press,
                         random() % 4 == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    } else {
      gamerun::PushMouse(static_cast<int>(random() % 1920), static_cast<int>(random() % 1080), false, false);
    }
  };
  gamerun::script[212] = [] { gamerun::PushQuit(); };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(loadedIndex, sceneIndex);
  EXPECT_GT(drawn, least) << "scene " << sceneIndex << " shows little but the clear colour";
}

// The title menu, the first level and the editor as the README shows them (scripts/screenshots.sh
// keeps the pictures when TAMSEL_SHOT is set); each shows more than the clear colour.
TEST_F(ShippedContent, PicturesOfTitleLevelAndEditor) {
  gamerun::msPerFrame = 50;
  double title = 0.0, level = 0.0, editor = 0.0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [] {
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  gamerun::script[30] = [&] {
    title = gamerun::ShareNotClearColour();
    gamerun::SaveShot("title");
    pendingSceneIndex = 6;
    nextState = Restart;
  };
  // The pointer on the body's head, so the mask stays with it and the camera on both.
  gamerun::everyFrame = [] {
    if (currentSceneIndex == 6 && currentState == Level) gamerun::MergeMaskStep();
  };
  gamerun::script[70] = [&] {
    level = gamerun::ShareNotClearColour();
    gamerun::SaveShot("level");
    nextState = Editor;
  };
  gamerun::script[100] = [&] {
    editor = gamerun::ShareNotClearColour();
    gamerun::SaveShot("editor");
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GT(title, 0.5);
  EXPECT_GT(level, 0.5);
  EXPECT_GT(editor, 0.2);
}

// The layer an object is filed in for drawing (not the collider or picking layers); -1 if none.
int DrawingLayerOf(const GameObject* object) {
  for (const RenderLayer& layer : RenderLayers) {
    if (layer.id == kColliderLayer || layer.id == kEditorPickingLayer) continue;
    if (std::find(layer.objects.begin(), layer.objects.end(), object) != layer.objects.end()) return layer.id;
  }
  return -1;
}

// Share of the window pixels over a world rectangle (title view: camera at the origin) that are
// the logo's cream lettering; the night backdrop there is dark blue.
double CreamShare(float left, float bottom, float right, float top) {
  const SDL_Point a = gamerun::ScreenOfWorld(left, top), b = gamerun::ScreenOfWorld(right, bottom);
  // Screen rows from the top; the area counts GL rows from the bottom.
  return gamerun::ShareOfPicture({a.x, 1080 - b.y, b.x, 1080 - a.y}, 4, 4, [](const unsigned char* pixel) {
    return pixel[0] > 190 && pixel[1] > 180 && pixel[2] > 150;
  });
}

// The title logo is filed in a drawing layer above the backdrop (layer 40 draws colliders only)
// and its lettering shows on the screen.
TEST_F(ShippedContent, TitleLogoDrawsOverTheBackdrop) {
  gamerun::msPerFrame = 50;
  int logoLayer = -2, backdropLayer = -2;
  double lettering = 0.0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [] {
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  gamerun::script[30] = [&] {
    if (GameObject* logo = GameObject::Find("Logo")) logoLayer = DrawingLayerOf(logo);
    if (GameObject* backdrop = GameObject::Find("Backdrop")) backdropLayer = DrawingLayerOf(backdrop);
    lettering = CreamShare(-200.0f, 150.0f, 200.0f, 250.0f);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GE(backdropLayer, 0);
  EXPECT_GT(logoLayer, backdropLayer);
  EXPECT_GT(lettering, 0.05);
}

// Only the textures the current scene draws hold texels: the title's backdrop is uploaded while
// the title menu shows and given back when the boss arena takes over, whose backdrop then draws.
TEST_F(ShippedContent, ASceneSwitchGivesBackTheTexturesOfTheSceneBefore) {
  gamerun::msPerFrame = 50;
  Texture* title = nullptr;
  Texture* arena = nullptr;
  bool titleInTitle = false, arenaInTitle = true, titleInArena = true, arenaInArena = false;
  double arenaPicture = 0.0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [] {
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  gamerun::script[30] = [&] {
    title = RenderManager::GetTexture("Resource Files\\Textures\\Backgrounds\\title.dds");
    arena = RenderManager::GetTexture("Resource Files\\Textures\\Backgrounds\\arena_far.dds");
    titleInTitle = title && title->IsResident();
    arenaInTitle = arena && arena->IsResident();
    pendingSceneIndex = 13;
    nextState = Restart;
  };
  gamerun::script[60] = [&] {
    titleInArena = title && title->IsResident();
    arenaInArena = arena && arena->IsResident();
    arenaPicture = gamerun::ShareNotClearColour();
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_NE(title, nullptr);
  EXPECT_NE(arena, nullptr);
  EXPECT_TRUE(titleInTitle);
  EXPECT_FALSE(arenaInTitle);
  EXPECT_FALSE(titleInArena);
  EXPECT_TRUE(arenaInArena);
  EXPECT_GT(arenaPicture, 0.9);
}

// In the first level the mask's offence shot and, in utility mode, its utility shot leave the
// mask and fly (a body read from a file holds every velocity to its Max Speed), and the level
// starts without a bullet pool complaining of a missing prefab.
TEST_F(ShippedContent, MaskShotsFlyFromTheMask) {
  gamerun::msPerFrame = 50;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [] {
    pendingSceneIndex = 6;
    nextState = Restart;
  };
  std::vector<std::string> poolComplaints;
  gamerun::script[4] = [] { debugConsoleLog.clear(); };
  // Aim right of the mask and fire: offence fires on the press, utility on the release.
  auto aimRight = [] {
    GameObject* mask = GameObject::Find("Mask");
    const vec2 at = mask ? mask->transform.globalPosition : vec2{0.0f, 0.0f};
    return gamerun::ScreenOfWorldNow(at.x + 300.0f, at.y);
  };
  // The pointer goes right first and the click follows, as a hand aims: the mask leaves the
  // corner it flew to (a shot fired against a wall ends at once).
  gamerun::script[28] = [aimRight] { gamerun::PushMouse(aimRight().x, aimRight().y, false, false); };
  gamerun::script[30] = [&, aimRight] {
    for (const std::string& line : debugConsoleLog)
      if (line.rfind("BulletManager", 0) == 0) poolComplaints.push_back(line);
    gamerun::PushMouse(aimRight().x, aimRight().y, true, false);
  };
  gamerun::script[32] = [aimRight] { gamerun::PushMouse(aimRight().x, aimRight().y, false, true); };
  // One notch of the wheel toward the player: offence to utility.
  gamerun::script[50] = [] {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = gamerun::MainWindowId();
    wheel.wheel.y = -1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
  };
  gamerun::script[70] = [aimRight] { gamerun::PushMouse(aimRight().x, aimRight().y, true, false); };
  gamerun::script[72] = [aimRight] { gamerun::PushMouse(aimRight().x, aimRight().y, false, true); };
  // The furthest any active shot of each kind got from where it was first seen.
  std::map<std::string, vec2> firstSeen;
  std::map<std::string, float> furthest;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != 6 || gamerun::frame < 28) return;
    for (Bullet* bullet : BulletList) {
      if (bullet == nullptr || bullet->owner == nullptr || !bullet->owner->isActive) continue;
      const std::string kind = bullet->owner->name;
      const vec2 at = bullet->owner->transform.globalPosition;
      if (!firstSeen.count(kind)) firstSeen[kind] = at;
      const float dx = at.x - firstSeen[kind].x, dy = at.y - firstSeen[kind].y;
      furthest[kind] = std::max(furthest[kind], std::sqrt(dx * dx + dy * dy));
    }
    if (gamerun::frame > 95) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(poolComplaints.empty()) << poolComplaints.front();
  EXPECT_GT(furthest["MaskShot"], 150.0f);
  EXPECT_GT(furthest["MaskUtilityShot"], 150.0f);
}

// In the first level the mask flying onto the body's head shows the head marker (its
// "MaskReticle" effect) there, and merging puts it away.
TEST_F(ShippedContent, TheMaskMarksTheHeadItTouches) {
  gamerun::msPerFrame = 50;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [] {
    pendingSceneIndex = 6;
    nextState = Restart;
  };
  bool marked = false, merged = false, markedAfterMerge = false;
  float nearestToHead = 1e9f;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != 6 || currentState != Level || gamerun::frame < 10) return;
    const bool wasMerged = merged;
    merged = gamerun::MergeMaskStep();
    GameObject* marker = GameObject::Find("HeadMarker");
    GameObject* head = GameObject::Find("Head");
    if (VfxPlayerManager::IsPlaying("MaskReticle") && marker && head) {
      marked = true;
      const vec2 d = marker->transform.globalPosition - head->transform.globalPosition;
      nearestToHead = std::min(nearestToHead, std::sqrt(d.x * d.x + d.y * d.y));
      if (wasMerged) markedAfterMerge = true;
    }
    if (gamerun::frame > 160 || (wasMerged && gamerun::frame > 20)) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(marked);
  EXPECT_LT(nearestToHead, 60.0f);
  EXPECT_TRUE(merged);
  EXPECT_FALSE(markedAfterMerge);
}

// The mask's own effects in the first level: a wheel notch plays the mode swirl, and the merge
// plays the marker of the mask's mode on the body. (The merge beam shows on a body to take over:
// the possession test.)
TEST_F(ShippedContent, TheMaskShowsItsModeSwirlAndMergeMarker) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(6);
  gamerun::script[30] = [] {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = gamerun::MainWindowId();
    wheel.wheel.y = -1;  // offence to utility
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
  };
  bool swirled = false, merged = false;
  bool markerOnBody = false;
  int markerState = -1, modeWhenMerged = -1, mergedAt = 0;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != 6 || currentState != Level || gamerun::frame < 10) return;
    Mask* mask = Part<Mask>("Mask");
    if (!mask) return;
    if (GameObject* swirl = GameObject::Find("Mode Switch"); swirl && swirl->isActive) swirled = true;
    if (gamerun::frame < 45) return;
    if (!merged && gamerun::MergeMaskStep()) {
      merged = true;
      mergedAt = gamerun::frame;
      modeWhenMerged = mask->mode_;
    }
    GameObject* marker = GameObject::Find("Merge Marker");
    if (merged && marker && marker->isActive && gamerun::frame <= mergedAt + 3) {
      const vec2 d = marker->transform.globalPosition - Where("Player");
      markerOnBody = std::sqrt(d.x * d.x + d.y * d.y) < 5.0f;
      if (Animator* animator = marker->GetComponent<Animator>()) markerState = animator->currentState;
    }
    if (gamerun::frame > 200 || (merged && gamerun::frame > mergedAt + 5)) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(swirled);
  ASSERT_TRUE(merged);
  EXPECT_TRUE(markerOnBody);
  EXPECT_EQ(modeWhenMerged, MaskUtility);
  EXPECT_EQ(markerState, modeWhenMerged);
}

INSTANTIATE_TEST_SUITE_P(EarlyScenes, ShippedSceneRun, testing::Range(0, 7));

}  // namespace
