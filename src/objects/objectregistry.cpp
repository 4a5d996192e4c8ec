#include "objects/objectregistry.h"

#include <algorithm>

#include "objects/gameobject.h"

std::map<Tag, std::vector<GameObject*>> objectsByTag;
std::vector<GameObject*> editorObjects;
uint64_t objectCount = 0;
uint64_t editorObjectCount = 0;

namespace {

// Erases one entry by value, searching from the back: trees are deleted roughly in the reverse
// of their registration.
bool EraseFromBack(std::vector<GameObject*>& list, GameObject* object) {
  auto it = std::find(list.rbegin(), list.rend(), object);
  if (it == list.rend()) return false;
  list.erase(std::next(it).base());
  return true;
}

}  // namespace

bool GameObject::Register(GameObject* object, bool isEditorObject) {
  if (!object) return false;
  if (isEditorObject) {
    editorObjects.push_back(object);
    return true;
  }
  // Prefab templates and everything else from the template range up are never filed.
  if (object->uID >= kTemplateUID) return true;
  objectsByTag[object->tag].push_back(object);
  objectsByTag[Tag(kAllTag)].push_back(object);
  object->filedTag_ = object->tag.name;
  return true;
}

void GameObject::Unregister() {
  if (isEditorObject) {
    if (EraseFromBack(editorObjects, this) && editorObjectCount > 0) --editorObjectCount;
    return;
  }
  auto all = objectsByTag.find(Tag(kAllTag));
  const bool wasFiled = all != objectsByTag.end() && EraseFromBack(all->second, this);
  if (!wasFiled) return;
  if (objectCount > 0) --objectCount;
  // The editor may have renamed the tag since; the object stays filed under the old name.
  // An object tagged "All" is in that list twice and leaves it twice.
  auto own = objectsByTag.find(Tag(filedTag_));
  if (own != objectsByTag.end()) EraseFromBack(own->second, this);
}

GameObject* GameObject::Find(const std::string& name) {
  auto all = objectsByTag.find(Tag(kAllTag));
  if (all == objectsByTag.end()) return nullptr;
  for (GameObject* object : all->second)
    if (object->name == name) return object;
  return nullptr;
}

GameObject* FindGameObject(std::string name) { return GameObject::Find(name); }

GameObject* GameObject::FindWithTag(const std::string& tagText) {
  auto list = objectsByTag.find(Tag(tagText));
  if (list == objectsByTag.end() || list->second.empty()) return nullptr;
  return list->second.front();
}
