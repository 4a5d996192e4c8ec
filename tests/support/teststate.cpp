#include "support/teststate.h"

#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "graphics/fontatlas.h"
#include "graphics/renderlayer.h"
#include "objects/tag.h"
#include "platform/files.h"
#include "support/displayhold.h"
#include "system/errorlog.h"
#include "system/resourcescan.h"

namespace {

struct StartState {
  std::string workingFolder;
  std::string documentsFolder;
  std::map<std::string, std::string> environment;
  std::vector<Tag> tags;
  std::vector<std::vector<std::string>> resourceLists;
  std::vector<std::string> fontPaths;
  std::vector<std::string> fontNames;
};

StartState start;
std::string testFolder;

std::vector<std::vector<std::string>*> ResourceLists() {
  return {&textureFiles, &materialFiles, &shaderFiles, &sceneFiles, &prefabFiles, &soundFiles};
}

std::map<std::string, std::string> Environment() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return variables;
}

}  // namespace

void TestStateListener::OnTestProgramStart(const testing::UnitTest&) {
  HoldDisplayOpen();
  start.workingFolder = std::filesystem::current_path().string();
  start.documentsFolder = documentsFolder;
  start.environment = Environment();
  start.tags = knownTags;
  for (auto* list : ResourceLists()) start.resourceLists.push_back(*list);
  start.fontPaths = FontPaths;
  start.fontNames = FontNames;
}

void TestStateListener::OnTestProgramEnd(const testing::UnitTest&) { ReleaseDisplay(); }

void TestStateListener::OnTestStart(const testing::TestInfo&) {
  // Per-user files (the error log, configuration) of a test land in its own folder.
  documentsFolder = TestFolderWindowsPath();
}

void TestStateListener::OnTestEnd(const testing::TestInfo&) {
  std::error_code ignored;
  std::filesystem::current_path(start.workingFolder, ignored);
  documentsFolder = start.documentsFolder;
  for (const auto& entry : Environment())
    if (!start.environment.count(entry.first)) unsetenv(entry.first.c_str());
  for (const auto& [name, value] : start.environment) setenv(name.c_str(), value.c_str(), 1);
  knownTags = start.tags;
  const auto lists = ResourceLists();
  for (size_t i = 0; i < lists.size(); ++i) *lists[i] = start.resourceLists[i];
  FontPaths = start.fontPaths;
  FontNames = start.fontNames;
  if (!RenderLayers.empty()) RenderManager::DestroyLayers();
  SDL_SetEventFilter(nullptr, nullptr);
  if (!testFolder.empty()) std::filesystem::remove_all(testFolder, ignored);
  testFolder.clear();
}

const std::string& TestFolder() {
  if (testFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamsel-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) testFolder = pattern;
  }
  return testFolder;
}

std::string TestFolderWindowsPath() { return Platform::WindowsPath(TestFolder()); }

std::string MakeTestSubfolder() {
  std::string pattern = TestFolder() + "/XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool EnterTestFolder() {
  std::error_code failed;
  std::filesystem::current_path(TestFolder(), failed);
  return !failed;
}
