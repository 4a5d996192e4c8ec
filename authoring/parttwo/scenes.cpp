// Levels 7-11, the cutscene before the boss, the boss arena and the credits. Each level takes the
// shared pieces (player, mask, HUD, pools, camera, fade, music, parallax) from the first level's
// scene, so the part-one author's wiring is used as it is, and adds its own terrain and objects.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "components/animator.h"
#include "components/cameraobject.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/poison.h"
#include "components/camerapropertiescontroller.h"
#include "components/fontrenderer.h"
#include "components/limitedarea.h"
#include "gamefiles/characters/dataresetter.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/headreticle.h"
#include "ui/contentfitter.h"
#include "ui/fade.h"
#include "ui/fadingbutton.h"
#include "ui/image.h"
#include "components/lockedarea.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "components/triggeredarea.h"
#include "gamefiles/scenery/backgroundscroller.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/story/creditscutscenepage.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/story/cutscenepage.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/levelobjects/switch.h"
#include "gamefiles/levelobjects/timedswitch.h"
#include "gamefiles/levelobjects/transformanimator.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/combat/weapon.h"
#include "gamefiles/levelobjects/weightswitch.h"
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
// Declared ahead of the unnamed namespace so that it keeps external linkage; inside, it would be a
// different function. Diver calls it on each diver it places, so divers in different levels get
// the same set-up.
void ConfigureDiver(DivingEnemy* diver);

namespace {

const vec4 kCream{1.0f, 0.96f, 0.86f, 1.0f};

// ---- the shared pieces -------------------------------------------------------------------------

const std::set<std::string> kSharedPieces = {"BulletManager", "Camera",   "Effects",    "LevelFade",
                                             "Mask",          "MaskReticle", "MaskShield", "Music",
                                             "Parallax 1",    "Parallax 2",  "Parallax 3", "Player",
                                             "UI Manager"};

// Copies the shared top-level objects of the first level into the scene being built.
// Modes the level starts with: 0 offence only, 1 with utility, 2 with utility and defence.
void SharedPieces(vec2 playerStart, const std::string& music, int modes, bool hud = true) {
  // This relative path is the name the importer is given. The file itself is opened below the
  // worktree root, so the scene in the source tree is read whatever the current folder is.
  const std::string path = "Resource Files\\Scenes\\Forest.scn";
  std::ifstream in(std::filesystem::path(outputRoot) / "Resource Files/Scenes/Forest.scn", std::ios::binary);
  // Without the first level's scene the build still goes on: the note is printed by main at the
  // end, and the level is saved without a player, camera or pools. That is why later code checks
  // each Find before using its result.
  if (!in) {
    notes.push_back("no Forest.scn to take the shared pieces from");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The reader is a global hook for the tile part of a scene. The levels call Terrain before this
  // function, so importing the Forest with the hook in place would bring in its tiles on top of
  // the level's own.
  auto keptReader = sceneTilemapReader;
  sceneTilemapReader = nullptr;  // the level's own tiles come later
  Scene* source = ImportSceneText(path, text.str());
  // Put back before the null check, so that a failed import cannot leave the hook cleared for the
  // next scene.
  sceneTilemapReader = keptReader;
  if (source == nullptr) return;
  // The pieces are collected first and moved afterwards. RemoveChild changes the list that this
  // loop walks, so moving them here would break the iteration. Only direct children of the root
  // are compared by name; whatever hangs below a taken piece comes along with it.
  std::vector<GameObject*> taken;
  for (Transform* child : source->root->transform.children)
    if (kSharedPieces.count(child->owner->name) != 0) taken.push_back(child->owner);
  for (GameObject* object : taken) {
    source->root->transform.RemoveChild(&object->transform);
    object->transform.parent = nullptr;
    SceneRoot()->transform.AddChild(object);
  }
  // Only what was not taken goes with the source scene. The taken objects must be off its root by
  // now, or they would be deleted while the new scene still points to them.
  delete source;
  if (GameObject* player = GameObject::Find("Player")) {
    // The old position is read before the player moves, because the mask is shifted by the same
    // difference. If the player goes from x 100 to 300, a mask at 140 goes to 340 and keeps its
    // place beside the body. A mask that is not directly under the scene root is left alone here,
    // as it follows its own parent.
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
      // Every entry gets the same track, so the caller passes just the bare name, without folder
      // or extension.
      for (SoundEntry& entry : sounds->entries_) entry.path = "Resource Files\\Sounds\\" + music + ".ogg";
    }
  }
  Mask* mask = GameObject::Find("Mask") ? GameObject::Find("Mask")->GetComponent<Mask>() : nullptr;
  Player* player = GameObject::Find("Player") ? GameObject::Find("Player")->GetComponent<Player>() : nullptr;
  if (mask && player) {
    // Mask and player each hold these flags, so both are set at once and cannot disagree. With
    // modes 0, both tests are true and both modes are off; with 1, only defence is off, as 1 < 2;
    // with 2, neither is.
    mask->disableUtility_ = player->disableUtility_ = modes < 1;
    mask->disableDefence_ = player->disableDefence_ = modes < 2;
  }
  if (!hud) {
    if (GameObject* hudObject = GameObject::Find("HUD")) hudObject->SetActive(false, true);
  }
  // The later pools: flower turret seeds and the boss's thrown rocks.
  if (GameObject* pools = GameObject::Find("BulletManager")) {
    if (BulletManager* manager = pools->GetComponent<BulletManager>()) {
      // The vectors are indexed by weapon type and must reach the highest one used below. New path
      // slots start empty and new sizes at 0; entries that the Forest has already filled keep
      // their values.
      manager->prefabPaths_.resize(5);
      manager->poolSizes_.resize(5, 0);
      // A missed shot stays out until its animation ends: room for a long fight's volleys.
      manager->poolSizes_[WeaponMaskOffence] = std::max(manager->poolSizes_[WeaponMaskOffence], 48);
      manager->prefabPaths_[WeaponFlowerTurret] = "Resource Files\\Prefabs\\LevelObjects\\Hazards\\TurretSeed.pfb";
      // Seeds fly for about 2.1 seconds and a turret waits 1.6 between shots, so one turret has at
      // most two in the air. Twelve leaves ample room even for level 9 with its two turrets.
      manager->poolSizes_[WeaponFlowerTurret] = 12;
      manager->prefabPaths_[WeaponBossRockThrow] = "Resource Files\\Prefabs\\Boss\\ThrownRock.pfb";
      manager->poolSizes_[WeaponBossRockThrow] = 6;
      // This runs after the new paths are set, so only slots that still have no prefab are marked
      // "None". The count that follows must match the length of both vectors.
      for (size_t i = 0; i < manager->prefabPaths_.size(); ++i)
        if (manager->prefabPaths_[i].empty()) manager->prefabPaths_[i] = "None";
      manager->numberOfPrefabs_ = 5;
    }
  }
}

// ---- layout ------------------------------------------------------------------------------------

struct Layout {
  // Every row must be equally long: Width measures only the first one, and Fill writes without
  // checking the length.
  std::vector<std::string> rows;  // top row first, 64 px cells
  // With the usual 12 rows the level reaches from y -480 to 288, and with 80 columns from x -640
  // to 4480.
  vec2 offset{-640.0f, -480.0f};  // world position of the bottom-left corner
  // Centre of the cell (column, row counted from the top).
  vec2 Cell(int column, int row) const {
    // Rows count downwards while y grows upwards, hence the flip. For Cell(3, 8) in 12 rows, x is
    // -640 + 192 + 32 = -416 and y is -480 + 3 * 64 + 32 = -256. The cast keeps the subtraction
    // signed; with the unsigned size, a row past the end would wrap to a huge number.
    return {offset.x + column * 64.0f + 32.0f, offset.y + (static_cast<int>(rows.size()) - 1 - row) * 64.0f + 32.0f};
  }
  // Where an object of the given height stands on the cell's floor.
  vec2 Stand(int column, int row, float height) const {
    vec2 c = Cell(column, row);
    // Goes down half a cell to the floor, then up half the object's height. An object 110 tall in
    // row 8 has its centre at -256 - 32 + 55 = -233 and its feet at -288, exactly the top of the
    // ground in row 9. The height passed must be the object's own, or it will sink or float.
    return {c.x, c.y - 32.0f + height * 0.5f};
  }
  // The test for no rows is needed because rows[0] does not exist then.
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
    // Works on a copy, since the layout is constant and may also hold letters that are not tiles.
    // Anything except the four tile characters becomes empty space.
    std::string cells = row;
    for (char& c : cells)
      if (c != '#' && c != '=' && c != 's' && c != 'f') c = '.';
    tiles.rows.push_back(cells);
  }
  // The tiles use the layout's own offset, so what Cell and Stand compute lines up with the drawn
  // ground. Changes made to the layout after this call no longer reach the tiles.
  SetTiles(tiles);
  GameObject* drawer = Make("Tilemap", {0, 0}, nullptr, "None", {1, 1}, 5);
  AddComponentByName("class TilemapRenderer", drawer);
}

