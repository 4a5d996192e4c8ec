#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"
#include "objects/objectpool.h"
#include "objects/tag.h"
#include "objects/transform.h"

class Renderer;
class Collider;
class GameObject;

using ComponentList = std::vector<Component*, PoolAllocator<Component*>>;

// Called with every object being deleted, so that a list outside the tree that names it (the
// editor's selection) forgets it; none when nothing keeps such a list.
extern void (*forgetDeletedObject)(GameObject* object);

// uID ranges. Ordinary objects count from 0; everything from kTemplateUID up is never registered.
constexpr uint64_t kEditorUIDBase = 0x4000000000000000ull;
constexpr uint64_t kTemplateUID = 0x8000000000000000ull;
constexpr uint64_t kInstanceRootUID = 0x20000000000000ull;

// Node of every scene: name, tag, embedded transform, owned components and children.
// What every pass reads of an object (its components, whether it is active, the start of its
// transform with the children list) lies in its first cache line.
class alignas(64) GameObject final {
 public:
  ComponentList components;
  bool isActive = true;
  bool isActiveSelf = true;
  // Here they fill the space before the transform's alignment.
  bool isEditorObject = false;
  bool isSelected = false;
  bool excludeFromSave = false;
  Transform transform;
  std::string name;
  Tag tag;
  Renderer* renderer = nullptr;
  Collider* collider = nullptr;
  ComponentList editorComponents;
  uint64_t uID = 0;
  int32_t layerID = 0;
  int32_t registeredLayerID = 0;

  explicit GameObject(const std::string& name = "GameObject", vec2 position = {0.0f, 0.0f},
                      float rotation = 0.0f, vec2 scale = {1.0f, 1.0f}, bool isEditorObject = false);
  // Editor object with a tag.
  GameObject(const std::string& name, const std::string& tagName, vec2 position, float rotation,
             vec2 scale);
  // Object read from a scene or prefab file; the reader sets the transform afterwards.
  GameObject(const std::string& name, const std::string& tagName, uint64_t uID, bool isActive,
             bool isActiveSelf, int32_t layerID);
  // Copy of a whole tree; see Instantiate and InstantiateInstance.
  GameObject(const GameObject& source, bool templateCopy, bool instanceCopy);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // Objects live in the object pool, in the order they are made.
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size, alignof(GameObject)); }
  static void operator delete(void* block, std::size_t size) { ObjectPool::Free(block, size, alignof(GameObject)); }
  // Leaves the registry only; components and children are deleted by DeleteTree.
  ~GameObject();

  static GameObject* Instantiate(const GameObject* source);
  static GameObject* InstantiateInstance(const GameObject* source);
  static void DeleteTree(GameObject* object);
  static void Destroy(GameObject* object);

  void SetActive(bool active, bool setSelf);
  bool CompareTag(const std::string& text) const { return tag.name == text; }

  // Grows at every change of a components list made by the engine (adding, deleting, reordering):
  // the step passes keep which objects have a component with a hook of its own while it holds.
  static inline uint64_t componentListChanges = 0;

  static bool Register(GameObject* object, bool isEditorObject);
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tagText);

  // Traversal passes, applied to the root of a tree.
  void Update();
  void LateUpdate();
  void Load();
  void Init();
  void Free();
  void Unload();
  void EditorInit();
  void EditorUpdate();
  void EditorFree();
  void EditorDraw();
  void TransformChanged();
  void UpdateTransforms();

  // Refuses when a component of exactly T's type name is there; otherwise builds, attaches,
  // appends and calls OnAttach.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // The first component whose dynamic type is T or derives from or implements T.
  template <class T>
  T* GetComponent() const;

  // Editor-only components (the picking collider): refused when the editor list holds one of
  // exactly T's type name; OnAttach runs before the component joins the list.
  template <class T>
  T* AddEditorComponent();

  // The first editor component whose dynamic type is T.
  template <class T>
  T* GetEditorComponent() const;

  bool HasComponentNamed(const std::string& typeName) const;
  bool HasEditorComponentNamed(const std::string& typeName) const;

  // One object-info line while ShowObjectInfo is on; defined for bool, int, size_t, float,
  // std::string, vec2 and const char* in editor/debugdraw/gameobjectinfovisualizer.cpp.
  template <class T>
  void AddDebugInfo(const char* label, T value);

 private:
  void Unregister();
  std::string filedTag_;  // the tag the registry filed this object under
};

GameObject* FindGameObject(std::string name);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  if (HasComponentNamed(T::TypeName)) return nullptr;
  T* component = new T(static_cast<Args&&>(args)...);
  component->Attach(this, T::TypeName);
  components.push_back(component);
  ++componentListChanges;
  component->OnAttach();
  return component;
}

template <class T>
T* GameObject::AddEditorComponent() {
  if (HasEditorComponentNamed(T::TypeName)) return nullptr;
  T* component = new T();
  component->Attach(this, T::TypeName);
  component->OnAttach();
  editorComponents.push_back(component);
  return component;
}

template <class T>
T* GameObject::GetEditorComponent() const {
  for (Component* component : editorComponents)
    if (T* found = dynamic_cast<T*>(component)) return found;
  return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
  for (Component* component : components)
    if (T* found = dynamic_cast<T*>(component)) return found;
  return nullptr;
}
