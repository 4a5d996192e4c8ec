// The level kit: the pieces every level repeats, as prefabs a designer drops in. A level made of
// nothing but shipped prefabs (player, mask, the kit, a platform for a floor, a checkpoint and an
// exit) loads without a problem, stands the player on its floor and leads on at its exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "graphics/renderlayer.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"
#include "platform/files.h"
#include "support/teststate.h"
#include "system/programstate.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr const char* kKit = "Resource Files\\Prefabs\\LevelKit\\";
constexpr float kFloorTop = -168.0f;  // the floor platform stands at y -200, 64 high

struct Piece {
  std::string prefab;
  std::string name;  // the name it takes in the level ("" keeps the prefab's)
  vec2 position;
  vec2 scale;        // (0, 0) keeps the prefab's
};

// What a designer drops into a new scene, in hierarchy order.
const std::vector<Piece>& KitLevelPieces() {
  static const std::vector<Piece> pieces = {
      {"Resource Files\\Prefabs\\LevelObjects\\MovingPlatform.pfb", "Floor", {0.0f, -200.0f}, {2400.0f, 64.0f}},
      {"Resource Files\\Prefabs\\Characters\\Player.pfb", "", {-600.0f, -100.0f}, {}},
      {"Resource Files\\Prefabs\\Characters\\Mask.pfb", "", {-600.0f, 0.0f}, {}},
      {"Resource Files\\Prefabs\\Characters\\MaskReticle.pfb", "", {-600.0f, 0.0f}, {}},
      {"Resource Files\\Prefabs\\Characters\\MaskShield.pfb", "", {-600.0f, 0.0f}, {}},
      {"Resource Files\\Prefabs\\LevelObjects\\Checkpoint.pfb", "Checkpoint 1", {-400.0f, -118.0f}, {}},
      {"Resource Files\\Prefabs\\LevelObjects\\LevelExit.pfb", "Exit", {600.0f, -68.0f}, {}},
      {"Resource Files\\Prefabs\\Managers\\BulletManager.pfb", "", {0.0f, 0.0f}, {}},
      {std::string(kKit) + "Effects.pfb", "", {0.0f, 0.0f}, {}},
      {std::string(kKit) + "UIManager.pfb", "", {0.0f, 0.0f}, {}},
      {std::string(kKit) + "Camera.pfb", "", {-600.0f, 0.0f}, {}},
      {std::string(kKit) + "Music.pfb", "", {0.0f, 0.0f}, {}},
  };
  return pieces;
}

// The scene text of the kit level, made as the editor makes it: each prefab copied under the
// root, then placed. Empty when a prefab is missing.
std::string KitLevelText(const std::string& path) {
  Scene scene(path, new GameObject(GetFileStem(path)));
  for (const Piece& piece : KitLevelPieces()) {
    Prefab* prefab = GameObjectUtility::GetPrefab(piece.prefab);
    if (prefab == nullptr || prefab->root == nullptr) return std::string();
    GameObject* copy = GameObject::Instantiate(prefab->root);
    scene.root->transform.AddChild(copy);
    RenderManager::SyncLayerOrder(copy);
    if (!piece.name.empty()) copy->name = piece.name;
    copy->transform.SetPosition(piece.position);
    if (piece.scale.x != 0.0f) copy->transform.SetScale(piece.scale);
  }
  return SceneToText(scene);
}

// Puts the player at a point, at rest, with the free mask just above it (the exit takes the body
// and the mask together).
void MovePlayer(vec2 to) {
  GameObject* player = Object("Player");
  if (!player) return;
  player->transform.SetPosition(to);
  if (auto* body = player->GetComponent<RigidBody2D>()) body->velocity = {0.0f, 0.0f};
  if (GameObject* mask = Object("Mask")) mask->transform.SetPosition({to.x, to.y + 90.0f});
}

class LevelKit : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_F(LevelKit, ALevelMadeOfTheKitPrefabsRunsFromItsStartToItsExit) {
  const std::string path = TestFolderWindowsPath() + "\\KitLevel.scn";
  bool written = false;
  std::vector<std::string> problems;
  std::vector<std::string> keptList;
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[3] = [&] {
    const std::string text = KitLevelText(path);
    written = !text.empty() && Platform::WriteTextFileAtomic(path, text);
    // The kit level takes the first level's place in the list, so its exit leads to the next.
    keptList = sceneList;
    sceneList[6] = path;
    debugConsoleLog.clear();
    pendingSceneIndex = 6;
    nextState = Restart;
  };
  steprun::Play(
      {
          {"the kit level loads without a problem in the debug console", nullptr, 1, [&] {
             problems = debugConsoleLog;
             return currentSceneIndex == 6 && currentScene && currentScene->name == "KitLevel" &&
                    Object("HUD") && Object("Pause") && problems.empty();
           }},
          {"the player stands on the floor", nullptr, 60, [] {
             const float feet = Where("Player").y;
             return feet > kFloorTop && feet < kFloorTop + 120.0f;
           }},
          {"the checkpoint takes the player", [] { MovePlayer(Where("Checkpoint 1") + vec2{0.0f, 20.0f}); }, 20,
           [] {
             Checkpoint* checkpoint = Part<Checkpoint>("Checkpoint 1");
             return checkpoint && checkpoint->activated_;
           }},
          {"the exit leads on", [] { MovePlayer(Where("Exit") + vec2{0.0f, 10.0f}); }, 200,
           [] { return currentSceneIndex == 7; }},
      },
      12, nullptr);
  if (!keptList.empty()) sceneList = keptList;
  EXPECT_TRUE(written);
  std::string all;
  for (const std::string& line : problems) all += line + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
