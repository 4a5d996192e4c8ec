/*
 * Saves scenes as block text and builds them again from it. Saving walks the tree below the root
 * and numbers the objects as it goes. Loading passes lines through the block reader to
 * SceneImport: the Scene block must come first, since it creates the scene and claims a range of
 * uIDs, then each object block sets the object that the following transform and component blocks
 * fill. Tiles pass through two installed functions, and the uID range comes from the registry's
 * objectCount. Damaged blocks are reported and skipped while the rest still loads.
 */
#include "objects/scene.h"

#include <functional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "system/resourcestem.h"
#include "objects/blocktext.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/objectblocks.h"
#include "objects/objectregistry.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "platform/files.h"

// While these are null, a saved scene has no tilemap block and a tilemap block in a file is passed
// over.
void (*sceneTilemapWriter)(std::string& text) = nullptr;
void (*sceneTilemapReader)(std::istream& block) = nullptr;

// The block of a scene without tiles, as the writer gives it; read for a file that has no tilemap
// block, so the scene never keeps the tiles of the one loaded before it.
static const char* const kEmptyTilemapLines =
    "0x0 tiles\n64.000000 64.000000\n64.000000 64.000000\n1x1 spritesheet\n1\nNone\n0.000000 0.000000\n";

// rootTransform is derived from root only here; code that sets root later must set both, as
// SceneBlock does.
Scene::Scene(const std::string& path, GameObject* root)
    : path(path), name(GetFileStem(path)), root(root), rootTransform(root ? &root->transform : nullptr) {}

Scene::~Scene() {
  GameObject::Destroy(root);
}

// Scenes and prefabs are named as every other resource is.
std::string GetFileStem(const std::string& path) { return ResourceStem(path); }

namespace {

// The root itself is not written: its children carry parent 0. A skipped object takes its whole
// subtree with it and uses no number, so the numbers run from 1 to the final counter without gaps.
// For A with child B, then an editor object, then C, the result is A 1, B 2, C 3 with parents 0,
// 1, 0.
void WriteSceneObjects(Transform& transform, uint64_t parentNumber, uint64_t& counter, std::string& text) {
  for (Transform* child : transform.children) {
    GameObject* object = child ? child->owner : nullptr;
    if (object == nullptr || object->isEditorObject || object->excludeFromSave) continue;
    uint64_t number = ++counter;
    WriteObjectBlocks(*object, "uID", number, parentNumber, text);
    WriteSceneObjects(*child, number, counter, text);
  }
}

// One import: the scene being built and the objects of this file by their number, so parents
// resolve only among them.
struct SceneImport {
  std::string fileName;
  Scene* scene = nullptr;
  // objectCount as it stood before this import; an object's uID is this plus its number in the
  // file.
  uint64_t base = 0;
  // Highest number an object of this file may carry.
  uint64_t declaredObjects = 0;
  size_t fileLines = 0;
  std::unordered_map<uint64_t, GameObject*> objectsByNumber;
  std::unordered_map<uint64_t, uint32_t> depthByNumber;
  std::unordered_set<uint64_t> leftOut;  // too deep, or below one that is
  // Receives the transform and component blocks; null after a skipped object, so its blocks cannot
  // land on the one before it.
  GameObject* current = nullptr;

