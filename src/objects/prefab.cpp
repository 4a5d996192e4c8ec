/*
 * Keeps object trees as templates, and writes, reads and stores them by path. GetPrefab searches
 * the storage first and loads the file on a miss; the block reader then feeds PrefabImport, which
 * builds the tree one object at a time. Values inside a prefab can name other prefabs, so
 * GetPrefab may be entered again while a load is still running, and prefabsLoading stops such a
 * chain from going round in circles. The storage owns what GetPrefab loads until
 * FreePrefabStorage.
 */
#include "objects/prefab.h"

#include <unordered_map>
#include <unordered_set>

#include "objects/blocktext.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/objectblocks.h"
#include "objects/scene.h"
#include "objects/serialization.h"
#include "platform/files.h"
#include "system/resourcescan.h"  // prefabFiles

std::vector<Prefab*> prefabStorage;

Prefab::Prefab(const std::string& path, GameObject* root, uint64_t totalObjects)
    : path(path), name(GetFileStem(path)), root(root), totalObjects(totalObjects) {}

Prefab::~Prefab() {
  GameObject::Destroy(root);
}

// Numbers an object before its children, so a parent comes earlier in the file than anything below
// it; the import depends on that, as it looks for parents among earlier objects only. A root with
// children A and B, where A has a child C, gives root 1, A 2, C 3, B 4 with parents 0, 1, 2, 1.
// The transform must have an owner, which the loop checks for children.
void Prefab::WriteObject(Transform& transform, uint64_t parentNumber, std::string& text) {
  uint64_t number = ++totalObjects;
  WriteObjectBlocks(*transform.owner, "uID Offset", number, parentNumber, text);
  for (Transform* child : transform.children) {
    if (child != nullptr && child->owner != nullptr) WriteObject(*child, number, text);
  }
}

std::string Prefab::ToText() {
  std::string text = "$3(Prefab)\n";
  // The walk counts in the member itself, so without the reset a second call would continue the
  // numbers of the first. The total is known only after the walk, which is why its line follows
  // the block.
  totalObjects = 0;
  if (root != nullptr) WriteObject(root->transform, 0, text);
  text += "~3(Prefab)\n";
  text += MakeKeyValueLine("Total Objects", std::to_string(totalObjects));
  return text;
}

bool Prefab::Save() {
  std::string error;
  if (!Platform::WriteTextFileAtomic(path, ToText(), &error)) {
    LogDebugConsole("Could not save the prefab " + path + ": " + error);
    return false;
  }
  return true;
}

namespace {

// Template numbers stay below the top bit's range so that kTemplateUID + number neither wraps nor
// reaches an ordinary, registered uID.
const uint64_t kLargestTemplateNumber = 0x7fffffffffffffffull;

// State of one import. An object created here ends up either in the tree or in unplaced, so none
// is lost. The transform and component blocks that follow go to current, which is null after a
// skipped object.
struct PrefabImport {
  std::string fileName;
  const std::vector<std::string>* lines = nullptr;
  GameObject* root = nullptr;
  std::unordered_map<uint64_t, GameObject*> treeByNumber;  // objects placed in the tree
  std::vector<GameObject*> unplaced;  // objects whose parent names nothing; deleted at the end
  // The root has no entry of its own: looking it up yields 0, which puts its children at depth 1.
  std::unordered_map<uint64_t, uint32_t> depthByNumber;
  std::unordered_set<uint64_t> tooDeep;  // left out for their depth, or below one that is
  GameObject* current = nullptr;
  uint64_t total = 0;
  bool totalRead = false;

  void ObjectBlock(std::istream& block, size_t lineNumber);
  size_t PrefabBlockClosed(size_t nextLine);
};

void PrefabImport::ObjectBlock(std::istream& block, size_t lineNumber) {
  current = nullptr;
  ObjectBlockFields fields;
  std::string problem;
  if (!ReadObjectBlockFields(block, "uID Offset", fields, problem)) {
    LogFileProblem(fileName, lineNumber, problem + "; object skipped");
    return;
  }
  if (fields.number == 0 || fields.number > kLargestTemplateNumber) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" has uID Offset " + std::to_string(fields.number) +
                       " outside the template range; skipped");
    return;
  }
  if (treeByNumber.count(fields.number) != 0) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" repeats uID Offset " + std::to_string(fields.number) +
                       "; skipped");
    return;
  }

  GameObject* object = new GameObject(fields.name, fields.tag, kTemplateUID + fields.number, fields.isActive,
                                      fields.isActiveSelf, fields.layerID);
  // Set even for an object that turns out to have no place, so its transform and component blocks
  // are read into it rather than each reported as lacking an object.
  current = object;
  // The first readable object becomes the root, whatever parent it names.
  if (root == nullptr) {
    root = object;
    treeByNumber[fields.number] = object;
    return;
  }
  if (tooDeep.count(fields.parentNumber) != 0) {  // said once, for the first one too deep
    tooDeep.insert(fields.number);
    unplaced.push_back(object);
    return;
  }
  // Parent 0 is treated as not found, so a second object without a parent is reported and left out
  // instead of becoming another root.
  auto parent = fields.parentNumber == 0 ? treeByNumber.end() : treeByNumber.find(fields.parentNumber);
  // A parent at depth 256 would put the child at 257, past the limit; one at 255 still takes
  // children.
  if (parent != treeByNumber.end() && depthByNumber[fields.parentNumber] + 1 > kMaxObjectDepth) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" lies deeper than the " + std::to_string(kMaxObjectDepth) +
                       " levels a prefab may nest; it and everything below it are left out");
    tooDeep.insert(fields.number);
    unplaced.push_back(object);
    return;
  }
  if (parent == treeByNumber.end()) {
    LogFileProblem(fileName, lineNumber,
                   "object \"" + fields.name + "\" names parent " + std::to_string(fields.parentNumber) +
                       ", which is no earlier object of the tree; left out");
    // Its number is not entered in treeByNumber, so objects naming it as parent are left out in
    // turn.
    unplaced.push_back(object);
    return;
  }
  parent->second->transform.AddChildTransform(&object->transform);
  object->transform.RebuildMatrices();
  treeByNumber[fields.number] = object;
  depthByNumber[fields.number] = depthByNumber[fields.parentNumber] + 1;
}

