#include "support/teststate.h"

#include <cstdio>

#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "components/environment/tilemapmanager.h"
#include "editor/editorgizmo.h"
#include "editor/editorhistory.h"
#include "editor/editorstate.h"
#include "editor/editorwindow.h"
#include "editor/fileviews.h"
#include "editor/inspectorwindow.h"
#include "gamefiles/characters/persistentmodedata.h"
#include "graphics/camera.h"
#include "graphics/fontatlas.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "system/mathutils.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scenelist.h"
#include "objects/tag.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "support/displayhold.h"
#include "system/config.h"
#include "system/window.h"
#include "system/errorlog.h"
#include "system/input.h"
#include "system/inputdevice.h"
#include "system/options.h"
#include "system/programstate.h"
#include "system/resourcescan.h"
#include "ui/buttoncallbacks.h"
#include "ui/uipass.h"

namespace {

std::string startFolder;
std::map<std::string, std::string> startEnvironment;
std::string shaderCacheFolder;
std::string testFolder;
// Each puts one process-wide value back as it was when the tests started.
std::vector<std::function<void()>> restorers;

template <class T>
void Keep(T& global) {
  restorers.push_back([&global, start = global] { global = start; });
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

// The game's run state and the menu pages a scene's init found: a test that left the game paused
// or a page pointer to objects it deleted would change what the next one sees.
void KeepGameFlow() {
  Keep(isGameRunning_);
  Keep(isHowToPlayOpen_);
  for (GameObject** page : {&pausePage_, &controlBodyPage_, &controlFacePage_, &controlControllerPage_,
                            &creditsPage_, &winScreenPage_, &areYouSurePage_})
    Keep(*page);
  Keep(currentSceneIndex);
  Keep(pendingSceneIndex);
  Keep(pendingScenePath);
  Keep(nextState);
  Keep(currentState);
  Keep(previousState);
  Keep(inputHasFocus);
  Keep(cursorPosition);
  Keep(previousCursorPosition);
}

void KeepCamera() {
  Keep(Camera::position);
  Keep(Camera::pixelPosition);
  Keep(Camera::zoom);
  Keep(Camera::roll);
  Keep(Camera::smoothZoomIn);
  Keep(Camera::smoothZoomOut);
  Keep(Camera::smoothZoomTarget);
  Keep(Camera::smoothZoomRate);
  Keep(Camera::shakeActive);
  Keep(Camera::shakeMode);
  Keep(Camera::shakeIntensity);
  Keep(Camera::shakeStep);
  Keep(Camera::shakeTimeLeft);
  Keep(Camera::shakeAngle);
  Keep(Camera::shakeOffset);
  Keep(Camera::cullCentre);
  Keep(Camera::cullHalfSize);
  Keep(ViewProjectionMatrix);
  Keep(ViewMatrix);
  Keep(ProjectionMatrix);
  Keep(WindowProjectionMatrix);
}

// The input arrays, the main window, the scene lists and the editor's own settings, which tests
// point at their own or set for their case.
void KeepInputAndEditor() {
  Keep(currentKeys);
  Keep(previousKeys);
  Keep(mainWindow);
  Keep(options);
  Keep(sceneList);
  Keep(editorSceneList);
  Keep(requestProgramState);
  Keep(showWinScreen);
  Keep(clearSceneRenderLayers);
  Keep(keyboardHasMenu);  // a menu key an earlier test pressed kept the pointer out of the UI pass
  Keep(programStates);
  Keep(guiItemActive);
  Keep(gizmoKeysEnabled);
  Keep(GizmoMode);
  Keep(gridCellSize);
  Keep(EditorLayout);
  Keep(editorClientWidth);
  Keep(editorClientHeight);
  // A rename the file browser still had open renamed the next test's selected file.
  Keep(FileRenameDone);
  Keep(FileRenameStarted);
  Keep(FolderRenameStarted);
}

// Resources a test left loaded belong to its GL context, which is gone: they are dropped, not
// freed (freeing needs that context).
void KeepRenderCaches() {
  Keep(ShaderCache);
  Keep(TextureCache);
  Keep(MaterialCache);
  Keep(MeshCache);
  Keep(ParticleEmitterList);
  Keep(RenderManager::defaultShader);
  Keep(RenderManager::defaultTexture);
  Keep(RenderManager::defaultMaterial);
  Keep(GeometryRenderer::circleShader);
  Keep(GeometryRenderer::polygonShader);
  Keep(GeometryCircles);
  Keep(GeometryCones);
  Keep(GeometryPolygons);
}

void KeepTilemap() {
  using namespace TilemapManager;
  Keep(TileGrid);
  Keep(TileSprites);
  Keep(tilesX);
  Keep(tilesY);
  Keep(colliderSize);
  Keep(spriteSize);
  Keep(spritesX);
  Keep(spritesY);
  Keep(spritesheet);
  Keep(spritesheetPath);
  Keep(shader);
  Keep(offset);
  Keep(farCorner);
  Keep(spriteUVExtent);
  for (int& value : visibleColumns) Keep(value);
  for (int& value : visibleRows) Keep(value);
  Keep(editTilesX);
  Keep(editTilesY);
  Keep(editColliderSize);
  Keep(editSpriteSize);
  Keep(editSpritesX);
  Keep(editSpritesY);
  Keep(editSpritesheet);
  Keep(editOffset);
  Keep(expandLeft);
  Keep(expandDown);
  Keep(selectedSprite);
  Keep(hoveredSprite);
  Keep(inspectorShown);
  Keep(brushAllowed);
}

// The GL driver keeps compiled shaders in a folder of this run, removed at its end: every test
// that starts the program makes a new context, and compiling the same shaders again for each one
// took about a quarter of those tests' time.
void UseOwnShaderCache() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tamsel-shaders-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);  // never in the user's home
    return;
  }
  shaderCacheFolder = pattern;
  setenv("MESA_SHADER_CACHE_DIR", shaderCacheFolder.c_str(), 1);
  unsetenv("MESA_SHADER_CACHE_DISABLE");
}

}  // namespace