// ---- level pieces --------------------------------------------------------------------------------

void Targets(GameObject* switchObject, const std::vector<std::string>& names, const std::string& camera = "") {
  if (switchObject == nullptr) return;
  for (Component* component : switchObject->components) {
    // The cast matches any component derived from Switch, so one function serves each kind of
    // switch. Targets are kept as names and not pointers, which is why a switch may be wired
    // before the thing it drives is placed; a misspelt name is not noticed here.
    if (Switch* s = dynamic_cast<Switch*>(component)) {
      s->targetNames_ = names;
      // An empty camera name means that the switch shows nothing, so the flag follows from the
      // name and cannot contradict it.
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
  // The area is 400 taller than the level, 200 more above and below, so a high jump does not leave
  // it. For the usual grid that makes 5120 by 1168.
  GameObject* area = Make(name, layout.Centre(), nullptr, "CameraArea", {layout.Width(), layout.Height() + 400.0f});
  Box(area, {1.0f, 1.0f}, {}, true);
  LimitedArea* limits = area->AddComponent<LimitedArea>();
  limits->playerTriggers = true;
  limits->maskTriggers = true;
  // The top is not limited, so the camera may follow a body above the layout.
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
  // The lock position is the centre with both signs turned. For the fog hollow in level 8, the
  // centre (1056, -64) is stored as (-1056, 64). ShownCamera does the same, so callers of both
  // pass plain world positions.
  lock->lockPosition_ = {-centre.x, -centre.y};
  lock->lockZoom_ = zoom;
  return area;
}

// A switch finds this camera by name, so the name must be the same text as the camera argument
// given to SwitchAt. The box has no tags and its size does not follow the view; what is shown
// comes from the centre and the zoom.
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
  // The strip is 1280 wider than the level, 640 past each end, so its edges stay out of sight when
  // the camera stands at either side.
  Sprite(mist, FindSheet("Backgrounds/mist.dds"), {1, 1, 1, 0.45f});
  mist->AddComponent<BackgroundScroller>()->speed_ = 0.01f;
}

void Diver(vec2 position, const std::string& name) {
  GameObject* diver = Place("Enemies\\DivingEnemy.pfb", position, nullptr, name);
  // ConfigureDiver works on the placed copy, so what it sets is stored in the scene and not in the
  // prefab.
  if (diver != nullptr) ConfigureDiver(diver->GetComponent<DivingEnemy>());
}

void Npc(const std::string& which, vec2 position) { Place("NPCs\\" + which + ".pfb", position, nullptr, "NPC " + which); }

void Pickup(const std::string& which, vec2 position) {
  Place("Pickups\\" + which + ".pfb", position, nullptr, which);
  // The pickup's text goes to a fixed place and not beside the pickup. Its object name has a space
  // before "Dialogue" while the prefab's file name has none; keep both spellings as they are.
  Place("Pickups\\" + which + "Dialogue.pfb", {0, -250}, nullptr, which + " Dialogue");
}

// A grid of '.' with ground rows at the bottom and walls at both sides.
Layout Grid(int columns, int rows = 12, int groundRows = 3) {
  Layout layout;
  layout.rows.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
  // With the defaults this fills rows 9 to 11. groundRows may not be larger than rows, or the
  // index would start below zero.
  for (int r = rows - groundRows; r < rows; ++r) layout.rows[static_cast<size_t>(r)].assign(static_cast<size_t>(columns), '#');
  // Needs at least one column, because front and back of an empty string are undefined.
  for (std::string& row : layout.rows) row.front() = row.back() = '#';
  return layout;
}

// Both corners are included: (46, 7) to (48, 8) is 3 columns by 2 rows, or 6 cells. Nothing is
// checked, so the corners must lie inside the grid. Filling with '.' digs a hole. Call it before
// Terrain, which copies the cells.
void Fill(Layout& layout, int c0, int r0, int c1, int r1, char cell) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) layout.rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell;
}

