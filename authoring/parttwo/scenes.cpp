// Levels 7-11, the cutscene before the boss, the boss arena and the credits. Each level takes the
// shared pieces (player, mask, HUD, pools, camera, fade, music, parallax) from the first level's
// scene, so the part-one author's wiring is used as it is, and adds its own terrain and objects.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "components/animator.h"
#include "components/camerapropertiescontroller.h"
#include "components/fontrenderer.h"
#include "components/limitedarea.h"
#include "components/lockedarea.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "components/triggeredarea.h"
#include "gamefiles/backgroundscroller.h"
#include "gamefiles/bulletmanager.h"
#include "gamefiles/creditscutscenepage.h"
#include "gamefiles/cutscenemanager.h"
#include "gamefiles/cutscenepage.h"
#include "gamefiles/shootswitch.h"
#include "gamefiles/switch.h"
#include "gamefiles/timedswitch.h"
#include "gamefiles/transformanimator.h"
#include "gamefiles/triggeredmovingplatform.h"
#include "gamefiles/vfxplayermanager.h"
#include "gamefiles/weapon.h"
#include "gamefiles/weightswitch.h"
#include "kit.h"
#include "objects/addcomponentbyname.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "physics/aabbcollider.h"
#include "pieces.h"
#include "system/soundplayer.h"
#include "system/soundsystem.h"
#include "ui/text.h"

