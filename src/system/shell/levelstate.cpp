/*
 * Runs a scene as a program state, from import to release. Load imports the scene, Init prepares
 * its objects, UI, camera and cursor, and Free and Unload take them down again. A restart passes
 * through Free and Init only, so Init is where a pending scene change is picked up. In each frame
 * Update runs the fixed steps and Draw shows the result. A fixed step handles focus, keys and
 * pause first, then moves the world if it may, and refreshes the cursor, UI and transforms even
 * while paused.
 */
#include "system/crashlog.h"
#include "system/shell/levelstate.h"

#include <GL/glew.h>

#include "gamefiles/characters/camerafollow.h"
#include "components/environment/tilemapmanager.h"
#include "components/renderer.h"
#include "editor/debugdraw/debughotkeys.h"
#include "editor/debugdraw/gameobjectinfovisualizer.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/switch.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/tilerules.h"
#include "graphics/camera.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "managers/tutorialmanager.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "objects/traversal.h"
#include "physics/collider.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "physics/worldstep.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "system/errorlog.h"
#include "graphics/graphicsstartup.h"
#include "system/input.h"
#include "system/controller.h"
#include "system/shell/levelbounds.h"
#include "system/shell/gamesteps.h"
#include "system/shell/levelservices.h"
#include "system/shell/levelwarnings.h"
#include "components/performancevisualizer.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "system/timemarks.h"
#include "system/window.h"
#include "ui/customcursor.h"
#include "ui/optionspage.h"
#include "ui/contentfitter.h"
#include "ui/uipass.h"

// The same scene as currentScene, set again in both Load and Init because either may change it.
Scene* levelScene = nullptr;
GameObject* cursorRoot = nullptr;
bool levelHasFocus = false;
bool levelHadFocus = false;
// While set, a running game advances only in a step where 0 is released; Ctrl+Shift+9 toggles it.
bool stepMode = false;

namespace {

const char* const kSource = "system\\levelstate";

// An instance of a stored prefab, or none when the prefab is missing or empty.
GameObject* InstantiatePrefab(const char* path) {
  Prefab* prefab = GameObjectUtility::GetPrefab(path);
  return prefab && prefab->root ? GameObject::InstantiateInstance(prefab->root) : nullptr;
}

void CreateCursor() {
  cursorRoot = InstantiatePrefab(kCursorParentPrefab);
  if (!cursorRoot) return;  // no cursor prefab: the game runs with the system cursor
  Platform::ShowSystemCursor(false);
  for (const char* child : {kMenuCursorPrefab, kLevelCursorPrefab}) {
    if (GameObject* instance = InstantiatePrefab(child)) cursorRoot->transform.AddChild(instance);
  }
  cursorRoot->Init();
}

// A cutscene with nothing to click (the credits have their menu button) hides the game's pointer.
bool cursorHidden_ = false;

// Searches the tree with its own stack instead of recursion; a null transform simply gives false.
bool HoldsCutscene(const Transform* transform) {
  std::vector<const Transform*> pending{transform};
  while (!pending.empty()) {
    const Transform* node = pending.back();
    pending.pop_back();
    if (node == nullptr) continue;
    if (node->owner != nullptr && node->owner->GetComponent<CutsceneManager>() != nullptr) return true;
    for (const Transform* child : node->children) pending.push_back(child);
  }
  return false;
}

void FindUIManager() {
  uiManagerObject_ = GameObject::FindWithTag("UI Manager");
  if (!uiManagerObject_) return;
  uiRoot_ = &uiManagerObject_->transform;
  // The scale is noted before FitUIToView runs, while it is still the one the scene gave.
  uiRootScale_ = uiRoot_->globalScale;
  CollectInteractableUI(uiRoot_);
  uiContentFitter_ = uiManagerObject_->GetComponent<ContentFitter>();
  if (uiContentFitter_) FitUIToView();
}

// The follow needs both objects with their components; a scene lacking either, such as a menu,
// sets no targets.
void FindCameraFollowTargets() {
  GameObject* maskObject = GameObject::Find("Mask");
  GameObject* playerObject = GameObject::Find("Player");
  Mask* mask = maskObject ? maskObject->GetComponent<Mask>() : nullptr;
  Player* player = playerObject ? playerObject->GetComponent<Player>() : nullptr;
  if (mask && player) SetCameraFollowTargets(mask, player);
}

bool MainWindowFocused() {
  return mainWindow && Platform::WindowHasKeyboardFocus(mainWindow->hwnd);
}

// Acts only on the step where focus changes, by comparing it with the value of the step before.
// Losing focus silences the sound players in any scene, but pauses the game only in scenes that
// allow it.
void HandleFocusChange() {
  levelHadFocus = levelHasFocus;
  levelHasFocus = MainWindowFocused();
  if (levelHadFocus && !levelHasFocus) {
    PauseSoundPlayersForFocusLoss();
    if (CurrentScenePauses()) {
      isGameRunning_ = false;
      pausePage_->SetActive(true, true);
    }
  } else if (!levelHadFocus && levelHasFocus) {
    // The game stays paused until the player resumes it.
    ResumeSoundPlayersAfterFocusLoss();
  }
}

// The switch is not immediate: the loop answers Restart with Free and then Init, whose
// LoadPendingScene uses the index.
void RequestRestartInto(int sceneIndex) {
  pendingSceneIndex = sceneIndex;
  nextState = Restart;
}

void HandleLevelKeys() {
  if (!inputHasFocus) return;
  if (CtrlShiftHeld()) {
    if (Input::IsKeyPressed('F')) ToggleFullscreenAndKeep();
    if (Input::IsKeyPressed(Platform::VkFunctionKey(1)) && sceneList.size() > kTitleMenuScene) RequestRestartInto(kTitleMenuScene);
    if (Input::IsKeyPressed(Platform::VkFunctionKey(2))) nextState = Editor;
    // In the first scene this is -1, which the range check below rejects.
    const int previous = currentSceneIndex - 1;
    if (Input::IsKeyPressed(Platform::kVkOemMinus)) {
      if (previous >= 0 && previous < static_cast<int>(sceneList.size())) RequestRestartInto(previous);
    } else if (Input::IsKeyPressed(Platform::kVkOemPlus)) {
      GoToNextScene();
    }
    // A debug chord like the others: a 9 pressed by chance must not stop the game.
    if (Input::IsKeyReleased('9')) stepMode = !stepMode;
  }
}

GameObject* SceneRoot() { return levelScene ? levelScene->root : nullptr; }

void RequestProgramState(int state) { nextState = static_cast<ProgramStateId>(state); }

// What the scene switch asks of the program and the renderer, unless a module installed its own.
void InstallSceneSwitchHooks() {
  // A hook that is already set is kept, so a repeated Load changes nothing.
  if (!requestProgramState) requestProgramState = RequestProgramState;
  if (!showWinScreen) showWinScreen = ShowWinScreen;
  if (!clearSceneRenderLayers) clearSceneRenderLayers = RenderManager::ClearSceneForSwitch;
}

}  // namespace