// This follows from Grid's defaults: 12 rows less 3 of ground leave rows 0 to 8 open, and 8 is the
// lowest. It must change together with them.
constexpr int kFloor = 8;  // the row objects stand in on the default ground

GameObject* CheckpointAt(const Layout& layout, int column, int row, const std::string& name) {
  return Place("LevelObjects\\Checkpoint.pfb", layout.Stand(column, row, 140.0f), nullptr, name);
}

void ExitAt(const Layout& layout, int column, int row) {
  Place("LevelObjects\\LevelExit.pfb", layout.Stand(column, row, 200.0f), nullptr, "Exit");
}

// The rise is relative but the stored target is a world position. The gate of level 7 stands at
// (1312, -160), so with the default rise its target is (1312, 96), which lifts the 256 tall door
// clear of its opening. A door without a moving platform component keeps its own settings.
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
  // Turns the travel into the world position that the platform needs. The component is used
  // without a check, so the prefab must have one that is found as a TriggeredMovingPlatform, which
  // the flower platforms must satisfy too.
  if (lift) lift->GetComponent<TriggeredMovingPlatform>()->nextPos_ = at + travel;
  return lift;
}

// The position is in the world even when a parent is given. A parent only makes the switch move
// along, as the pads riding on lifts do.
GameObject* SwitchAt(const std::string& kind, vec2 at, const std::string& name, const std::vector<std::string>& targets,
                     const std::string& camera = "", GameObject* parent = nullptr) {
  GameObject* s = Place("LevelObjects\\Switches\\" + kind + ".pfb", at, parent, name);
  Targets(s, targets, camera);
  return s;
}

// ---- level 7: the rootway (seed switch and log door, a lift, spikes) --------------------------------

void Level7() {
  // Each level keeps this order: NewScene, the layout with all its fills, Terrain, the shared
  // pieces, then the level's own objects, and SaveSceneAs at the end. Objects go into the scene
  // that is open, so anything made before NewScene or after the save would not be in this level's
  // file.
  NewScene("Rootway");
  Layout layout = Grid(80);
  Fill(layout, 56, 5, 78, 8, '#');   // the plateau with the exit
  Fill(layout, 20, 7, 22, 8, '#');   // a step to hop
  Terrain(layout);
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "L_ForestTheme", 0);
  Npc("Elder", layout.Stand(9, kFloor, 112.0f));
  CheckpointAt(layout, 14, kFloor, "Checkpoint 1");

  // The first gate: a log door that the seed switch high above the path lifts.
  Door("LogDoor", layout, 30, kFloor, "Root Gate");
  SwitchAt("ShootSwitch", layout.Cell(26, 4), "Gate Seed Switch", {"Root Gate"}, "Gate View");
  // The view lasts 1.5 seconds and the log door needs 1.2 to rise, so the player sees the gate
  // fully open before the camera returns.
  ShownCamera("Gate View", layout.Cell(30, 6), 0.9f, 1.5f);

  CheckpointAt(layout, 35, kFloor, "Checkpoint 2");
  Place("Enemies\\WalkingEnemy.pfb", layout.Stand(41, kFloor, 120.0f), nullptr, "Walker 1");
  Place("LevelObjects\\Hazards\\Spikes.pfb", layout.Stand(47, kFloor, 48.0f) + vec2{32.0f, 0.0f}, nullptr, "Spike Strip");

  // The lift up to the plateau: its pad rides on it, so stepping on sends it up.
  const vec2 liftAt = layout.Stand(53, kFloor, 32.0f);
  // The plateau fills rows 5 to 8, four cells, and the lift rises by the same four. Its underside
  // ends level with the plateau, so its top is one lift thickness, 32, above it and the player
  // steps down.
  GameObject* lift = Lift("TriggeredPlatform", liftAt, {0.0f, 4 * 64.0f}, "Root Lift");
  GameObject* pad = SwitchAt("ContactSwitch", liftAt + vec2{0.0f, 40.0f}, "Lift Pad", {"Root Lift"}, "", lift);
  // The pad is 48 high and the lift 32, so a pad centre 40 above the lift's centre (24 + 16) rests
  // exactly on its top. At 150 wide it stays 21 inside each edge of the 192 wide lift, so a body
  // at the very rim does not start it.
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

// ---- level 8: the mire (poison vents and clouds, a timed vine door, utility mode) --------------------