namespace {
std::vector<ShownMessage> shownMessages;
void RecordMessage(const std::string& title, const std::string& text) {
  shownMessages.push_back({title, text});
}
}  // namespace

const std::vector<ShownMessage>& ShownMessages() { return shownMessages; }

void TestStateListener::OnTestProgramStart(const testing::UnitTest&) {
  Platform::SetMessageBoxHandler(RecordMessage);
  HoldDisplayOpen();
  UseOwnShaderCache();
  startFolder = std::filesystem::current_path().string();
  startEnvironment = Environment();
  Keep(documentsFolder);
  Keep(config);  // a run's config.txt (window size, level reached) stays with its test
  Keep(knownTags);
  Keep(prefabStorage);  // prefabs a test loaded and kept are dropped with it
  for (auto* list : {&textureFiles, &materialFiles, &shaderFiles, &sceneFiles, &prefabFiles,
                     &soundFiles})
    Keep(*list);
  Keep(FontPaths);
  Keep(FontNames);
  Keep(fixedDeltaTime);
  Keep(frameTime);
  Keep(frameStartTicks);
  Keep(timeAccumulator);
  Keep(stepCount);
  Keep(mouseWheelDelta);  // a wheel turn left over switches the next test's mask mode
  Keep(skipNextMessage);
  Keep(PersistentModeData::maskValues);
  Keep(PersistentModeData::maskSwitches);
  Keep(PersistentModeData::playerValues);
  Keep(PersistentModeData::playerActions);
  Keep(PersistentModeData::weaponTypes);
  KeepCamera();
  KeepGameFlow();
  KeepInputAndEditor();
  KeepTilemap();
  KeepRenderCaches();
}

void TestStateListener::OnTestProgramEnd(const testing::UnitTest&) {
  ReleaseDisplay();
  std::error_code ignored;
  if (!shaderCacheFolder.empty()) std::filesystem::remove_all(shaderCacheFolder, ignored);
}

void TestStateListener::OnTestStart(const testing::TestInfo&) {
  shownMessages.clear();
  // Per-user files (the error log, configuration) of a test land in its own folder.
  documentsFolder = TestFolderWindowsPath();
}

void TestStateListener::OnTestEnd(const testing::TestInfo&) {
  // Only Push and Clear change the list, and they keep the position inside it: a position
  // outside is a test that changed the list behind the history's back (it fails).
  const int entryCount = static_cast<int>(EditorHistory::entries.size());
  if (EditorHistory::current < -1 || EditorHistory::current >= entryCount || EditorHistory::last >= entryCount)
    ADD_FAILURE() << "the test left the editor history at " << EditorHistory::current << " of " << entryCount
                  << " entries";
  EditorHistory::Clear();
  std::error_code ignored;
  std::filesystem::current_path(startFolder, ignored);
  for (const auto& entry : Environment())
    if (!startEnvironment.count(entry.first)) unsetenv(entry.first.c_str());
  for (const auto& [name, value] : startEnvironment) setenv(name.c_str(), value.c_str(), 1);
  for (const auto& restore : restorers) restore();
  if (!RenderLayers.empty()) RenderManager::DestroyLayers();
  SDL_SetEventFilter(nullptr, nullptr);
  // Input a run left queued, or a pointer move held back behind a key, would reach the next one.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Platform::ForgetHeldEvents();
  Platform::ResetKeyboardState();
  ForgetMenuPage();  // a page a UI-pass test opened would count as closing in the next
  // A pad test's last device would make the next test's prompts and aim checks the pad's.
  NoteInputDevice(InputDevice::KeyboardAndMouse);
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

bool WriteRawFile(const std::string& nativePath, const void* data, size_t size) {
  FILE* file = std::fopen(nativePath.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

std::string WriteTestFile(const std::string& name, const void* data, size_t size) {
  const std::string path = TestFolder() + "/" + name;
  return WriteRawFile(path, data, size) ? path : std::string();
}

std::string MakeTestSubfolder() {
  std::string pattern = TestFolder() + "/XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool EnterTestFolder() {
  std::error_code failed;
  std::filesystem::current_path(TestFolder(), failed);
  return !failed;
}