  void SceneBlock(std::istream& block, size_t lineNumber);
  void ObjectBlock(std::istream& block, size_t lineNumber);
};

void SceneImport::SceneBlock(std::istream& block, size_t lineNumber) {
  if (scene != nullptr) {
    LogFileProblem(fileName, lineNumber, "second Scene block ignored");
    return;
  }
  base = objectCount;
  scene = new Scene(fileName, nullptr);
  scene->root = new GameObject(scene->name);
  scene->rootTransform = &scene->root->transform;

  std::string line;
  ReadValueLine(block, line);
  uint64_t count = 0;
  if (!ReadKeyUInt64(line, "GameObjects", count)) {
    LogFileProblem(fileName, lineNumber, "unreadable \"GameObjects\" count; objects are numbered as read");
    // With no count to go by, the line count serves as a generous upper limit, so the objects
    // still pass the range check.
    count = fileLines;
  }
  // Every object takes at least nine lines, so no honest count exceeds the file's lines.
  if (count > fileLines) {
    LogFileProblem(fileName, lineNumber,
                   "\"GameObjects\" count " + std::to_string(count) + " is more than the file holds");
    count = fileLines;
  }
  declaredObjects = count;
  // Claims the whole range at once. With 40 counted before and 10 declared, the file's objects get
  // uIDs 41 to 50, whichever order they come in.
  objectCount += count;
}

// All checks come before the object is created, so a skipped one leaves nothing to delete; the
// prefab import creates first and has to clean up.
void SceneImport::ObjectBlock(std::istream& block, size_t lineNumber) {
  current = nullptr;
  if (scene == nullptr) {
    LogFileProblem(fileName, lineNumber, "object block before the Scene block skipped");
    return;
  }
  ObjectBlockFields fields;
  std::string problem;
  if (!ReadObjectBlockFields(block, "uID", fields, problem)) {
    LogFileProblem(fileName, lineNumber, problem + "; object skipped");
    return;
  }
  // 0 is the root's number in parent lines, and a number above the declared count would give a uID
  // outside the claimed range.
  if (fields.number == 0 || fields.number > declaredObjects) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" has uID " + std::to_string(fields.number) +
                       " outside 1.." + std::to_string(declaredObjects) + "; skipped");
    return;
  }
  if (objectsByNumber.count(fields.number) != 0) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" repeats uID " + std::to_string(fields.number) + "; skipped");
    return;
  }

  if (leftOut.count(fields.parentNumber) != 0) {  // said once, for the first one too deep
    leftOut.insert(fields.number);
    return;
  }
  // Holds for parent 0 and also for a parent that is not found: the object is kept at depth 1
  // under the root, where a prefab would leave it out.
  GameObject* parent = scene->root;
  uint32_t depth = 1;
  if (fields.parentNumber != 0) {
    auto found = objectsByNumber.find(fields.parentNumber);
    if (found != objectsByNumber.end()) depth = depthByNumber[fields.parentNumber] + 1;
    if (found != objectsByNumber.end()) {
      parent = found->second;
    } else {
      LogFileProblem(fileName, lineNumber,
                     "object \"" + fields.name + "\" names parent " + std::to_string(fields.parentNumber) +
                         ", which is not an earlier object of this file; placed under the root");
    }
  }

  // A child of an object at depth 256 comes to 257 and is dropped. Recording its number lets its
  // descendants be recognised by their parent alone.
  if (depth > kMaxObjectDepth) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" lies " + std::to_string(depth) + " levels deep, more than the " +
                       std::to_string(kMaxObjectDepth) + " a scene may nest; it and everything below it are skipped");
    leftOut.insert(fields.number);
    return;
  }

  GameObject* object = new GameObject(fields.name, fields.tag, base + fields.number, fields.isActive,
                                      fields.isActiveSelf, fields.layerID);
  // Done before the object's transform block is read, which holds global values.
  parent->transform.AddChildTransform(&object->transform);
  object->transform.RebuildMatrices();
  objectsByNumber[fields.number] = object;
  depthByNumber[fields.number] = depth;
  current = object;
}

}  // namespace

// Objects go into a string of their own because the Scene block in front needs their count, known
// only after the walk.
std::string SceneToText(Scene& scene) {
  std::string objects;
  uint64_t counter = 0;
  if (scene.root != nullptr) WriteSceneObjects(scene.root->transform, 0, counter, objects);

  std::string text = "$0(Scene)\n";
  text += MakeKeyValueLine("GameObjects", std::to_string(counter));
  text += "~0(Scene)\n";
  if (sceneTilemapWriter != nullptr) sceneTilemapWriter(text);
  text += objects;
  return text;
}

bool SaveScene(Scene* scene, std::string* reason) {
  if (scene == nullptr) return false;
  std::string error;
  // Asked separately because the write renames a new file over the old one, and a rename can
  // replace a file that is itself read-only.
  if (Platform::IsReadOnlyFile(scene->path)) {
    error = "the file is read-only";
  } else if (Platform::WriteTextFileAtomic(scene->path, SceneToText(*scene), &error)) {
    return true;
  }
  LogDebugConsole("Could not save the scene " + scene->path + ": " + error);
  if (reason) *reason = error;
  return false;
}

bool SaveScene(Scene* scene) { return SaveScene(scene, nullptr); }

bool SaveScene() {
  return SaveScene(currentScene);
}