GameObject* PoisonPool(const Layout& layout, int c0, int c1, int row, int heightRows, const std::string& name,
                       float seconds) {
  // The pool includes both end columns. For columns 23 to 31 the centres are 512 apart, and the
  // extra 64 adds half a cell at each end: 576, or nine cells. Its bottom is the floor of the
  // given row and it grows upwards by heightRows.
  const vec2 left = layout.Cell(c0, row), right = layout.Cell(c1, row);
  const float height = heightRows * 64.0f;
  GameObject* pool = Place("LevelObjects\\Hazards\\PoisonArea.pfb",
                           {(left.x + right.x) * 0.5f, left.y - 32.0f + height * 0.5f}, nullptr, name);
  if (pool) {
    pool->transform.SetScale(right.x - left.x + 64.0f, height);
    pool->GetComponent<Poison>()->poisonTime_ = seconds;
  }
  return pool;
}

void Level8() {
  NewScene("Mire");
  Layout layout = Grid(80);
  Fill(layout, 46, 7, 48, 8, '#');  // the pillar under the timed switch
  Terrain(layout);
  // The last argument follows the pickups. Levels 7 and 8 start with offence only, the utility
  // pickup lies in this level, and levels 9 and 10 start with it; the defence pickup lies in level
  // 10, and level 11 and the arena start with both. Move a pickup and these numbers must move too.
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "L_ForestTheme", 0);
  Npc("Gardener", layout.Stand(8, kFloor, 112.0f));
  CheckpointAt(layout, 12, kFloor, "Checkpoint 1");
  // The first vent: stepping on it (or a shot) fills the hollow ahead with fog for a while.
  SwitchAt("PoisonSwitch", layout.Stand(20, kFloor, 96.0f), "Mire Vent 1", {"Mire Fog 1"});
  PoisonPool(layout, 23, 31, kFloor, 3, "Mire Fog 1", 4.0f);
  Place("Enemies\\WalkingEnemy.pfb", layout.Stand(28, kFloor, 120.0f), nullptr, "Walker 1");
  // The area is 15 by 9 cells around column 26, so it covers columns 19 to 33: the vent in 20 and
  // the whole fog from 23 to 31 share one fixed view.
  LockedCamera("Fog Hollow Camera", layout.Cell(26, 5), {15 * 64.0f, 9 * 64.0f}, 0.9f);
  CheckpointAt(layout, 35, kFloor, "Checkpoint 2");
  Pickup("UtilityModePickup", layout.Stand(40, kFloor, 72.0f) + vec2{0.0f, 40.0f});
  // The timed switch on its pillar opens the vine for six seconds.
  SwitchAt("TimedSwitch", layout.Stand(47, 6, 64.0f), "Vine Timer", {"Mire Vine"});
  Place("LevelObjects\\Doors\\VineDoor.pfb", layout.Stand(58, kFloor, 256.0f), nullptr, "Mire Vine");
  SwitchAt("PoisonSwitch", layout.Stand(63, kFloor, 96.0f), "Mire Vent 2", {"Mire Fog 2"});
  PoisonPool(layout, 65, 69, kFloor, 3, "Mire Fog 2", 3.0f);
  CheckpointAt(layout, 72, kFloor, "Checkpoint 3");
  ExitAt(layout, 76, kFloor);
  Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(38, 3), nullptr, "Lantern 1");
  Decor(layout);
  // The wisps start near the bottom of the level because they rise. The leaves in other levels are
  // placed above its top for the opposite reason.
  Ambient("RisingWispsManager", {layout.Centre().x, layout.offset.y + 40.0f});
  LimitedCamera(layout, "Mire Camera");
  SaveSceneAs("Mire");
}

// ---- level 9: the bloom (flower platforms, a petal column, flower turrets) -----------------------------

void Level9() {
  NewScene("Bloom");
  Layout layout = Grid(80);
  Fill(layout, 30, 4, 45, 8, '#');  // the first cliff
  Fill(layout, 56, 3, 72, 8, '#');  // the high shelf
  Terrain(layout);
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "L_ForestTheme", 1);
  CheckpointAt(layout, 10, kFloor, "Checkpoint 1");
  // A seed switch sends both flowers up the cliff; the camera shows them rise.
  SwitchAt("ShootSwitch", layout.Cell(20, 4), "Bloom Seed Switch", {"Bloom Flower 1", "Bloom Flower 2"}, "Cliff View");
  // The flowers form a stair. The first rises two cells and ends at the height where the second
  // began; the second rises three from there and ends five cells up, the height of the cliff in
  // rows 4 to 8. Change the cliff and both travels need new values.
  Lift("FlowerPlatform", layout.Stand(24, kFloor, 48.0f), {0.0f, 2 * 64.0f}, "Bloom Flower 1");
  Lift("FlowerPlatform", layout.Stand(27, kFloor, 48.0f) + vec2{0.0f, 2 * 64.0f}, {0.0f, 3 * 64.0f}, "Bloom Flower 2");
  ShownCamera("Cliff View", layout.Cell(26, 5), 0.85f, 2.0f);
  CheckpointAt(layout, 33, 3, "Checkpoint 2");
  GameObject* turret = Place("LevelObjects\\Hazards\\FlowerTurret.pfb", layout.Stand(42, 3, 96.0f), nullptr, "Turret 1");
  (void)turret;
  // The petal column: its pad rides on it; petals grow down to the ground as it rises.
  const vec2 columnAt = layout.Stand(52, kFloor, 48.0f);
  // Six cells is the height of the shelf in rows 3 to 8. It is also the 384 that the petal
  // column's prefab was built with.
  GameObject* column = Lift("PetalColumn", columnAt, {0.0f, 6 * 64.0f}, "Petal Column");
  GameObject* pad = SwitchAt("ContactSwitch", columnAt + vec2{0.0f, 44.0f}, "Column Pad", {"Petal Column"}, "", column);
  // The column is 48 thick, so a pad of the same height would rest on top at 48 above its centre.
  // It is set at 44 and sinks in by 4.
  if (pad) pad->transform.SetScale(150.0f, 48.0f);
  CheckpointAt(layout, 59, 2, "Checkpoint 3");
  // On the high shelf the camera may zoom further out, to show the second turret in time.
  GameObject* wide = Make("Shelf Camera Settings", layout.Cell(64, 1), nullptr, "CameraArea", {16 * 64.0f, 4 * 64.0f});
  // Only the "Player" tag is listed, so the mask entering the area does not change the zoom.
  Box(wide, {1.0f, 1.0f}, {tags::kPlayer}, true);
  CameraPropertiesController* settings = wide->AddComponent<CameraPropertiesController>();
  // The minimum and its original value are set together so that they start out equal. The range
  // from 0.65 to 0.8 begins where the level's general camera stops, as that one goes no lower than
  // 0.8.
  settings->minZoom = settings->originalMinZoom = 0.65f;
  settings->maxZoom = 0.8f;
  Place("LevelObjects\\Hazards\\FlowerTurret.pfb", layout.Stand(68, 2, 96.0f), nullptr, "Turret 2");
  // The shelf ends at column 72, so the exit stands on the ground beyond it and the player drops
  // down to reach it.
  ExitAt(layout, 76, kFloor);
  Decor(layout);
  Ambient("ButterfliesManager", {layout.Centre().x, layout.offset.y + 420.0f});
  LimitedCamera(layout, "Bloom Camera");
  SaveSceneAs("Bloom");
}

