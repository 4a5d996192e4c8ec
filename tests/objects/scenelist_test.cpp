/*
 * Checks how the program moves between scenes: GoToNextScene and NewScene only record what is
 * wanted and request a program state, and LoadPendingScene later carries out the switch. The
 * fixture replaces the program's hooks with counters, so a test can see which request was made
 * without running the program. Scenes are owned through the globals currentScene and pendingScene,
 * which the fixture frees after each test.
 */
#include "objects/scenelist.h"

#include <gtest/gtest.h>

#include "objects/gameobject.h"
#include "objects/scene.h"
#include "platform/files.h"
#include "support/teststate.h"

namespace {

int requestedState = 0;
int winScreens = 0;
int layerClears = 0;

// Scene-list globals and hooks set up per test (the test-state listener puts them back).
class SceneSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    requestedState = 0;
    winScreens = 0;
    layerClears = 0;
    // Records the state instead of entering it, so the switch happens only when a test calls
    // LoadPendingScene itself.
    requestProgramState = [](int state) { requestedState = state; };
    showWinScreen = [] { ++winScreens; };
    clearSceneRenderLayers = [] { ++layerClears; };
    sceneList.clear();
    currentSceneIndex = -1;
    pendingSceneIndex = -1;
    pendingScenePath.clear();
  }
  // Frees whatever the globals still hold. This works because a switch moves the pointer and
  // clears pendingScene, so the two never name the same scene here.
  void TearDown() override {
    delete currentScene;
    currentScene = nullptr;
    delete pendingScene;
    pendingScene = nullptr;
  }

  static Scene* MakeScene(const std::string& path) {
    Scene* scene = new Scene(path, new GameObject(GetFileStem(path)));
    return scene;
  }
};

TEST(SceneConfig, EveryNonEmptyLineIsAPath) {
  // Only lines left empty after removing the \r are dropped. A line of two spaces counts as a path
  // and is returned unchanged.
  EXPECT_EQ(ParseSceneConfig("Resource Files\\Scenes\\A.scn\r\n\r\nResource Files\\Scenes\\B.scn\r\n  \n"),
            (std::vector<std::string>{"Resource Files\\Scenes\\A.scn", "Resource Files\\Scenes\\B.scn", "  "}));
  EXPECT_TRUE(ParseSceneConfig("").empty());
}

TEST_F(SceneSwitch, GoToNextSceneFollowsTheList) {
  sceneList = {"a", "b", "c", "d", "e"};
  // 4 is the last index of five entries, so the win screen appears and no switch is requested.
  currentSceneIndex = 4;
  EXPECT_EQ(GoToNextScene(), currentScene);
  EXPECT_EQ(winScreens, 1);
  EXPECT_EQ(requestedState, 0);
  EXPECT_EQ(pendingSceneIndex, -1);

  currentSceneIndex = -1;  // opened by path
  GoToNextScene();
  EXPECT_EQ(pendingSceneIndex, 0);
  EXPECT_EQ(requestedState, kRestartProgramState);

  // Past the end of the list there is neither a next scene nor a win screen, just a null result.
  currentSceneIndex = 7;
  pendingSceneIndex = -1;
  EXPECT_EQ(GoToNextScene(), nullptr);
  EXPECT_EQ(pendingSceneIndex, -1);

  sceneList.clear();
  currentSceneIndex = -1;
  GoToNextScene();
  EXPECT_EQ(winScreens, 2);  // -1 equals 0 - 1
}

TEST_F(SceneSwitch, NothingPendingKeepsTheScene) {
  currentScene = MakeScene("Keep.scn");
  Scene* kept = currentScene;
  LoadPendingScene();
  EXPECT_EQ(currentScene, kept);
  EXPECT_EQ(layerClears, 0);
}

TEST_F(SceneSwitch, PendingIndexBeatsPathAndBadIndexKeepsTheScene) {
  const std::string folder = TestFolderWindowsPath();
  Scene* file = MakeScene(folder + "\\One.scn");
  // The file has to exist because the switch below really loads it.
  ASSERT_TRUE(SaveScene(file));
  delete file;

  sceneList = {folder + "\\One.scn"};
  currentScene = MakeScene("Old.scn");
  pendingSceneIndex = 0;
  // No such file was written, so a scene named "One" can only have come from the index. Both
  // requests are cleared by the one switch.
  pendingScenePath = folder + "\\Other.scn";
  LoadPendingScene();
  ASSERT_NE(currentScene, nullptr);
  EXPECT_EQ(currentScene->name, "One");
  EXPECT_EQ(currentSceneIndex, 0);
  EXPECT_EQ(pendingSceneIndex, -1);
  EXPECT_TRUE(pendingScenePath.empty());
  EXPECT_EQ(layerClears, 1);

  Scene* kept = currentScene;
  // A bad index uses up the request but leaves the old scene alone. A path that fails to load,
  // tried next, costs the old scene.
  pendingSceneIndex = 3;  // not in the list
  LoadPendingScene();
  EXPECT_EQ(currentScene, kept);
  EXPECT_EQ(pendingSceneIndex, -1);

  pendingScenePath = folder + "\\Missing.scn";
  LoadPendingScene();
  EXPECT_EQ(currentScene, nullptr);  // the old scene is gone, the new one failed to load
  EXPECT_EQ(currentSceneIndex, -1);
}

TEST_F(SceneSwitch, NewSceneTakesOverAtTheNextSwitch) {
  currentScene = MakeScene("Old.scn");
  // The new scene waits in pendingScene until LoadPendingScene makes it current. Its index is then
  // -1, since it is not an entry of the list.
  Scene* created = NewScene("Fresh");
  EXPECT_EQ(created->path, "Resource Files\\Scenes\\Fresh.scn");
  EXPECT_EQ(created->root->name, "Fresh");
  // It starts with the object that draws its tilemap.
  ASSERT_EQ(created->root->transform.children.size(), 1u);
  EXPECT_TRUE(created->root->transform.children[0]->owner->HasComponentNamed("class TilemapRenderer"));
  EXPECT_EQ(requestedState, kRestartProgramState);
  LoadPendingScene();
  EXPECT_EQ(currentScene, created);
  EXPECT_EQ(pendingScene, nullptr);
  EXPECT_EQ(currentSceneIndex, -1);
  UnloadScene();
  EXPECT_EQ(currentScene, nullptr);
}

TEST_F(SceneSwitch, NewSceneRefusesTheNameOfASceneFileUnlessTheUserChoseToReplaceIt) {
  // A value the code does not request, so an unchanged -1 shows that the refusal asked for no
  // switch.
  requestedState = -1;
  EXPECT_EQ(NewScene("Bloom"), nullptr);  // a shipped scene: nothing replaces it unasked
  EXPECT_EQ(requestedState, -1);
  EXPECT_EQ(pendingScene, nullptr);
  Scene* replacing = NewScene("Bloom", true);
  ASSERT_NE(replacing, nullptr);
  EXPECT_EQ(replacing->path, "Resource Files\\Scenes\\Bloom.scn");
  // No switch took place, so the scene is still pending and is freed here; the null keeps TearDown
  // from deleting it again.
  delete pendingScene;
  pendingScene = nullptr;
}

}  // namespace
