#pragma once
#include <istream>
#include <string>

class GameObject;
class Transform;

// A loaded level: a tree of objects under one root, stored as a ".scn" text file. The root is
// never written; the file holds the Scene block, the tilemap block and one set of blocks per
// object, parents before children.
struct Scene {
  std::string path;
  std::string name;  // GetFileStem(path)
  GameObject* root = nullptr;  // owned; named like the scene
  Transform* rootTransform = nullptr;

  Scene(const std::string& path, GameObject* root);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();  // deletes the whole tree
};

// "Resource Files\Scenes\Level1.scn" -> "Level1".
std::string GetFileStem(const std::string& path);

// The file text of a scene (lines end with "\n"; the writer stores them with "\r\n").
std::string SceneToText(Scene& scene);
// Writes the scene to its path through a temporary file, so a failed save keeps the old file.
// False when there is no scene or the file could not be written.
bool SaveScene(Scene* scene);
// The same; a read-only file is never replaced. The reason of a failure goes to reason too.
bool SaveScene(Scene* scene, std::string* reason);
bool SaveScene();  // currentScene

// Reads a scene file into a new scene with freshly registered objects; none when the file cannot
// be read or holds no Scene block. A damaged file never fails the import as a whole: each problem
// goes to the debug console with the file name, and what cannot be placed is skipped.
Scene* ImportScene(const std::string& path);
// Every line of the text naming a file below "Resource Files" that does not exist goes to the debug
// console with the scene's name and the line (ImportScene does this as it loads); their count.
int ReportMissingFiles(const std::string& path, const std::string& text);
// The same over text already in memory; path names the scene and its messages.
Scene* ImportSceneText(const std::string& path, const std::string& text);

// The scene's tilemap block belongs to the tilemap module (TilemapManager::Write and Read, which
// the engine's components install at start): the writer appends the whole block ("$5(Tilemap)" to "~5(Tilemap)"), the reader takes
// its lines. Either may be emptied, and the block is then neither written nor read.
extern void (*sceneTilemapWriter)(std::string& text);
extern void (*sceneTilemapReader)(std::istream& block);