// ---- level 10: the hollow (the diving enemy the mask steers, a weight plate, defence mode) ------------

void Level10() {
  NewScene("Hollow");
  Layout layout = Grid(80);
  Fill(layout, 60, 6, 62, 8, '#');  // a low wall in front of the turret
  // Only the top ground row is opened, so the pit is one cell deep and two wide: 128, exactly the
  // width of the plate. The plate's offset of (-32, -64) moves it from the centre of column 30 to
  // the middle of the pit and down to its bottom.
  Fill(layout, 29, kFloor + 1, 30, kFloor + 1, '.');  // the pit the plate lies in
  Terrain(layout);
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "L_ForestTheme", 1);
  Npc("Scout", layout.Stand(8, kFloor, 112.0f));
  CheckpointAt(layout, 12, kFloor, "Checkpoint 1");
  Diver(layout.Stand(21, kFloor, 112.0f), "Diver 1");
  // The plate holds the vine open while a heavy body stands on it: the diver, steered there. It
  // lies at the bottom of a pit: a plate standing on the floor would be a step that a body that
  // cannot jump walks into, and in the pit the diver stays on it.
  GameObject* plate = SwitchAt("WeightSwitch", layout.Stand(30, kFloor, 32.0f) + vec2{-32.0f, -64.0f}, "Hollow Plate",
                               {"Hollow Vine"});
  // Twice the prefab's threshold of 1, so a body that would press an ordinary plate is not enough
  // here.
  if (plate) plate->GetComponent<WeightSwitch>()->weightToTrigger_ = 2.0f;
  Place("LevelObjects\\Doors\\VineDoor.pfb", layout.Stand(36, kFloor, 256.0f), nullptr, "Hollow Vine");
  Place("LevelObjects\\Spawners\\SporeSpawner.pfb", layout.Cell(30, 1), nullptr, "Spore Spawner");
  CheckpointAt(layout, 42, kFloor, "Checkpoint 2");
  Pickup("DefenceModePickup", layout.Stand(47, kFloor, 72.0f) + vec2{0.0f, 40.0f});
  Diver(layout.Stand(54, kFloor, 112.0f), "Diver 2");
  Place("LevelObjects\\Hazards\\FlowerTurret.pfb", layout.Stand(66, kFloor, 96.0f), nullptr, "Turret 1");
  CheckpointAt(layout, 70, kFloor, "Checkpoint 3");
  ExitAt(layout, 76, kFloor);
  // The lanterns hang in columns 16, 32, 48 and 64, in rows 3, 4, 3 and 4, so that they do not
  // form a straight line.
  for (int i = 0; i < 4; ++i)
    Place("LevelObjects\\Animated\\FloatingLantern.pfb", layout.Cell(16 + 16 * i, 3 + (i % 2)), nullptr,
          "Lantern " + std::to_string(i + 1));
  Decor(layout);
  Ambient("RisingWispsManager", {layout.Centre().x, layout.offset.y + 40.0f});
  LimitedCamera(layout, "Hollow Camera");
  SaveSceneAs("Hollow");
}

// ---- level 11: the thorn gate (everything together) -----------------------------------------------------

void Level11() {
  NewScene("ThornGate");
  Layout layout = Grid(80);
  Fill(layout, 60, 4, 74, 8, '#');  // the gate shelf
  Terrain(layout);
  SharedPieces(layout.Stand(3, kFloor, 110.0f), "L_ForestTheme", 2);
  Place("LevelObjects\\Hazards\\ThornObstacle.pfb", layout.Stand(11, kFloor, 96.0f), nullptr, "Thorns 1");
  Place("LevelObjects\\Hazards\\Spikes.pfb", layout.Stand(17, kFloor, 48.0f), nullptr, "Spikes 1");
  CheckpointAt(layout, 22, kFloor, "Checkpoint 1");
  SwitchAt("TimedSwitch", layout.Stand(27, kFloor, 64.0f) + vec2{0.0f, 96.0f}, "Gate Timer", {"Thorn Log"});
  Door("LogDoor", layout, 34, kFloor, "Thorn Log");
  SwitchAt("PoisonSwitch", layout.Stand(39, kFloor, 96.0f), "Thorn Vent", {"Thorn Fog"});
  PoisonPool(layout, 41, 47, kFloor, 3, "Thorn Fog", 4.0f);
  Place("Enemies\\WalkingEnemy.pfb", layout.Stand(45, kFloor, 120.0f), nullptr, "Walker 1");
  CheckpointAt(layout, 51, kFloor, "Checkpoint 2");
  Diver(layout.Stand(55, kFloor, 112.0f), "Diver 1");
  SwitchAt("ShootSwitch", layout.Cell(54, 3), "Shelf Seed Switch", {"Shelf Flower"});
  // The flower covers columns 57 to 59 and so touches the shelf that starts at 60. After four
  // cells its top is 256 + 48 = 304 above the ground, just 16 short of the shelf's 320, which
  // leaves a small step up.
  Lift("FlowerPlatform", layout.Stand(58, kFloor, 48.0f), {0.0f, 4 * 64.0f}, "Shelf Flower");
  CheckpointAt(layout, 63, 3, "Checkpoint 3");
  Place("LevelObjects\\Hazards\\FlowerTurret.pfb", layout.Stand(68, 3, 96.0f), nullptr, "Turret 1");
  ExitAt(layout, 72, 3);
  Decor(layout);
  Ambient("FallingLeavesManager", {layout.Centre().x, layout.offset.y + layout.Height() + 100.0f});
  Ambient("ButterfliesManager", {layout.Centre().x, layout.offset.y + 420.0f});
  Ambient("RisingWispsManager", {layout.Centre().x, layout.offset.y + 40.0f});
  LimitedCamera(layout, "Thorn Camera");
  SaveSceneAs("ThornGate");
}

