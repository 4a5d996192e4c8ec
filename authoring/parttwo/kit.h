#pragma once
// Small building helpers for the part-two author: objects, sprites from the art sheets, boxes,
// bodies, sounds, and writing prefabs and scenes as the editor would save them.
#include <string>
#include <vector>

#include "graphics/mathutils.h"

class Animator;
class AABBCollider;
class GameObject;
class Prefab;
class Renderer;
class RigidBody2D;
class SoundPlayer;
class Texture;
class Material;

namespace author {

// Where the written files go (the worktree root); set by main.
extern std::string outputRoot;
// Problems found while building (missing sheets, prefabs); printed at the end.
extern std::vector<std::string> notes;

struct Sheet {
  std::string texturePath;  // "Resource Files\Textures\..."
  int cols = 1;
  int rows = 1;
  int cellW = 64;
  int cellH = 64;
  std::vector<std::string> stateNames;
  std::vector<int> firstFrames;  // 0-based
  std::vector<int> lastFrames;
  bool listed = false;           // found in an art/*/sheets.txt
};

// Reads every art/*/sheets.txt below the root.
void LoadSheets(const std::string& root);
// The sheet whose output is `output` (below Textures, "/" separators); a stand-in of the given
// grid when no sheets.txt lists it yet.
Sheet FindSheet(const std::string& output, int cols = 1, int rows = 1, int states = 0);

Texture* TextureAt(const std::string& path);
Material* MaterialFor(int cols, int rows);
Material* MaterialAt(const std::string& path);
// Scene and prefab text read while authoring keeps every texture and material path, even one the
// build folder does not hold yet.
void KeepUnresolvedReferences();

GameObject* Make(const std::string& name, vec2 position, GameObject* parent = nullptr,
                 const std::string& tag = "None", vec2 scale = {1.0f, 1.0f}, int layer = 0);
// A renderer drawing the sheet's first cell; for sheets of more than one cell also an Animator
// with one state per #state line (or the given count of one-cell states).
Renderer* Sprite(GameObject* object, const Sheet& sheet, vec4 colour = {1, 1, 1, 1});
Animator* Animate(GameObject* object, const Sheet& sheet, float frameTime = 0.1f,
                  const std::vector<int>& noLoopStates = {});
AABBCollider* Box(GameObject* object, vec2 size, const std::vector<std::string>& tags,
                  bool trigger = false, vec2 offset = {0.0f, 0.0f});
RigidBody2D* Body(GameObject* object, bool gravity, float mass = 1.0f, vec2 maxSpeed = {0, 0});
SoundPlayer* Sounds(GameObject* object, const std::vector<std::string>& names, int type = 0);

// Writes the object tree as "Resource Files\Prefabs\<relative>" and keeps it as a stored prefab,
// so later references and copies find it. Deletes the given tree.
Prefab* SavePrefab(GameObject* root, const std::string& relative);
// A stored prefab written earlier in this run or shipped by another author; none when missing.
Prefab* PrefabAt(const std::string& relative);
// A registered copy of a prefab under `parent` at a position; none (with a note) when missing.
GameObject* Place(const std::string& relative, vec2 position, GameObject* parent,
                  const std::string& rename = "");

// A tile grid from text rows (top row first): '#' earth with grass on top, '=' floating ledge,
// 's' stone, 'f' fern tuft (passable), anything else empty. Drawn from the forest tile sheet.
struct TileRows {
  std::vector<std::string> rows;
  vec2 offset{0.0f, 0.0f};  // world position of the bottom-left cell's corner
};
void SetTiles(const TileRows& tiles);
// Writes "Resource Files\Scenes\<name>.scn" from the objects under the scene root and the tiles.
void SaveSceneAs(const std::string& name);
// A fresh scene to fill; its root is what Make's nullptr parent means.
void NewScene(const std::string& name);
GameObject* SceneRoot();

}  // namespace author