namespace author {

GameObject* DialoguePanel(const std::string& name, const std::string& message, bool screenSpace,
                          vec2 position, GameObject* parent, const std::string& nextPage);

namespace {

const vec4 kCream{1.0f, 0.96f, 0.86f, 1.0f};

// ---- the shared pieces -------------------------------------------------------------------------

const std::set<std::string> kSharedPieces = {"BulletManager", "Camera",   "Effects",    "LevelFade",
                                             "Mask",          "MaskReticle", "MaskShield", "Music",
                                             "Parallax 1",    "Parallax 2",  "Parallax 3", "Player",
                                             "UI Manager"};

// Copies the shared top-level objects of the first level into the scene being built.
void SharedPieces(vec2 playerStart, const std::string& music, bool hud = true) {
  const std::string path = "Resource Files\\Scenes\\Forest.scn";
  std::ifstream in(std::filesystem::path(outputRoot) / "Resource Files/Scenes/Forest.scn", std::ios::binary);
  if (!in) {
    notes.push_back("no Forest.scn to take the shared pieces from");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto keptReader = sceneTilemapReader;
  sceneTilemapReader = nullptr;  // the level's own tiles come later
  Scene* source = ImportSceneText(path, text.str());
  sceneTilemapReader = keptReader;
  if (source == nullptr) return;
  std::vector<GameObject*> taken;
  for (Transform* child : source->root->transform.children)
    if (kSharedPieces.count(child->owner->name) != 0) taken.push_back(child->owner);
  for (GameObject* object : taken) {
    source->root->transform.RemoveChild(&object->transform);
    object->transform.parent = nullptr;
    SceneRoot()->transform.AddChild(object);
  }
  delete source;
  if (GameObject* player = GameObject::Find("Player")) {
    const vec2 was = player->transform.globalPosition;
    player->transform.SetPosition(playerStart);
    if (GameObject* mask = GameObject::Find("Mask")) {
      if (mask->transform.parent == &SceneRoot()->transform)
        mask->transform.SetPosition(mask->transform.globalPosition + (playerStart - was));
    }
  }
  if (GameObject* camera = GameObject::Find("Camera")) camera->transform.SetPosition(playerStart);
  if (GameObject* musicObject = GameObject::Find("Music")) {
    if (SoundPlayer* sounds = musicObject->GetComponent<SoundPlayer>()) {
      for (SoundEntry& entry : sounds->entries_) entry.path = "Resource Files\\Sounds\\" + music + ".ogg";
    }
  }
  if (!hud) {
    if (GameObject* hudObject = GameObject::Find("HUD")) hudObject->SetActive(false, true);
  }
  // The later pools: flower turret seeds and the boss's thrown rocks.
  if (GameObject* pools = GameObject::Find("BulletManager")) {
    if (BulletManager* manager = pools->GetComponent<BulletManager>()) {
      manager->prefabPaths_.resize(5);
      manager->poolSizes_.resize(5, 0);
      manager->prefabPaths_[WeaponFlowerTurret] = "Resource Files\\Prefabs\\LevelObjects\\Hazards\\TurretSeed.pfb";
      manager->poolSizes_[WeaponFlowerTurret] = 12;
      manager->prefabPaths_[WeaponBossRockThrow] = "Resource Files\\Prefabs\\Boss\\ThrownRock.pfb";
      manager->poolSizes_[WeaponBossRockThrow] = 6;
      for (size_t i = 0; i < manager->prefabPaths_.size(); ++i)
        if (manager->prefabPaths_[i].empty()) manager->prefabPaths_[i] = "None";
      manager->numberOfPrefabs_ = 5;
    }
  }
}

// ---- layout ------------------------------------------------------------------------------------

struct Layout {
  std::vector<std::string> rows;  // top row first, 64 px cells
  vec2 offset{-640.0f, -480.0f};  // world position of the bottom-left corner
  // Centre of the cell (column, row counted from the top).
  vec2 Cell(int column, int row) const {
    return {offset.x + column * 64.0f + 32.0f, offset.y + (static_cast<int>(rows.size()) - 1 - row) * 64.0f + 32.0f};
  }
  // Where an object of the given height stands on the cell's floor.
  vec2 Stand(int column, int row, float height) const {
    vec2 c = Cell(column, row);
    return {c.x, c.y - 32.0f + height * 0.5f};
  }
  float Width() const { return rows.empty() ? 0.0f : rows[0].size() * 64.0f; }
  float Height() const { return rows.size() * 64.0f; }
  vec2 Centre() const { return {offset.x + Width() * 0.5f, offset.y + Height() * 0.5f}; }
};

// Finds the n-th (0-based) cell holding a marker letter.
bool FindMarker(const Layout& layout, char marker, int n, int& column, int& row) {
  int seen = 0;
  for (size_t r = 0; r < layout.rows.size(); ++r)
    for (size_t c = 0; c < layout.rows[r].size(); ++c)
      if (layout.rows[r][c] == marker && seen++ == n) {
        column = static_cast<int>(c);
        row = static_cast<int>(r);
        return true;
      }
  return false;
}

vec2 At(const Layout& layout, char marker, int n = 0, float height = 64.0f) {
  int c = 0, r = 0;
  if (!FindMarker(layout, marker, n, c, r)) {
    notes.push_back(std::string("no marker ") + marker);
    return {0, 0};
  }
  return layout.Stand(c, r, height);
}

void Terrain(const Layout& layout) {
  TileRows tiles;
  tiles.offset = layout.offset;
  for (const std::string& row : layout.rows) {
    std::string cells = row;
    for (char& c : cells)
      if (c != '#' && c != '=' && c != 's' && c != 'f') c = '.';
    tiles.rows.push_back(cells);
  }
  SetTiles(tiles);
}

// ---- level pieces --------------------------------------------------------------------------------

void Targets(GameObject* switchObject, const std::vector<std::string>& names, const std::string& camera = "") {
  if (switchObject == nullptr) return;
  for (Component* component : switchObject->components) {
    if (Switch* s = dynamic_cast<Switch*>(component)) {
      s->targetNames_ = names;
      s->triggersCamera_ = !camera.empty();
      s->cameraName_ = camera;
    }
  }
}

GameObject* Checkpoint(const Layout& layout, int n, const std::string& name) {
  return Place("LevelObjects\\Checkpoint.pfb", At(layout, 'C', n, 140.0f), nullptr, name);
}

void Exit(const Layout& layout) { Place("LevelObjects\\LevelExit.pfb", At(layout, 'E', 0, 200.0f), nullptr, "Exit"); }

void LimitedCamera(const Layout& layout, const std::string& name) {
  GameObject* area = Make(name, layout.Centre(), nullptr, "CameraArea", {layout.Width(), layout.Height() + 400.0f});
  Box(area, {1.0f, 1.0f}, {}, true);
  LimitedArea* limits = area->AddComponent<LimitedArea>();
  limits->playerTriggers = true;
  limits->maskTriggers = true;
  limits->limitBottom = limits->limitLeft = limits->limitRight = true;
  limits->bottomThreshold = limits->leftThreshold = limits->rightThreshold = 1.0f;
  limits->minZoomAmount = 0.8f;
  limits->maxZoomAmount = 1.0f;
}

GameObject* LockedCamera(const std::string& name, vec2 centre, vec2 size, float zoom) {
  GameObject* area = Make(name, centre, nullptr, "CameraArea", size);
  Box(area, {1.0f, 1.0f}, {}, true);
  LockedArea* lock = area->AddComponent<LockedArea>();
  lock->playerTriggers = true;
  lock->maskTriggers = true;
  lock->lockPosition_ = {-centre.x, -centre.y};
  lock->lockZoom_ = zoom;
  return area;
}

GameObject* ShownCamera(const std::string& name, vec2 centre, float zoom, float seconds) {
  GameObject* area = Make(name, centre, nullptr, "CameraArea", {64, 64});
  Box(area, {1.0f, 1.0f}, {}, true);
  TriggeredArea* shown = area->AddComponent<TriggeredArea>();
  shown->lockPosition_ = {-centre.x, -centre.y};
  shown->lockZoom_ = zoom;
  shown->duration = seconds;
  return area;
}

void Ambient(const std::string& prefab, vec2 position) { Place("Ambient\\" + prefab + ".pfb", position, nullptr); }

void Lanterns(const Layout& layout) {
  int c = 0, r = 0;
  for (int n = 0; FindMarker(layout, 'l', n, c, r); ++n)
    Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(c, r), nullptr, "Lantern " + std::to_string(n + 1));
}

void Decor(const Layout& layout) {
  // A slowly drifting mist strip in front of the far parallax layer.
  GameObject* mist = Make("Mist", {layout.Centre().x, layout.offset.y + 200.0f}, nullptr, "None",
                          {layout.Width() + 1280.0f, 260.0f}, 4);
  Sprite(mist, FindSheet("Backgrounds/mist.dds"), {1, 1, 1, 0.45f});
  mist->AddComponent<BackgroundScroller>()->speed_ = 0.01f;
}

void Npc(const std::string& which, vec2 position) { Place("NPCs\\" + which + ".pfb", position, nullptr, "NPC " + which); }

void Pickup(const std::string& which, vec2 position) {
  Place("Pickups\\" + which + ".pfb", position, nullptr, which);
  Place("Pickups\\" + which + "Dialogue.pfb", {0, -250}, nullptr, which + " Dialogue");
}

// A grid of '.' with ground rows at the bottom and walls at both sides.
Layout Grid(int columns, int rows = 12, int groundRows = 3) {
  Layout layout;
  layout.rows.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
  for (int r = rows - groundRows; r < rows; ++r) layout.rows[static_cast<size_t>(r)].assign(static_cast<size_t>(columns), '#');
  for (std::string& row : layout.rows) row.front() = row.back() = '#';
  return layout;
}

void Fill(Layout& layout, int c0, int r0, int c1, int r1, char cell) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) layout.rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell;
}

