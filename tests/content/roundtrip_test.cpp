// Every shipped scene and prefab read through the engine and written back with its own writer comes
// back byte for byte (CR LF as stored), and reading what was written changes nothing again. Run
// inside the program, so textures, materials and prefab references resolve as the game has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <imgui.h>

#include "content/gamerun.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "platform/files.h"
#include "system/programstate.h"

namespace {

// A scene written by hand, without a tilemap block: a sheet animator whose renderer stores another
// cell and texture than its first state shows, and one whose state has no texture of its own.
const char* const kAnimatedSceneText =
    "$0(Scene)\n  GameObjects = 2\n~0(Scene)\n"
    "$1(GameObject)\n  name = Walker\n  uID = 1\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
    "  layerID = 0\n  parent = 0\n~1(GameObject)\n"
    "$2(Transform)\n  Global Position = {0.000000, 0.000000}\n  Global Rotation = 0.000000\n"
    "  Global Scale = {64.000000, 64.000000}\n~2(Transform)\n"
    "$4(Component)\nclass Renderer\nResource Files\\Materials\\Sheet4x2.mtl\n"
    "Resource Files\\Textures\\Test\\sheet_4x2.dds\n0.000000 0.000000\n1.000000 1.000000 1.000000 1.000000\n"
    "class Component\n1\n~4(Component)\n"
    "$4(Component)\nclass Animator\n1\n0.020000\n4\n2\nNone\n"
    "Walk\nResource Files\\Textures\\Characters\\elder.dds\n3\n4\n0.100000\n0\n0\n"
    "class Component\n1\n~4(Component)\n"
    "$1(GameObject)\n  name = Cloud\n  uID = 2\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n"
    "  layerID = 0\n  parent = 0\n~1(GameObject)\n"
    "$2(Transform)\n  Global Position = {0.000000, 0.000000}\n  Global Rotation = 0.000000\n"
    "  Global Scale = {64.000000, 64.000000}\n~2(Transform)\n"
    "$4(Component)\nclass Renderer\nResource Files\\Materials\\Default.mtl\n"
    "Resource Files\\Textures\\World\\poisonCloud1.dds\n0.000000 1.000000\n1.000000 1.000000 1.000000 1.000000\n"
    "class Component\n1\n~4(Component)\n"
    "$4(Component)\nclass Animator\n1\n0.020000\n1\n1\nNone\n1\nNone\n1\n1\n0.100000\n0\n0\n"
    "class Component\n1\n~4(Component)\n";

const char* const kEmptyTilemapBlock =
    "$5(Tilemap)\n0x0 tiles\n64.000000 64.000000\n64.000000 64.000000\n1x1 spritesheet\n1\nNone\n"
    "0.000000 0.000000\n~5(Tilemap)\n";

// Windows spellings of the files under one resource folder, in name order.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != extension) continue;
    std::string path = entry.path().string();
    std::replace(path.begin(), path.end(), '/', '\\');
    paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The first line where two texts part, for the message.
std::string FirstDifference(const std::string& stored, const std::string& written) {
  const std::vector<std::string> a = Platform::SplitLines(stored);
  const std::vector<std::string> b = Platform::SplitLines(written);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string left = i < a.size() ? a[i] : "<end>";
    const std::string right = i < b.size() ? b[i] : "<end>";
    if (left != right) return "line " + std::to_string(i + 1) + ": \"" + left + "\" came back as \"" + right + "\"";
  }
  return "line ends differ";
}

std::string SceneWrittenFrom(const std::string& path, const std::string& text) {
  Scene* scene = ImportSceneText(path, text);
  if (scene == nullptr) return std::string();
  std::string written = Platform::ToCrlf(SceneToText(*scene));
  delete scene;
  return written;
}

std::string PrefabWrittenFrom(const std::string& path, const std::string& text) {
  Prefab* prefab = GameObjectUtility::LoadPrefabText(path, text);
  std::string written = Platform::ToCrlf(prefab->ToText());
  delete prefab;
  return written;
}