// ---- cutscenes ----------------------------------------------------------------------------------------

GameObject* Words(const std::string& name, vec2 position, GameObject* parent, const std::string& value, int size,
                  vec4 colour = kCream, int alignment = 1, int layer = 46) {
  // Adding Text must also bring a FontRenderer, as the next step fetches one without adding it.
  // Apply comes last, because value, colour and size have to be in place before it runs; code that
  // changes value_ later must call it again.
  GameObject* object = Make(name, position, parent, "None", {1, 1}, layer);
  AddComponentByName("class Text", object);
  FontRenderer* font = object->GetComponent<FontRenderer>();
  font->fontName = "LiberationSans-Regular";
  font->alignment = alignment;
  font->material_ = MaterialFor(1, 1);
  Text* text = object->GetComponent<Text>();
  text->value_ = value;
  text->colour_ = colour;
  text->fontSize_ = static_cast<uint32_t>(size);
  text->Apply();
  return object;
}

// The cutscenes do not take the shared pieces from the Forest, so they need their own backdrop, UI
// manager and music. The backdrop starts with alpha 0 and its Fade has an outAlpha of 1. The
// returned UI manager is the parent for further UI, which the credits make use of.
GameObject* CutsceneBasics(const std::string& music) {
  GameObject* back = Make("Backdrop", {0, 0}, nullptr, "None", {1400, 800}, 0);
  Sprite(back, FindSheet("UI/black.dds"), {0.05f, 0.06f, 0.08f, 0.0f});
  Fade* fade = back->AddComponent<Fade>();
  fade->outAlpha = 1.0f;
  fade->speed = 2.0f;
  GameObject* ui = Make("UI Manager", {0, 0}, nullptr, "UI Manager", {1, 1}, 0);
  ui->AddComponent<ContentFitter>();
  GameObject* sound = Make("Music", {0, 0}, nullptr, "None", {1, 1}, 0);
  Sounds(sound, {music}, Background);
  AddComponentByName("class BackgroundSoundPlayer", sound);
  return ui;
}

GameObject* CutsceneManagerObject(GameObject*& pages) {
  // Builds the manager with three branches: the pages, the skip hint with its ring, and the prompt
  // to continue. pages is an output; whatever it pointed to before is overwritten. Positions are
  // world positions, so the children of Skip are given near its (520, -320) and not relative to
  // it.
  GameObject* manager = Make("Cutscene", {0, 0}, nullptr, "None", {1, 1}, 30);
  manager->AddComponent<CutsceneManager>()->skipTime_ = 1.2f;
  pages = Make("Pages", {0, 0}, manager, "None", {1, 1}, 30);
  GameObject* skip = Make("Skip", {520, -320}, manager, "None", {1, 1}, 31);
  Words("SkipText", {470, -330}, skip, "Hold Shift to skip", 4, kCream, 2);
  GameObject* skipUI = Make("SkipUI", {560, -320}, skip, "None", {28, 28}, 31);
  AddComponentByName("class PartialCircleRenderer", skipUI);
  // The ring was added by name, so its colour is reached through the Renderer base class.
  skipUI->GetComponent<Renderer>()->colour_ = kCream;
  GameObject* press = Make("PressToContinue", {0, -320}, manager, "None", {1, 1}, 31);
  Words("PressText", {0, -320}, press, "Release Shift to continue", 4, kCream);
  return manager;
}

void Page(GameObject* pages, const std::string& name, const std::string& picture, const std::string& words) {
  // Pages become children of one object in the order of the calls, so the order of the calls is
  // the order of the story. The picture and its caption are named "Image" and "Text", the same
  // names that the credits page uses.
  GameObject* page = Make(name, {0, 0}, pages, "None", {1, 1}, 30);
  CutscenePage* p = page->AddComponent<CutscenePage>();
  p->textSpeed_ = 0.035f;
  p->fadeInSpeed_ = 0.03f;
  p->fadeOutSpeed_ = 0.04f;
  GameObject* image = Make("Image", {0, 60}, page, "None", {900, 420}, 30);
  Sprite(image, FindSheet(picture, 1, 1));
  Words("Text", {0, -240}, page, words, 5);
}

void BeforeTheBoss() {
  NewScene("BeforeTheBoss");
  CutsceneBasics("L_CutsceneTheme");
  GameObject* pages = nullptr;
  CutsceneManagerObject(pages);
  Page(pages, "Page 1", "Cutscenes/boss1.dds", "Past the thorn gate the ground shakes. Something old is awake.");
  Page(pages, "Page 2", "Cutscenes/boss2.dds", "The Warden of the Grove guards the heart of the forest.");
  Page(pages, "Page 3", "Cutscenes/boss3.dds", "When it raises its guard, slip the mask onto its head\nand turn its own arm against it.");
  // SharedPieces is not called for cutscenes, so no camera comes from the Forest and each of them
  // has to make one.
  Make("Camera", {0, 0}, nullptr, "None", {1, 1}, 0)->AddComponent<CameraObject>();
  SaveSceneAs("BeforeTheBoss");
}