namespace {

// Takes lines from any source through nextLine. fileLines must be the line count of that same
// source, as it caps the declared object count. The result is null when there was no Scene block,
// otherwise a new scene the caller owns.
Scene* ImportSceneLines(const std::string& path, const std::function<bool(std::string& line)>& nextLine,
                        size_t fileLines) {
  SceneImport import;
  import.fileName = path;
  import.fileLines = fileLines;

  bool tilemapRead = false;

  BlockReader reader;
  reader.fileName = path;
  reader.collects = [](int number) { return number != kPrefabBlock; };
  reader.onBlock = [&](int number, std::istringstream& block, size_t nextLine) -> size_t {
    switch (number) {
      case kSceneBlock:
        import.SceneBlock(block, nextLine);
        break;
      case kGameObjectBlock:
        import.ObjectBlock(block, nextLine);
        break;
      case kTransformBlock:
        if (import.current != nullptr) {
          ReadTransformBlock(block, *import.current, path, nextLine);
        } else {
          LogFileProblem(path, nextLine, "Transform block without an object skipped");
        }
        break;
      case kComponentBlock:
        if (import.current != nullptr) {
          ReadComponentBlock(block, *import.current, path, nextLine);
        } else {
          LogFileProblem(path, nextLine, "Component block without an object skipped");
        }
        break;
      case kTilemapBlock:
        tilemapRead = true;
        if (sceneTilemapReader != nullptr) sceneTilemapReader(block);
        break;
      default:
        break;
    }
    // No line after a block belongs to it in a scene, unlike the total that follows a Prefab
    // block.
    return 0;
  };
  reader.Read(nextLine);

  if (import.scene != nullptr && !tilemapRead && sceneTilemapReader != nullptr) {
    std::istringstream empty(kEmptyTilemapLines);
    sceneTilemapReader(empty);
  }
  if (import.scene == nullptr) LogFileProblem(path, 0, "no Scene block; nothing loaded");
  return import.scene;
}

// The missing-file check of one line: a found file is not looked up again.
bool NamesMissingFile(const std::string& path, const std::string& line, size_t lineNumber,
                      std::unordered_set<std::string>& found) {
  constexpr const char* kResourcePrefix = "Resource Files\\";
  const size_t at = line.find(kResourcePrefix);
  // The prefix counts only at the start of the line or after a space or an equals sign, so a
  // longer word that happens to end in it is not taken for a path.
  if (at == std::string::npos || (at > 0 && line[at - 1] != ' ' && line[at - 1] != '=')) return false;
  const std::string named = line.substr(at);
  // The name runs to the end of the line and its last dot must come after the last backslash:
  // "Resource Files\v1.2\set" has a dot, but in a folder, and is passed over.
  const size_t dot = named.rfind('.');
  if (dot == std::string::npos || named.find('\\', dot) != std::string::npos) return false;  // no file name
  if (found.count(named) != 0) return false;
  if (Platform::FileExists(named)) {
    found.insert(named);  // thousands of sprites name the same few files
    return false;
  }
  // Missing names are not remembered, so every line naming one is reported.
  LogFileProblem(path, lineNumber, "names a missing file: " + named);
  return true;
}

}  // namespace

Scene* ImportSceneText(const std::string& path, const std::string& text) {
  Platform::TextLines lines(text);
  return ImportSceneLines(path, [&lines](std::string& line) { return lines.Next(line); },
                          Platform::CountLines(text));
}

// Counts lines, not distinct files: two lines naming the same missing file give 2.
int ReportMissingFiles(const std::string& path, const std::string& text) {
  int missing = 0;
  size_t lineNumber = 0;
  std::unordered_set<std::string> found;
  Platform::TextLines lines(text);
  for (std::string line; lines.Next(line);)
    if (NamesMissingFile(path, line, ++lineNumber, found)) ++missing;
  return missing;
}

Scene* ImportScene(const std::string& path) {
  // Read twice, a chunk at a time, never whole: the missing files and the line count first (a
  // file that cannot be read whole loads nothing), then the objects.
  size_t lineCount = 0;
  {
    Platform::FileLines lines(path);  // regular files only
    std::unordered_set<std::string> found;
    // The result is dropped on purpose: a missing resource is reported but does not keep the scene
    // from loading.
    for (std::string line; lines.Next(line);) NamesMissingFile(path, line, ++lineCount, found);
    // Comes after the loop because a read error shows only once the lines have been drawn. Nothing
    // has been created yet, so returning here leaves no half-built scene.
    if (!Platform::FileExists(path) || lines.Failed()) {
      LogDebugConsole("Could not open the scene " + path);
      return nullptr;
    }
  }
  // A fresh reader starts again at the first line; the block above has already ended the first
  // one.
  Platform::FileLines lines(path);
  Scene* scene = ImportSceneLines(path, [&lines](std::string& line) { return lines.Next(line); }, lineCount);
  // The file can still fail in this second pass; the scene built so far is then returned, not
  // discarded.
  if (lines.Failed()) LogDebugConsole("The scene " + path + " could not be read to its end; what was read is loaded");
  return scene;
}