// Returns how many lines after the block were used up: 0 at the end of the text, otherwise 1, even
// when the line is unreadable. nextLine is the zero-based index of the line after the block, hence
// the + 1 when that line is reported.
size_t PrefabImport::PrefabBlockClosed(size_t nextLine) {
  if (nextLine >= lines->size()) {
    LogFileProblem(fileName, nextLine, "no \"Total Objects\" line after the Prefab block");
    return 0;
  }
  uint64_t value = 0;
  if (!ReadKeyUInt64((*lines)[nextLine], "Total Objects", value)) {
    LogFileProblem(fileName, nextLine + 1, "unreadable \"Total Objects\" line");
    return 1;
  }
  total = value;
  totalRead = true;
  return 1;
}

}  // namespace

namespace GameObjectUtility {

Prefab* LoadPrefabText(const std::string& path, const std::string& text) {
  std::vector<std::string> lines = Platform::SplitLines(text);
  PrefabImport import;
  import.fileName = path;
  import.lines = &lines;

  BlockReader reader;
  reader.fileName = path;
  reader.collects = [](int number) {
    return number == kGameObjectBlock || number == kTransformBlock || number == kComponentBlock ||
           number == kPrefabBlock;
  };
  reader.onBlock = [&](int number, std::istringstream& block, size_t nextLine) -> size_t {
    switch (number) {
      case kGameObjectBlock:
        import.ObjectBlock(block, nextLine);
        return 0;
      case kTransformBlock:
      case kComponentBlock:
        if (import.current == nullptr) {
          LogFileProblem(path, nextLine, "block without an object skipped");
        } else if (number == kTransformBlock) {
          ReadTransformBlock(block, *import.current, path, nextLine);
        } else {
          ReadComponentBlock(block, *import.current, path, nextLine);
        }
        return 0;
      case kPrefabBlock:
        return import.PrefabBlockClosed(nextLine);
      default:
        return 0;
    }
  };
  reader.Read(text);

  // Waits until reading is over because current may point at one of these. Nothing was ever
  // attached below them, so no object is deleted twice.
  for (GameObject* object : import.unplaced) GameObject::DeleteTree(object);
  if (!import.totalRead) import.total = import.treeByNumber.size();
  return new Prefab(path, import.root, import.total);
}

// Paths of the prefabs being read right now: a prefab whose values refer to itself (directly or
// through others) would otherwise load itself without end.
static std::vector<std::string> prefabsLoading;

// Does not store the result; the caller owns it. GetPrefab stores a prefab without root too, so a
// missing file is tried and reported once, not at each reference.
Prefab* LoadPrefab(const std::string& path) {
  std::string text;
  // Only regular files: a reference naming a device or a folder must not block or fill memory.
  if (!Platform::FileExists(path) || !Platform::ReadFile(path, text)) {
    LogDebugConsole("Could not open the prefab " + path);
    return new Prefab(path, nullptr, 0);
  }
  prefabsLoading.push_back(path);
  Prefab* prefab = LoadPrefabText(path, text);
  prefabsLoading.pop_back();
  return prefab;
}

bool LoadPrefabStorage() {
  // GetPrefab loads on first use, so a prefab that an earlier one refers to may be stored already.
  for (const std::string& path : prefabFiles) GetPrefab(path);
  return true;
}

Prefab* GetPrefab(const std::string& path) {
  if (path == "None") return nullptr;
  for (Prefab* prefab : prefabStorage) {
    if (prefab->path == path) return prefab;
  }
  // If A names B and B names A, both are listed here when A is asked for again, and B gets null. B
  // is then stored that way and keeps the null after A has loaded.
  for (const std::string& loading : prefabsLoading) {
    if (loading == path) {
      LogDebugConsole("The prefab " + path + " refers to itself; the reference reads as None");
      return nullptr;
    }
  }
  Prefab* prefab = LoadPrefab(path);
  // Stored only once fully read, so prefabs it refers to stand before it. Nested loads grow the
  // vector meanwhile, which is harmless here because the search loop above has ended.
  prefabStorage.push_back(prefab);
  return prefab;
}

// Pointers obtained from GetPrefab dangle after this.
void FreePrefabStorage() {
  for (Prefab* prefab : prefabStorage) delete prefab;
  prefabStorage.clear();
}

}  // namespace GameObjectUtility

// A prefab without root still writes its path, so saving does not turn a reference to a missing
// file into "None".
std::string WritePrefabReference(const Prefab* prefab) {
  if (prefab == nullptr) return "None\n";
  return prefab->path + "\n";
}

bool ReadPrefabReference(std::istream& in, Prefab*& prefab) {
  ReadValueLine(in, fieldLineBuffer);
  // A copy: loading the prefab reads its own lines through the same buffer.
  const std::string path = fieldLineBuffer;
  prefab = GameObjectUtility::GetPrefab(path);
  return true;
}