constexpr int kFloor = 8;  // the row objects stand in on the default ground

GameObject* CheckpointAt(const Layout& layout, int column, int row, const std::string& name) {
  return Place("LevelObjects\\Checkpoint.pfb", layout.Stand(column, row, 140.0f), nullptr, name);
}

void ExitAt(const Layout& layout, int column, int row) {
  Place("LevelObjects\\LevelExit.pfb", layout.Stand(column, row, 200.0f), nullptr, "Exit");
}

GameObject* Door(const std::string& prefab, const Layout& layout, int column, int row, const std::string& name,
                 float rise = 256.0f) {
  GameObject* door = Place("LevelObjects\\Doors\\" + prefab + ".pfb", layout.Stand(column, row, 256.0f), nullptr, name);
  if (door)
    if (auto* platform = door->GetComponent<TriggeredMovingPlatform>())
      platform->nextPos_ = door->transform.globalPosition + vec2{0.0f, rise};
  return door;
}

GameObject* Lift(const std::string& prefab, vec2 at, vec2 travel, const std::string& name) {
  GameObject* lift = Place("LevelObjects\\Platforms\\" + prefab + ".pfb", at, nullptr, name);
  if (lift) lift->GetComponent<TriggeredMovingPlatform>()->nextPos_ = at + travel;
  return lift;
}