namespace LevelState {

void Load() {
  InstallSceneSwitchHooks();
  LogCriticalError(!sceneList.empty(), "The scene list is empty: Resource Files\\Config\\SceneConfig.ini names no scene",
                   "!sceneList.empty()", kSource);
  // A scene handed over by the editor comes first. When its import succeeds, currentScene is set
  // and the first-scene fallback below is skipped.
  if (!pendingSceneText.empty()) {
    // The editor plays its open scene, unsaved edits and all; read here, once the editor's own
    // copy is gone, so that names find this scene's objects.
    currentScene = ImportSceneText(pendingScenePath, pendingSceneText);
    currentSceneIndex = pendingSceneIndex;
    // The handover is used once; text left here would be imported again by the next Load.
    pendingSceneText.clear();
    pendingSceneIndex = -1;
    pendingScenePath.clear();
  }
  if (currentScene == nullptr) {
    currentScene = ImportScene(sceneList[0]);
    LogCriticalError(currentScene != nullptr, ("The first scene could not be imported: " + sceneList[0]).c_str(),
                     "ImportScene(sceneList[0])", kSource);
    currentSceneIndex = 0;
  }
  levelScene = currentScene;
  if (SceneRoot()) SceneRoot()->Load();
}

void Init() {
  // Read before LoadPendingScene can change the index; the comparison further down then tells a
  // change of scene from a replay of the same one.
  const int sceneLeft = currentSceneIndex;
  LoadPendingScene();
  levelScene = currentScene;
  CrashLog::SetContext(std::string("playing ") + (currentScene ? currentScene->path : std::string("no scene")));
  Camera::Reset();
  if (GameObject* root = SceneRoot()) {
    // The buttons are added before the root's Init so that they are initialised along with the
    // rest of the scene.
    AddOptionsButtons(root);
    root->Init();
    root->LateUpdate();
    WarnAboutSilentRules(root);
  }
  RenderManager::SortLayers();
  GOInfoVisualizer::Initialize();
  FindUIManager();
  FindMenuPages();
  if (sceneLeft != currentSceneIndex) StartOnButtonTo(sceneLeft);
  // Starting as unfocused means a window in the background is not taken for one that just lost
  // focus. In a focused window the first step takes the regained-focus branch.
  levelHasFocus = false;
  levelHadFocus = false;
  FindCameraFollowTargets();
  LevelBounds::FindBackdrops(SceneRoot() ? &SceneRoot()->transform : nullptr);
  CreateCursor();
  const bool cutscene = SceneRoot() != nullptr && HoldsCutscene(&SceneRoot()->transform);
  // Relies on FindUIManager having run above, since Free emptied the list and the collection there
  // fills it again.
  cursorHidden_ = cutscene && InteractableUIList.empty();
  if (cursorRoot) {
    if (auto* custom = cursorRoot->GetComponent<CustomCursor>()) custom->cutscene_ = cutscene;
  }
  Input::Clear();
  // What the player held when the last scene ended is not a command to this one.
  Platform::LetGoOfHeldKeys();
}

void Update() {
  // A frame may hold several fixed steps or none; the sound system and the performance lines are
  // served once per frame regardless.
  RunGameSteps(FixedUpdate);
  SoundSystem::Update();
  PerformanceVisualizer::FollowCamera();
}

void FixedUpdate() {
  // Both the focus change and the pause input below can stop the game, so the earlier value is
  // kept to notice the moment it pauses.
  const bool wasRunning = isGameRunning_;
  HandleFocusChange();
  HandleLevelKeys();
  UpdatePauseInput();
  if (wasRunning && !isGameRunning_) HideTutorialPromptWhilePaused();
  Camera::Update();
  if (cursorRoot) cursorRoot->Update();

  // In step mode each release of 0 lets one world step through; a paused game still stays still.
  const bool stepAllowed = !stepMode || Input::IsKeyReleased('0');
  GameObject* root = SceneRoot();
  if (isGameRunning_ && stepAllowed) {
    // The callback resolves tile collisions before the camera follow, so the camera aims at
    // corrected positions and not at bodies still inside a tile.
    StepWorld(root, [] {
      TilemapManager::ResolveCollisions();
      AddTimeMark("Tilemap update");
      UpdateCameraFollow();
    });
    // After the bodies have moved (their late update): what left the level this step is back.
    LevelBounds::KeepBodiesInside();
    LevelBounds::EndShotsOutside();
    LevelBounds::KeepCameraInside();
    // Computed last, from the camera as KeepCameraInside left it; an earlier call would choose
    // tiles for a view that is then moved or zoomed.
    TilemapManager::ComputeVisibleRange(Camera::pixelPosition.x, Camera::pixelPosition.y, Camera::zoom);
  }

  // Outside the running branch so the cursor also moves while paused, and before the UI update so
  // that buttons are tested against its position in this step.
  if (cursorRoot) cursorRoot->UpdateTransforms();
  // The options page takes the pointer while it is open: the buttons under it stay still.
  if (!OptionsPage::IsOpen()) UpdateInteractableUI();
  if (root) root->UpdateTransforms();
}

void Draw() {
  if (!mainWindow) return;
  // Black under the scene: a frame before the first draw (or under the level fade) shows no
  // grey flash.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  Graphics::ClearColourBuffer("graphics\\graphics");

  RenderManager::Render();
  // Order decides what covers what: the options page lies over the scene, and the cursor over the
  // page.
  OptionsPage::Draw();
  if (cursorRoot && cursorRoot->isActive && !cursorHidden_) RenderManager::RenderObject(cursorRoot);
  AddTimeMark("Objects render");
  GeometryRenderer::Render();
  PerformanceVisualizer::Draw();
  PerformanceVisualizer::DrawNotice(stepMode ? kStepModeNotice : "");
  if (ShowObjectInfo) GOInfoVisualizer::DrawAndRelease();
  Platform::SwapBuffers(mainWindow->hwnd);
}

// Undoes Init. Pointers into the scene's UI are dropped first, so nothing keeps referring to
// objects that are about to be freed.
void Free() {
  OptionsPage::Close();
  Camera::StopShake();
  uiRoot_ = nullptr;
  uiManagerObject_ = nullptr;
  uiContentFitter_ = nullptr;
  InteractableUIList.clear();
  ForgetMenuPage();
  ClearCollisionTagPairs();  // same-tag groups stay
  if (GameObject* root = SceneRoot()) root->Free();
  ForceManager::Clear();
  ClearCameraFollow();
  LevelBounds::ForgetBackdrops();
  Switch::ReleaseTargetGroups();
  Checkpoint::ClearStatics();
  // The cursor is a separate tree that the scene root does not own. Init creates a new one each
  // time, so it is unloaded and deleted here and not in Unload.
  if (cursorRoot) {
    cursorRoot->Free();
    cursorRoot->Unload();
    GameObject::DeleteTree(cursorRoot);
    cursorRoot = nullptr;
  }
  // Restores what CreateCursor hid, so the next state starts with a visible pointer.
  Platform::ShowSystemCursor(true);
}

void Unload() {
  cursorCollider_ = nullptr;
  // The objects unload while the scene still exists; UnloadScene comes after, and clearing
  // levelScene then makes SceneRoot return null.
  if (GameObject* root = SceneRoot()) root->Unload();
  UnloadScene();
  levelScene = nullptr;
  TileGrid.clear();
  RenderManager::DestroyLayers();
}

}  // namespace LevelState