// The list carries its own layout. The first line and each line after an empty string become
// headings, and the empty string itself leaves a gap. To start a new block, add "" and then its
// heading.
const char* kCreditLines[] = {
    "TAMSEL",
    "",
    "Design, code and levels",
    "the Tamsel team",
    "",
    "Engine and editor",
    "built for this game",
    "",
    "Art",
    "drawn as SVG, made into sheets by the build",
    "",
    "Sound and music",
    "generated by our own sound tool",
    "",
    "Fonts",
    "Liberation Sans",
    "",
    "Libraries",
    "SDL2, SDL2_mixer, GLEW, FreeType, Dear ImGui, stb, libvorbis",
    "",
    "Thank you for playing",
};

void Credits() {
  NewScene("Credits");
  GameObject* ui = CutsceneBasics("L_CreditsTheme");
  if (GameObject* backdrop = GameObject::Find("Backdrop")) {
    // The black backdrop from CutsceneBasics gets the credits picture instead. Its alpha stays 0,
    // so the Fade already on it starts from the same state.
    Sprite(backdrop, FindSheet("Backgrounds/credits.dds"), {1, 1, 1, 0});
    backdrop->transform.SetScale(1280.0f, 720.0f);
  }
  // The run is over: the next one starts with the default mode and form.
  Make("Data Resetter", {0, 0}, nullptr, "None", {1, 1}, 0)->AddComponent<DataResetter>();
  // A way back at any time: the menu button, its glow fading in while hovered.
  GameObject* back = Place("UI\\Button.pfb", {-520, 320}, ui, "Menu Button");
  if (back) {
    back->transform.SetScale(220.0f, 56.0f);
    // The loop walks a copy of the list because the real one is changed inside it. The pointer is
    // erased before the object is deleted, so the list never holds a dead component. The plain
    // button has to go, or it would handle clicks alongside the FadingButton added next.
    for (Component* c : std::vector<Component*>(back->components))
      if (c->typeName == std::string("class Button")) {
        back->components.erase(std::find(back->components.begin(), back->components.end(), c));
        delete c;
        break;
      }
    FadingButton* fading = back->AddComponent<FadingButton>();
    fading->callbackIndex_ = 5;  // back to the menu
    fading->speed = 3.0f;
    fading->childId = 0;
    if (Transform* caption = back->transform.FindByName("Caption")) {
      Text* t = caption->owner->GetComponent<Text>();
      t->value_ = "Menu";
      t->Apply();
    }
  }
  GameObject* frame = Make("Frame", {0, 60}, ui, "None", {940, 460}, 29);
  AddComponentByName("class Image", frame);
  frame->GetComponent<Renderer>()->texture_ = TextureAt(FindSheet("UI/panel_large.dds").texturePath);
  // The texture is set through both types, so that the Image and its Renderer side agree on the
  // same picture.
  if (Image* image = frame->GetComponent<Image>()) image->texture_ = frame->GetComponent<Renderer>()->texture_;
  GameObject* pages = nullptr;
  CutsceneManagerObject(pages);
  GameObject* page = Make("Credits Page", {0, 0}, pages, "None", {1, 1}, 30);
  CreditsCutscenePage* credits = page->AddComponent<CreditsCutscenePage>();
  credits->textSpeed_ = 0.03f;
  credits->fadeInSpeed_ = 0.03f;
  credits->fadeOutSpeed_ = 0.04f;
  credits->image2FadeInSpeed_ = 0.02f;
  credits->image2FadeOutSpeed_ = 0.02f;
  credits->image3FadeInSpeed_ = 0.02f;
  credits->waitTime_ = 1.0f;
  credits->scrollSpeed_ = 1.2f;
  credits->endPosTime_ = 2.0f;
  credits->logoFadeOutSpeed_ = 0.01f;
  credits->changeToMenu_ = true;
  // The three pictures lie in the same place. Only the first is visible at the start; the other
  // two have alpha 0 and are faded in later at the speeds set above.
  GameObject* image = Make("Image", {0, 60}, page, "None", {900, 420}, 30);
  Sprite(image, FindSheet("Cutscenes/end1.dds", 1, 1));
  GameObject* image2 = Make("Image2", {0, 60}, page, "None", {900, 420}, 30);
  Sprite(image2, FindSheet("Cutscenes/end2.dds", 1, 1), {1, 1, 1, 0});
  GameObject* image3 = Make("Image3", {0, 60}, page, "None", {900, 420}, 30);
  Sprite(image3, FindSheet("Cutscenes/end3.dds", 1, 1), {1, 1, 1, 0});
  Words("Text", {0, -240}, page, "The grove breathes again. The body and the mask walk on together.", 5);
  GameObject* scrolling = Make("Scrolling Stuff", {0, -520}, page, "None", {1, 1}, 31);
  float y = -520.0f;
  int n = 0;
  for (const char* line : kCreditLines) {
    const bool heading = n == 0 || (line[0] != '\0' && n > 0 && kCreditLines[n - 1][0] == '\0');
    if (line[0] != '\0') Words("Credit " + std::to_string(n), {0, y}, scrolling, line, heading ? 7 : 5);
    // A gap gets no object but still moves y. The title sits at -520, the gap takes -580, the next
    // heading is at -626 and its text at -686.
    y -= heading ? 60.0f : 46.0f;
    ++n;
  }
  // Eight headings at 60 and thirteen other lines at 46 add up to 1078, so y ends at -1598 and the
  // logo stands at -1758. The end position is therefore 1758. Both are derived from y, so lines
  // can be added without touching them, but the 160 must stay the same in both.
  GameObject* logo = Make("TamselLogo", {0, y - 160.0f}, scrolling, "None", {560, 200}, 31);
  Sprite(logo, FindSheet("UI/logo.dds", 1, 1));
  // The page scrolls up until the logo stands in the middle of the view.
  credits->endPosition_ = -(y - 160.0f);
  Make("Camera", {0, 0}, nullptr, "None", {1, 1}, 0)->AddComponent<CameraObject>();
  SaveSceneAs("Credits");
}

