// Every shipped scene and prefab read through the engine and written back with its own writer comes
// back byte for byte (CR LF as stored), and reading what was written changes nothing again. Run
// inside the program, so textures, materials and prefab references resolve as the game has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "platform/files.h"

namespace {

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

}  // namespace