GameObject* SwitchAt(const std::string& kind, vec2 at, const std::string& name, const std::vector<std::string>& targets,
                     const std::string& camera = "", GameObject* parent = nullptr) {
  GameObject* s = Place("LevelObjects\\Switches\\" + kind + ".pfb", at, parent, name);
  Targets(s, targets, camera);
  return s;
}

// ---- level 7: the rootway (seed switch and log door, a lift, spikes) --------------------------------

void Level7() {
  NewScene("Rootway");
  Layout layout = Grid(80);
  Fill(layout, 56, 5, 78, 8, '#');   // the plateau with the exit
  Fill(layout, 20, 7, 22, 8, '#');   // a step to hop
  Terrain(layout);
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "ForestMusic");
  Npc("Elder", layout.Stand(9, kFloor, 112.0f));
  CheckpointAt(layout, 14, kFloor, "Checkpoint 1");

  // The first gate: a log door that the seed switch high above the path lifts.
  Door("LogDoor", layout, 30, kFloor, "Root Gate");
  SwitchAt("ShootSwitch", layout.Cell(26, 4), "Gate Seed Switch", {"Root Gate"}, "Gate View");
  ShownCamera("Gate View", layout.Cell(30, 6), 0.9f, 1.5f);

  CheckpointAt(layout, 35, kFloor, "Checkpoint 2");
  Place("Enemies\\WalkingEnemy.pfb", layout.Stand(41, kFloor, 120.0f), nullptr, "Walker 1");
  Place("LevelObjects\\Hazards\\Spikes.pfb", layout.Stand(47, kFloor, 48.0f) + vec2{32.0f, 0.0f}, nullptr, "Spike Strip");

  // The lift up to the plateau: its pad rides on it, so stepping on sends it up.
  const vec2 liftAt = layout.Stand(53, kFloor, 32.0f);
  GameObject* lift = Lift("TriggeredPlatform", liftAt, {0.0f, 4 * 64.0f}, "Root Lift");
  GameObject* pad = SwitchAt("ContactSwitch", liftAt + vec2{0.0f, 40.0f}, "Lift Pad", {"Root Lift"}, "", lift);
  if (pad) pad->transform.SetScale(150.0f, 48.0f);
  CheckpointAt(layout, 60, 4, "Checkpoint 3");
  ExitAt(layout, 74, 4);
  Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(18, 4), nullptr, "Lantern 1");
  Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(44, 3), nullptr, "Lantern 2");
  Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(66, 1), nullptr, "Lantern 3");
  Decor(layout);
  Ambient("FallingLeavesManager", {layout.Centre().x, layout.offset.y + layout.Height() + 100.0f});
  LimitedCamera(layout, "Rootway Camera");
  SaveSceneAs("Rootway");
}

}  // namespace

void BuildScenes() {
  Level7();
}

}  // namespace author