// ---- the boss arena ------------------------------------------------------------------------------------

void Arena() {
  NewScene("BossArena");
  // The rock right of the core room fills the rest of the grid.
  Layout layout = Grid(80, 12, 3);
  Fill(layout, 1, 0, 46, 0, '#');  // the cave roof
  Fill(layout, 48, 0, 78, 8, '#');
  Terrain(layout);
  const int floor = 8;
  SharedPieces(layout.Stand(3, floor, 110.0f), "L_ForestTheme", 2);
  if (GameObject* music = GameObject::Find("Music")) {
    // The Forest's music object is replaced by the arena's own. It is taken off its parent before
    // it is deleted, so the parent's list keeps no pointer to it.
    music->transform.parent->owner->transform.RemoveChild(&music->transform);
    GameObject::DeleteTree(music);
  }
  Place("Boss\\ArenaMusic.pfb", {0, 0}, nullptr, "BackgroundSoundPlayer");
  const char* cave[] = {"Backgrounds/arena_far.dds", "Backgrounds/arena_mid.dds", "Backgrounds/arena_near.dds"};
  // Only the textures are exchanged, so the layers keep the place and movement they have in the
  // Forest. "Parallax 1" gets the far picture and "Parallax 3" the near one.
  for (int i = 0; i < 3; ++i)
    if (GameObject* layer = GameObject::Find("Parallax " + std::to_string(i + 1)))
      if (Renderer* renderer = layer->GetComponent<Renderer>()) renderer->texture_ = TextureAt(FindSheet(cave[i]).texturePath);
  CheckpointAt(layout, 5, floor, "Arena Checkpoint");
  // Touching the challenge stone wakes the boss; then body and mask together open the vine.
  SwitchAt("ContactSwitch", layout.Stand(9, floor, 64.0f), "Challenge Stone", {"Boss"});
  GameObject* vine = Place("Boss\\BossVineDoor.pfb", layout.Stand(12, floor, 320.0f), nullptr, "Left Vine");
  if (vine) {
    // The opening trigger is moved to the column left of the vine, and a closing one is added four
    // columns past it. The move comes first: a child made earlier would be carried along with its
    // parent and end up in the wrong place.
    if (Transform* trigger = vine->transform.FindByName("Boss Vine Trigger")) {
      trigger->SetPosition(layout.Stand(11, floor, 320.0f));
      GameObject* close = Make("Close Trigger", layout.Stand(16, floor, 320.0f), trigger->owner, "DoorTrigger", {128, 320});
      Box(close, {1.0f, 1.0f}, {tags::kPlayer, tags::kMask}, true);
    }
  }
  Place("Boss\\Boss.pfb", layout.Stand(34, floor, 420.0f) + vec2{0.0f, -60.0f}, nullptr, "Boss");
  Place("Boss\\BossExitVine.pfb", layout.Stand(42, floor, 320.0f), nullptr, "Right Vine");
  Place("Boss\\BossCore.pfb", layout.Stand(45, floor, 120.0f) + vec2{0.0f, 30.0f}, nullptr, "Core");
  Place("Boss\\FallingRocksSpawner.pfb", layout.Cell(27, 1), nullptr, "FallingRocksSpawner");
  // A solid box laid over the top ground row, so its upper edge is level with the floor. It is 30
  // cells wide around column 27, and its "ArenaFloor" tag gives the ground here an object of its
  // own, which tiles do not have.
  GameObject* floorBox = Make("Arena Floor", layout.Cell(27, floor + 1), nullptr, "ArenaFloor", {30 * 64.0f, 64.0f});
  Box(floorBox, {1.0f, 1.0f}, {}, false);
  // The arena switch lifts two ledges out of the rock rain; the roar drops them again.
  SwitchAt("ShootSwitch", layout.Cell(14, 3), "Arena Switch", {"Arena Ledge L", "Arena Ledge R"});
  if (GameObject* s = GameObject::Find("Arena Switch")) s->tag = "ShootSwitch";
  // Both hang high enough to walk under until they rise.
  Lift("TriggeredPlatform", layout.Stand(17, floor, 32.0f) + vec2{0.0f, 180.0f}, {0.0f, 2 * 64.0f}, "Arena Ledge L");
  // The underside hangs 180 above the floor, which leaves 70 over a body 110 tall. Raised, this
  // ledge ends at 372 and the left one, which travels a cell less, at 308.
  Lift("TriggeredPlatform", layout.Stand(24, floor, 32.0f) + vec2{0.0f, 180.0f}, {0.0f, 3 * 64.0f}, "Arena Ledge R");
  if (GameObject* ui = GameObject::Find("UI Manager")) Place("Boss\\BossHPBar.pfb", {0, -300}, ui, "Boss HP Bar Parent");
  // The area is 34 by 12 cells around column 28, so it takes in the left vine at 12, the boss, the
  // exit vine at 42 and the core at 45. This one fixed view is used in place of a LimitedCamera.
  LockedCamera("Arena Camera", layout.Cell(28, 5), {34 * 64.0f, 12 * 64.0f}, 0.66f);
  Decor(layout);
  SaveSceneAs("BossArena");
}

}  // namespace

// Each function opens and saves its own scene and takes nothing from the one before, so one can be
// left out or moved while working on another. What they do share is the prefabs and the Forest
// scene, which must be in the worktree already.
void BuildScenes() {
  Level7();
  Level8();
  Level9();
  Level10();
  Level11();
  BeforeTheBoss();
  Arena();
  Credits();
}

}  // namespace author
