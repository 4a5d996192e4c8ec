/*
 * Builds, copies, activates and deletes the objects of a scene tree. Each constructor settles uID
 * and layer before it hands the object to the registry; the copying one builds children first and
 * keeps template copies and instance roots out of it. Deletion goes through DeleteTree, which
 * frees components and children, because the destructor itself only reports the loss and
 * unregisters.
 */
#include "objects/gameobject.h"

#include "objects/objectregistry.h"

namespace {

uint64_t NextOrdinaryUID() { return objectCount++; }
// With editorObjectCount at 2 this gives 0x4000000000000002 and leaves the count at 3.
uint64_t NextEditorUID() { return kEditorUIDBase + editorObjectCount++; }

void DeleteComponentsLastFirst(ComponentList& list) {
  if (!list.empty()) ++GameObject::componentListChanges;
  while (!list.empty()) {
    Component* component = list.back();
    list.pop_back();
    delete component;
  }
}

}  // namespace

GameObject::GameObject(const std::string& name, vec2 position, float rotation, vec2 scale,
                       bool isEditorObject)
    : isEditorObject(isEditorObject), transform(this), name(name), tag("None") {
  uID = isEditorObject ? NextEditorUID() : NextOrdinaryUID();
  layerID = registeredLayerID = isEditorObject ? 50 : 0;
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  transform.SetScale(scale);
  Register(this, isEditorObject);
}

GameObject::GameObject(const std::string& name, const std::string& tagName, vec2 position,
                       float rotation, vec2 scale)
    : isEditorObject(true), transform(this), name(name), tag(tagName) {
  uID = NextEditorUID();
  layerID = registeredLayerID = 50;
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  transform.SetScale(scale);
  Register(this, true);
  tag.Register();
}

GameObject::GameObject(const std::string& name, const std::string& tagName, uint64_t uID,
                       bool isActive, bool isActiveSelf, int32_t layerID)
    : isActive(isActive),
      isActiveSelf(isActiveSelf),
      transform(this),
      name(name),
      tag(tagName),
      uID(uID),
      layerID(layerID),
      registeredLayerID(layerID) {
  Register(this, false);
  tag.Register();
}

// Selection, the save exclusion, renderer, collider and editor components are not copied here;
// they start from the class defaults.
GameObject::GameObject(const GameObject& source, bool templateCopy, bool instanceCopy)
    : transform(source.transform, this), name(source.name), tag(source.tag) {
  // Children first, so a copied tree numbers and registers its deepest objects first.
  for (const Transform* child : source.transform.children) {
    // instanceCopy is not passed down, so only the root of an instance goes unregistered, while
    // its children are numbered and registered like ordinary copies. templateCopy is passed, so a
    // whole template stays out. With the ordinary count at 10, a plain copy of a root with two
    // leaf children gives them 10 and 11 and takes 12 itself.
    GameObject* copy = new GameObject(*child->owner, templateCopy, false);
    transform.AddChild(copy);
  }
  isActive = source.isActive;
  isActiveSelf = source.isActiveSelf;
  layerID = source.layerID;
  registeredLayerID = source.registeredLayerID;
  isEditorObject = source.isEditorObject;
  if (templateCopy) {
    uID = kTemplateUID;
  } else if (instanceCopy) {
    uID = kInstanceRootUID;
  } else {
    uID = isEditorObject ? NextEditorUID() : NextOrdinaryUID();
  }
  for (Component* original : source.components) {
    if (!original) continue;
    Component* clone = original->Clone();
    if (!clone) continue;
    // Owner and transform must name the copy before OnAttach runs, whatever Clone left in them.
    clone->owner = this;
    clone->transform = &transform;
    clone->typeName = original->typeName;  // a Clone that builds afresh leaves it empty
    components.push_back(clone);
    ++componentListChanges;
    if (!templateCopy) clone->OnAttach();
  }
  if (!templateCopy && !instanceCopy) Register(this, isEditorObject);
}

void (*forgetDeletedObject)(GameObject* object) = nullptr;

GameObject::~GameObject() {
  ++Transform::treeChanges;
  // Runs while the members are still intact, so the hook can still read the object.
  if (forgetDeletedObject) forgetDeletedObject(this);
  Unregister();
}

GameObject* GameObject::Instantiate(const GameObject* source) {
  return source ? new GameObject(*source, false, false) : nullptr;
}

GameObject* GameObject::InstantiateInstance(const GameObject* source) {
  return source ? new GameObject(*source, false, true) : nullptr;
}

void GameObject::DeleteTree(GameObject* object) {
  if (!object) return;
  // Children last first, each subtree before its parent, without recursion: a tree may nest
  // deeper than the stack reaches.
  std::vector<GameObject*> pending{object};
  while (!pending.empty()) {
    GameObject* top = pending.back();
    std::vector<Transform*>& children = top->transform.children;
    if (!children.empty()) {
      GameObject* child = children.back() ? children.back()->owner : nullptr;
      // The child leaves its parent's list before it is pushed, so a parent whose list is empty
      // has no children left to delete. A root with leaf children A and B goes in the order B, A,
      // root.
      children.pop_back();
      ++Transform::treeChanges;
      if (child) pending.push_back(child);
      continue;
    }
    pending.pop_back();
    // Each component leaves the list before it is deleted, so a destructor that looks at its
    // siblings never meets a deleted one.
    DeleteComponentsLastFirst(top->components);
    DeleteComponentsLastFirst(top->editorComponents);
    delete top;
  }
}

void GameObject::Destroy(GameObject* object) { DeleteTree(object); }

void GameObject::SetActive(bool active, bool setSelf) {
  if (setSelf) isActiveSelf = active;
  // With isActiveSelf false, SetActive(true, false) leaves the object inactive; only setSelf
  // changes its own flag.
  isActive = isActiveSelf && active;
  std::vector<GameObject*> pending{this};
  while (!pending.empty()) {
    const GameObject* parent = pending.back();
    pending.pop_back();
    for (Transform* child : parent->transform.children) {
      if (!child || !child->owner) continue;
      // The parent's flag is final before its children are visited, so one inactive object keeps
      // everything below it inactive, whatever their own flags say.
      child->owner->isActive = child->owner->isActiveSelf && parent->isActive;
      pending.push_back(child->owner);
    }
  }
}

// Compares the exact type name, so a derived component does not count here although GetComponent
// would find it.
bool GameObject::HasComponentNamed(const std::string& typeName) const {
  for (const Component* component : components)
    if (component && component->typeName == typeName) return true;
  return false;
}

bool GameObject::HasEditorComponentNamed(const std::string& typeName) const {
  for (const Component* component : editorComponents)
    if (component && component->typeName == typeName) return true;
  return false;
}
