/*
 * Builds game objects in memory and writes them out as prefab, scene and material text below the
 * output root. Sheet lists are loaded first, and the sheets found from them give sprites,
 * animations and tiles their texture and grid. Objects made without a parent hang under the root
 * of the one open scene, if there is one, until they are saved as a prefab or written with that
 * scene. Saved prefabs are read back into shared storage, from which later placements are copied.
 * A scene is opened, filled with objects and tiles, then saved, in that order, because opening one
 * drops the previous scene and its tiles. Missing sheets and prefabs are collected as notes
 * instead of stopping the run.
 */
#include "kit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>

#include "components/animator.h"
#include "components/environment/tileblock.h"
#include "components/renderer.h"
#include "graphics/material.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "system/soundplayer.h"
#include "system/soundsystem.h"

namespace author {

std::string outputRoot = ".";
std::vector<std::string> notes;

namespace {

// Keyed by output path with forward slashes, the form callers pass to FindSheet, while the texture
// path inside each sheet uses backslashes.
std::map<std::string, Sheet> sheets;
// One placeholder per path, so repeated requests for a texture that is not loaded share the same
// object.
std::map<std::string, Texture*> standIns;
TileBlock tileBlock;
// Tells SaveSceneAs whether tileBlock belongs to the open scene. NewScene clears only this flag
// and leaves the old grid in place until SetTiles replaces it.
bool haveTiles = false;

std::string Backslashed(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Expects text with bare '\n' line ends; text that already held CR LF would get a second CR. The
// file is opened as binary so that the platform's text mode does not add one either.
void WriteText(const std::string& relative, const std::string& text) {
  std::filesystem::path target = std::filesystem::path(outputRoot) / Slashed(relative);
  // An output stream does not create folders, so the missing ones are made first.
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  // Resource text is stored with CR LF line ends, as the engine writes it.
  for (char c : text) {
    if (c == '\n') out << '\r';
    out << c;
  }
}

// A sheet line holds a leading word, the output path, columns, rows, cell width and cell height.
// The "#state" lines after it, each with a name and its first and last frame, belong to that
// sheet. Other lines starting with '#' are skipped, and so are lines with missing fields.
void ReadSheetList(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  // Points into the map, which is fine while more sheets are added: std::map does not move its
  // elements on insertion.
  Sheet* last = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    // Tested before the general '#' rule below, which would otherwise drop state lines as
    // comments.
    if (first == "#state" && last != nullptr) {
      std::string name;
      int a = 0, b = 0;
      if (words >> name >> a >> b) {
        // The three lists grow together, so one index is valid in all of them. FindSheet and
        // Animate rely on that.
        last->stateNames.push_back(name);
        last->firstFrames.push_back(a);
        last->lastFrames.push_back(b);
      }
      continue;
    }
    if (first[0] == '#') continue;
    Sheet sheet;
    std::string output;
    if (!(words >> output >> sheet.cols >> sheet.rows >> sheet.cellW >> sheet.cellH)) continue;
    sheet.texturePath = "Resource Files\\Textures\\" + Backslashed(output);
    sheet.listed = true;
    // Replaces any earlier entry for the same output, its states included, so the listing read
    // last wins.
    sheets[Slashed(output)] = sheet;
    last = &sheets[Slashed(output)];
  }
}

}  // namespace

void LoadSheets(const std::string& root) {
  std::filesystem::path art = std::filesystem::path(root) / "art";
  // A missing art folder is not an error; FindSheet then works from the grids its callers give.
  if (!std::filesystem::exists(art)) return;
  for (const auto& family : std::filesystem::directory_iterator(art)) {
    std::filesystem::path list = family.path() / "sheets.txt";
    if (std::filesystem::exists(list)) ReadSheetList(list);
  }
}

// For a listed sheet the given columns and rows are ignored and the state count acts as a minimum.
// The result is a copy, so padding it does not change the stored listing.
Sheet FindSheet(const std::string& output, int cols, int rows, int states) {
  auto found = sheets.find(output);
  if (found != sheets.end()) {
    Sheet listed = found->second;
    // Pad a listed sheet to the states the code switches to, repeating the last one.
    for (int i = static_cast<int>(listed.stateNames.size()); i < states && !listed.stateNames.empty(); ++i) {
      // With two listed states and four wanted, states "2" and "3" are added with the frames of
      // state 1. A listed sheet without states stays that way, and Animate treats it as a single
      // state.
      listed.stateNames.push_back(std::to_string(i));
      listed.firstFrames.push_back(listed.firstFrames.back());
      listed.lastFrames.push_back(listed.lastFrames.back());
    }
    return listed;
  }
  Sheet sheet;
  sheet.texturePath = "Resource Files\\Textures\\" + Backslashed(output);
  sheet.cols = cols;
  sheet.rows = rows;
  const int cells = cols * rows;
  for (int i = 0; i < states; ++i) {
    sheet.stateNames.push_back(std::to_string(i));
    // Shares the cells out evenly: 32 cells over 8 states give state 2 the range 32 * 2 / 8 = 8 to
    // 32 * 3 / 8 - 1 = 11. With more states than cells the end could fall before the start, so it
    // is raised to at least the first frame and each state keeps one cell.
    const int first = cells * i / states;
    const int last = std::max(first, cells * (i + 1) / states - 1);
    sheet.firstFrames.push_back(first);
    sheet.lastFrames.push_back(last);
  }
  notes.push_back("sheet not listed yet: " + output);
  return sheet;
}

Texture* TextureAt(const std::string& path) {
  if (Texture* loaded = RenderManager::GetTextureOrNone(path)) return loaded;
  // The map creates a null entry on first use, and the reference lets the next line fill that
  // entry in place.
  Texture*& standIn = standIns[path];
  if (standIn == nullptr) standIn = new Texture(path);  // keeps the path for the scene text
  return standIn;
}

// Works like TextureAt: a loaded material is preferred, otherwise one placeholder per path is made
// and reused.
Material* MaterialAt(const std::string& path) {
  if (Material* loaded = RenderManager::GetMaterial(path)) return loaded;
  static std::map<std::string, Material*> materialStandIns;
  Material*& standIn = materialStandIns[path];
  if (standIn == nullptr) standIn = new Material(path, nullptr, "None");  // keeps the path for the text
  return standIn;
}

// Install these hooks before prefab or scene text is read. "None" is the written form of an empty
// reference and stays null; other paths get a loaded object or a placeholder.
void KeepUnresolvedReferences() {
  textureReferenceLookup = [](const std::string& path) -> Texture* {
    return path == "None" ? nullptr : TextureAt(path);
  };
  materialReferenceLookup = [](const std::string& path) -> Material* {
    return path == "None" ? nullptr : MaterialAt(path);
  };
}

Material* MaterialFor(int cols, int rows) {
  if (cols <= 1 && rows <= 1) return MaterialAt("Resource Files\\Materials\\Default.mtl");
  const std::string name = "Sheet" + std::to_string(cols) + "x" + std::to_string(rows);
  const std::string path = "Resource Files\\Materials\\" + name + ".mtl";
  // Written only when the file is absent, so an existing material is kept even if its contents
  // differ from what would be generated.
  if (!std::filesystem::exists(std::filesystem::path(outputRoot) / Slashed(path))) {
    char text[200];
    // The UV size is one cell's share of the texture: an 8 by 4 sheet gives {0.125000, 0.250000}.
    std::snprintf(text, sizeof text,
                  "  Mesh UV = {%f, %f}\n  Shader Path = Resource Files\\Shaders\\simpleshader.sha\n",
                  1.0f / cols, 1.0f / rows);
    WriteText(path, text);
    notes.push_back("made material " + name);
  }
  return MaterialAt(path);
}

GameObject* Make(const std::string& name, vec2 position, GameObject* parent, const std::string& tag,
                 vec2 scale, int layer) {
  GameObject* object = new GameObject(name, position, 0.0f, scale);
  object->tag = tag;
  object->layerID = layer;
  object->registeredLayerID = layer;
  // With no parent given and no scene open, the object simply stays without a parent, which is
  // enough for building a prefab.
  if (parent == nullptr) parent = SceneRoot();
  if (parent != nullptr) parent->transform.AddChild(object);
  // Set again after attaching, so the final position and scale are the ones passed in, whatever
  // parenting did to them.
  object->transform.SetPosition(position);
  object->transform.SetScale(scale);
  return object;
}

Renderer* Sprite(GameObject* object, const Sheet& sheet, vec4 colour) {
  // An existing renderer is reused, so a second call restyles the object instead of adding
  // another. The reset has to come before the assignments or it could undo them.
  Renderer* renderer = object->GetComponent<Renderer>();
  if (renderer == nullptr) renderer = object->AddComponent<Renderer>();
  renderer->Reset();
  renderer->texture_ = TextureAt(sheet.texturePath);
  renderer->material_ = MaterialFor(sheet.cols, sheet.rows);
  renderer->colour_ = colour;
  return renderer;
}

Animator* Animate(GameObject* object, const Sheet& sheet, float frameTime,
                  const std::vector<int>& noLoopStates) {
  Animator* animator = object->GetComponent<Animator>();
  if (animator == nullptr) animator = object->AddComponent<Animator>();
  animator->Reset();
  // A sheet without states gets one state running over its whole grid.
  const int count = sheet.stateNames.empty() ? 1 : static_cast<int>(sheet.stateNames.size());
  animator->SetUp(count, sheet.cols, sheet.rows, 0.02f);
  Texture* texture = TextureAt(sheet.texturePath);
  for (int i = 0; i < count; ++i) {
    // Indices in noLoopStates beyond the state count match nothing and have no effect.
    const bool once = std::find(noLoopStates.begin(), noLoopStates.end(), i) != noLoopStates.end();
    const int first = sheet.stateNames.empty() ? 0 : sheet.firstFrames[i];
    const int last = sheet.stateNames.empty() ? sheet.cols * sheet.rows - 1 : sheet.lastFrames[i];
    animator->states[i].texture = texture;
    animator->editorStates[i].texture = texture;
    if (!sheet.stateNames.empty()) animator->states[i].name = animator->editorStates[i].name = sheet.stateNames[i];
    // Sheet frames count from 0 while the call is given frames counted from 1, so frames 8 to 11
    // are passed as 9 and 12.
    animator->DefineState(i, first + 1, last + 1, frameTime, once ? AnimationStyleNoLoop : AnimationStyleDefault);
  }
  return animator;
}

AABBCollider* Box(GameObject* object, vec2 size, const std::vector<std::string>& tags, bool trigger,
                  vec2 offset) {
  // An object has one box here: a second call changes the existing one and replaces its tags. A
  // further box therefore needs a child object, as the diver's head and attack region have.
  AABBCollider* box = object->GetComponent<AABBCollider>();
  if (box == nullptr) box = object->AddComponent<AABBCollider>();
  box->size = size;
  box->offset = offset;
  box->isTrigger = trigger;
  box->tags.clear();
  for (const std::string& tag : tags) {
    // Repeated tags are dropped and the first occurrence keeps its place.
    if (std::find(box->tags.begin(), box->tags.end(), Tag(tag)) == box->tags.end()) box->tags.push_back(Tag(tag));
  }
  // The count is stored apart from the list, so it must be refreshed whenever the tags change.
  box->tagCount = static_cast<int64_t>(box->tags.size());
  // Comes after size and offset are set, since the corners depend on them.
  box->UpdateLocalCorners();
  return box;
}

RigidBody2D* Body(GameObject* object, bool gravity, float mass, vec2 maxSpeed) {
  RigidBody2D* body = object->GetComponent<RigidBody2D>();
  if (body == nullptr) body = object->AddComponent<RigidBody2D>();
  body->gravity = gravity;
  body->mass = mass;
  body->maxSpeed = maxSpeed;
  // Capping is on as soon as either axis is positive, so the default {0, 0} leaves the speed
  // uncapped.
  body->cappedVelocity = maxSpeed.x > 0.0f || maxSpeed.y > 0.0f;
  return body;
}

SoundPlayer* Sounds(GameObject* object, const std::vector<std::string>& names, int type) {
  SoundPlayer* player = object->GetComponent<SoundPlayer>();
  if (player == nullptr) player = object->AddComponent<SoundPlayer>();
  player->entries_.clear();
  for (const std::string& name : names) {
    SoundEntry entry;
    // An empty name still takes up an entry, as "None", so the sounds after it keep their index.
    entry.path = name.empty() ? "None" : "Resource Files\\Sounds\\" + name + ".ogg";
    entry.type = type;
    player->entries_.push_back(entry);
  }
  return player;
}

Prefab* SavePrefab(GameObject* root, const std::string& relative) {
  const std::string path = "Resource Files\\Prefabs\\" + Backslashed(relative);
  root->transform.parent = nullptr;
  // Takes the tree out of the open scene, so the scene neither saves it nor keeps a pointer to it
  // after the deletion below.
  if (GameObject* holder = SceneRoot()) holder->transform.RemoveChild(&root->transform);
  root->transform.parent = nullptr;
  Prefab written(path, root, 0);
  WriteText(path, written.ToText());
  // The temporary prefab lets go of the tree before it is deleted, so its own clean-up at the end
  // of the function has nothing left to act on.
  written.root = nullptr;
  GameObject::DeleteTree(root);
  // The stored prefab is the file read back, as the game will see it.
  for (auto it = prefabStorage.begin(); it != prefabStorage.end(); ++it) {
    // Saving to the same path again replaces the stored prefab, so a Prefab pointer obtained
    // earlier for that path is no longer valid. The loop stops right after the erase, which
    // invalidates its iterator.
    if ((*it)->path == path) {
      delete *it;
      prefabStorage.erase(it);
      break;
    }
  }
  std::ifstream in(std::filesystem::path(outputRoot) / Slashed(path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Prefab* stored = GameObjectUtility::LoadPrefabText(path, text.str());
  prefabStorage.push_back(stored);
  return stored;
}

Prefab* PrefabAt(const std::string& relative) {
  const std::string path = "Resource Files\\Prefabs\\" + Backslashed(relative);
  // Looks in storage before the disk. A stored prefab without a root counts as missing, and its
  // file is not read again.
  for (Prefab* prefab : prefabStorage)
    if (prefab->path == path) return prefab->root != nullptr ? prefab : nullptr;
  std::filesystem::path file = std::filesystem::path(outputRoot) / Slashed(path);
  // An absent file is not remembered, so a later call finds the prefab once it has been written.
  if (!std::filesystem::exists(file)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Prefab* stored = GameObjectUtility::LoadPrefabText(path, text.str());
  prefabStorage.push_back(stored);
  return stored->root != nullptr ? stored : nullptr;
}

GameObject* Place(const std::string& relative, vec2 position, GameObject* parent, const std::string& rename) {
  Prefab* prefab = PrefabAt(relative);
  if (prefab == nullptr) {
    // The caller gets null after this note and has to check for it before using the copy.
    notes.push_back("missing prefab " + relative);
    return nullptr;
  }
  GameObject* copy = GameObject::Instantiate(prefab->root);
  if (!rename.empty()) copy->name = rename;
  // A null parent means the open scene's root, so NewScene must have been called before placing
  // without a parent.
  if (parent == nullptr) parent = SceneRoot();
  parent->transform.AddChild(copy);
  copy->transform.SetPosition(position);
  return copy;
}

namespace {

bool SolidAt(const TileRows& tiles, int column, int rowFromTop) {
  // Above the map counts as open and below it as solid: row -1 gives false, and a row past the end
  // gives true. Earth in the top row therefore gets grass, and earth in the bottom row gets no
  // underside.
  if (rowFromTop < 0 || rowFromTop >= static_cast<int>(tiles.rows.size())) return rowFromTop >= 0;
  const std::string& text = tiles.rows[static_cast<size_t>(rowFromTop)];
  if (column < 0 || column >= static_cast<int>(text.size())) return true;  // the map's sides are walls
  // Only '#' is solid here, so earth beside a ledge or stone cell is drawn with an exposed edge.
  return text[static_cast<size_t>(column)] == '#';
}

// Sprite of the forest sheet for a cell, from its neighbours: grass on top, earth inside.
int ForestTile(const TileRows& tiles, int column, int rowFromTop) {
  // Indexes the cell without a bounds check, so rows must be of equal width; SetTiles pads them
  // before calling.
  const char cell = tiles.rows[static_cast<size_t>(rowFromTop)][static_cast<size_t>(column)];
  if (cell == '=') {
    const std::string& text = tiles.rows[static_cast<size_t>(rowFromTop)];
    const bool left = column > 0 && text[static_cast<size_t>(column - 1)] == '=';
    const bool right = column + 1 < static_cast<int>(text.size()) && text[static_cast<size_t>(column + 1)] == '=';
    // A lone ledge cell has its own sprite; in a longer run the left end is 5, the middle 6 and
    // the right end 7.
    if (!left && !right) return 29;
    return !left ? 5 : (!right ? 7 : 6);
  }
  if (cell == 's') return 13;  // stone
  if (cell == 'f') return 31;  // fern tuft
  if (cell != '#') return 0;
  const bool up = SolidAt(tiles, column, rowFromTop - 1);
  const bool left = SolidAt(tiles, column - 1, rowFromTop);
  const bool right = SolidAt(tiles, column + 1, rowFromTop);
  const bool down = SolidAt(tiles, column, rowFromTop + 1);
  // An open top is tested first, so a strip of earth one cell thick gets the grass sprites and not
  // the underside ones.
  if (!up) {
    if (!left && !right) return 4;
    return !left ? 1 : (!right ? 3 : 2);
  }
  if (!down) return !left ? 16 : (!right ? 18 : 17);
  if (!left) return 8;
  if (!right) return 10;
  // Varies the inner earth by position alone, so the same map always gives the same tiles. Column
  // 1, row 5 gives 7 + 15 = 22, a multiple of 11, and uses 15; column 2 in that row gives 29 and
  // uses 9.
  return ((column * 7 + rowFromTop * 3) % 11 == 0) ? 15 : 9;
}

}  // namespace

// Replaces the whole grid. Call it after NewScene, which marks the scene as having no tiles.
void SetTiles(const TileRows& tiles) {
  tileBlock = TileBlock();
  const int rows = static_cast<int>(tiles.rows.size());
  size_t widest = 0;
  for (const std::string& row : tiles.rows) widest = std::max(widest, row.size());
  TileRows padded = tiles;
  // Short rows are filled with empty cells on the right. Unpadded, their missing cells would count
  // as walls in SolidAt and be read out of range in ForestTile.
  for (std::string& row : padded.rows) row.resize(widest, '.');
  const int cols = static_cast<int>(widest);
  tileBlock.tilesX = cols;
  tileBlock.tilesY = rows;
  tileBlock.colliderSize = {64.0f, 64.0f};
  // Sprites are 4 units larger than the 64-unit cells, so neighbouring tiles overlap slightly.
  tileBlock.spriteSize = {68.0f, 68.0f};
  Sheet sheet = FindSheet("World/tiles_forest.dds", 8, 4);
  tileBlock.spritesX = sheet.cols;
  tileBlock.spritesY = sheet.rows;
  tileBlock.passable.assign(static_cast<size_t>(sheet.cols * sheet.rows), false);
  // Passability is stored per sprite, not per cell. Sprite 31 is the fern, and the size check
  // covers a listed sheet with fewer than 32 cells; sprite 0 is what empty cells use.
  if (tileBlock.passable.size() > 31) tileBlock.passable[31] = true;
  tileBlock.passable[0] = true;
  tileBlock.spritesheetPath = sheet.texturePath;
  tileBlock.offset = tiles.offset;
  tileBlock.indices.assign(static_cast<size_t>(cols * rows), 0);
  // The text starts with the top row and the grid with the bottom one, so rows are flipped: in a
  // 10-row map, grid row 0 reads text row 9.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) tileBlock.At(c, r) = ForestTile(padded, c, rows - 1 - r);
  haveTiles = true;
}

namespace {
Scene* building = nullptr;
}

void NewScene(const std::string& name) {
  // A scene that was not saved is discarded here, along with the objects under it.
  delete building;
  building = new Scene("Resource Files\\Scenes\\" + name + ".scn", new GameObject(name));
  haveTiles = false;
}

GameObject* SceneRoot() { return building != nullptr ? building->root : nullptr; }

void SaveSceneAs(const std::string& name) {
  // Without an open scene nothing is written. The file name comes from the argument and may differ
  // from the name given to NewScene.
  if (building == nullptr) return;
  // Set before SceneToText runs so the tile section can be added to the text. A scene without
  // tiles gets an empty block, not the grid left over from an earlier scene.
  sceneTilemapWriter = [](std::string& text) {
    TileBlock empty;
    text += WriteTileBlock(haveTiles ? tileBlock : empty);
  };
  WriteText("Resource Files\\Scenes\\" + name + ".scn", SceneToText(*building));
  // The scene is gone after saving, so pointers to its objects must not be kept, and SceneRoot
  // returns null until the next NewScene.
  delete building;
  building = nullptr;
}

}  // namespace author
