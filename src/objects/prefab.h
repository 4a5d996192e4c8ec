#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Transform;

// A stored object tree that copies are made from (bullets, effects, spawned enemies). Template
// objects carry uID 0x8000000000000000 + their number in the file and are never registered, so they
// are never found, drawn or updated.
class Prefab {
 public:
  std::string path;  // key under which it is stored and referenced
  std::string name;  // text after the last backslash up to the last dot
  GameObject* root = nullptr;  // owned; none for a missing or empty file
  uint64_t totalObjects = 0;

  Prefab(const std::string& path, GameObject* root, uint64_t totalObjects);
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;
  ~Prefab();  // deletes the template tree

  // Writes ToText through a temporary file renamed over the old one; false when that failed.
  bool Save();
  // "$3(Prefab)", the tree root first (numbers restart at 1 each time), "~3(Prefab)", the total.
  std::string ToText();

 private:
  void WriteObject(Transform& transform, uint64_t parentNumber, std::string& text);
};

extern std::vector<Prefab*> prefabStorage;  // owned, in loading order

namespace GameObjectUtility {

// Loads every path of prefabFiles (the resource scan) into prefabStorage. Damaged files are
// reported in the debug console and kept as far as they read, so this does not fail on them.
bool LoadPrefabStorage();
// "None" gives none; otherwise the stored prefab with exactly this path, loaded on first use.
Prefab* GetPrefab(const std::string& path);
// Never none: a file that cannot be read gives a prefab without root.
Prefab* LoadPrefab(const std::string& path);
Prefab* LoadPrefabText(const std::string& path, const std::string& text);
void FreePrefabStorage();

}  // namespace GameObjectUtility