// Reads each file, writes it back, and reads and writes that once more; lists what differs.
std::vector<std::string> RoundTripProblems(const std::vector<std::string>& paths,
                                           std::string (*writtenFrom)(const std::string&, const std::string&)) {
  std::vector<std::string> problems;
  for (const std::string& path : paths) {
    std::string stored;
    if (!Platform::ReadFile(path, stored)) {
      problems.push_back(path + ": unreadable");
      continue;
    }
    const std::string first = writtenFrom(path, stored);
    if (first != stored) {
      problems.push_back(path + ": " + FirstDifference(stored, first));
      continue;
    }
    const std::string second = writtenFrom(path, first);
    if (second != first) problems.push_back(path + " (second pass): " + FirstDifference(first, second));
  }
  return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class ShippedRoundTrip : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_F(ShippedRoundTrip, EverySceneAndPrefabWritesBackAsStored) {
  std::vector<std::string> sceneProblems, prefabProblems;
  size_t scenes = 0, prefabs = 0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    const std::vector<std::string> scenePaths = FilesUnder("Resource Files/Scenes", ".scn");
    const std::vector<std::string> prefabPaths = FilesUnder("Resource Files/Prefabs", ".pfb");
    scenes = scenePaths.size();
    prefabs = prefabPaths.size();
    // Prefabs first, then again after the scenes: neither order may change what is written.
    prefabProblems = RoundTripProblems(prefabPaths, PrefabWrittenFrom);
    sceneProblems = RoundTripProblems(scenePaths, SceneWrittenFrom);
    std::vector<std::string> again = RoundTripProblems(prefabPaths, PrefabWrittenFrom);
    for (const std::string& problem : again) prefabProblems.push_back("after the scenes: " + problem);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GE(scenes, 18u);
  EXPECT_GE(prefabs, 89u);
  EXPECT_TRUE(sceneProblems.empty()) << sceneProblems.size() << " scenes differ:\n" << Joined(sceneProblems);
  EXPECT_TRUE(prefabProblems.empty()) << prefabProblems.size() << " prefabs differ:\n" << Joined(prefabProblems);
}

// Read after a scene with tiles, the hand-written scene keeps every value it stores (the animators
// leave their renderers alone) and gets the empty tilemap, not the tiles of the scene before.
TEST_F(ShippedRoundTrip, ReadingKeepsRendererValuesAndNoTilesComeFromTheSceneBefore) {
  std::string written, tiled;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    Scene* before = ImportScene("Resource Files\\Scenes\\TilemapDemo.scn");
    tiled = before ? SceneToText(*before) : std::string();
    delete before;
    Scene* scene = ImportSceneText("Resource Files\\Scenes\\Animated.scn", kAnimatedSceneText);
    written = scene ? SceneToText(*scene) : std::string();
    delete scene;
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_NE(tiled.find("30x14 tiles"), std::string::npos);
  std::string expected = kAnimatedSceneText;
  expected.insert(expected.find("$1(GameObject)"), kEmptyTilemapBlock);
  EXPECT_EQ(written, expected) << FirstDifference(expected, written);
}

// Each shipped scene opened in the editor and left unchanged for a few frames: what its save would
// write is the file as stored.
TEST_F(ShippedRoundTrip, EverySceneOpenedInTheEditorSavesBackAsStored) {
  const std::vector<std::string> paths = FilesUnder("Resource Files/Scenes", ".scn");
  std::vector<std::string> problems;
  bool allOpened = true;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [] {
    ImGui::CreateContext();  // the editor takes it over
    nextState = Editor;
  };
  const int kFramesPerScene = 8;
  for (size_t i = 0; i < paths.size(); ++i) {
    const int opened = 12 + static_cast<int>(i) * kFramesPerScene;
    gamerun::script[opened] = [&, i] {
      pendingScenePath = paths[i];
      nextState = Restart;
    };
    gamerun::script[opened + kFramesPerScene - 1] = [&, i] {
      if (currentState != Editor || currentScene == nullptr || currentScene->path != paths[i]) {
        allOpened = false;
        problems.push_back(paths[i] + ": not open in the editor");
        return;
      }
      std::string stored;
      Platform::ReadFile(paths[i], stored);
      const std::string saved = Platform::ToCrlf(SceneToText(*currentScene));
      if (saved != stored) problems.push_back(paths[i] + ": " + FirstDifference(stored, saved));
    };
  }
  gamerun::script[12 + static_cast<int>(paths.size()) * kFramesPerScene] = [] { gamerun::PushQuit(); };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(allOpened);
  EXPECT_GE(paths.size(), 18u);
  EXPECT_TRUE(problems.empty()) << problems.size() << " scenes differ:\n" << Joined(problems);
}

}  // namespace
