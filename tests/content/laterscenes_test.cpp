// The later levels, the cutscene before the boss, the boss arena and the credits, run in the real
// program with pushed input and simulated time.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <random>
#include <string>

#include "components/environment/tilemapdraw.h"
#include "content/gamerun.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/programstate.h"

namespace {

constexpr int kFirstLaterScene = 7;
constexpr int kLastScene = 14;

class LaterScenes : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

class LaterSceneRun : public LaterScenes, public testing::WithParamInterface<int> {};

// Twenty seconds of random keys and mouse (simulated, six steps a frame); the picture must show
// more than the clear colour, and nothing may fail a check.
TEST_P(LaterSceneRun, TwentySecondsOfRandomInputWithoutAFailedCheck) {
  const int sceneIndex = GetParam();
  gamerun::msPerFrame = 100;
  int loadedIndex = -2;
  double drawn = 0.0, least = 0.5;
  gamerun::LoadSceneAt(sceneIndex);
  gamerun::script[6] = [&] { loadedIndex = currentSceneIndex; };
  gamerun::script[14] = [&] {
    drawn = gamerun::ShareNotClearColour();
    least = gamerun::LeastDrawnShareOfScene();
    gamerun::SaveShot("scene" + std::to_string(sceneIndex));
  };
  std::mt19937 random(4321u + static_cast<unsigned>(sceneIndex));
  const SDL_Keycode keys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_SPACE, SDLK_LSHIFT, SDLK_q, SDLK_e, SDLK_1, SDLK_2, SDLK_3};
  gamerun::everyFrame = [&] {
    const int at = gamerun::frame;
    if (at < 16 || at > 216) return;
    gamerun::PushKey(keys[random() % std::size(keys)], random() % 2 == 0);
    if (at % 3 == 0) {
      const bool press = random() % 2 == 0;
      gamerun::PushMouse(static_cast<int>(random() % 1920), static_cast<int>(random() % 1080), press, !press,
                         random() % 4 == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    }
  };
  gamerun::script[220] = [] { gamerun::PushQuit(); };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(loadedIndex, sceneIndex);
  EXPECT_GT(drawn, least) << "scene " << sceneIndex << " shows little but the clear colour";
}

// A second start-up in one process makes the tilemap's draw buffers anew: names kept from the
// closed context would be handed to other objects of the new one (the tiles then drew through a
// particle emitter's vertex layout).
TEST_F(LaterScenes, SecondStartUpMakesItsOwnTileBuffers) {
  gamerun::script[3] = [] { gamerun::PushQuit(); };
  ASSERT_EQ(gamerun::Run(), 0);
  gamerun::frame = 0;
  bool isArray = false;
  gamerun::script[3] = [&] {
    isArray = TilemapManager::tileVertexArray != 0 && glIsVertexArray(TilemapManager::tileVertexArray);
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(isArray);
}

// The later scenes import in the running program without a word in the debug console: no
// misread block (a tile block short of its flags read its offset as the sheet's path) and no
// prefab reference that names no prefab.
TEST_F(LaterScenes, LaterScenesImportCleanly) {
  std::vector<std::string> problems;
  size_t imported = 0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    for (size_t i = kFirstLaterScene; i < sceneList.size() && i <= kLastScene; ++i) {
      debugConsoleLog.clear();
      Scene* scene = ImportScene(sceneList[i]);
      if (scene == nullptr) {
        problems.push_back(sceneList[i] + " does not import");
        continue;
      }
      ++imported;
      for (const std::string& line : debugConsoleLog) problems.push_back(sceneList[i] + ": " + line);
      delete scene;
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(imported, static_cast<size_t>(kLastScene - kFirstLaterScene + 1));
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LaterSceneRun, testing::Range(kFirstLaterScene, kLastScene + 1));

}  // namespace
