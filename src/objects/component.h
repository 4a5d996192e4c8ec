#pragma once
#include <cstddef>
#include <istream>
#include <new>
#include <string>

#include "objects/iserializable.h"
#include "objects/objectpool.h"

class FieldVisitor;
class GameObject;
class Transform;
struct CollisionInfo;

// Base of every behaviour an object carries. The hook order below is the slot order every
// subclass keeps; subclasses append their own virtual operations after OnInspectorChanged.
class Component : public ISerializable {
 public:
  GameObject* owner = nullptr;
  Transform* transform = nullptr;
  bool enabled = true;
  std::string typeName;  // "class " + class name, set by Attach

  Component() = default;

  // Every component lives in the object pool, beside the object it was made for.
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size, alignof(std::max_align_t)); }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ObjectPool::Allocate(size, static_cast<std::size_t>(alignment));
  }
  static void operator delete(void* block, std::size_t size) {
    ObjectPool::Free(block, size, alignof(std::max_align_t));
  }
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) {
    ObjectPool::Free(block, size, static_cast<std::size_t>(alignment));
  }

  // "class Component" and the enabled line. Registered classes override it with their own
  // class line; the scene and prefab writers append the Component block themselves.
  std::string Serialize() override;
  // Reads the enabled line.
  bool Deserialize(std::istream& stream) override;
  virtual ~Component();
  virtual Component* Clone() = 0;
  virtual void Reset() {}
  virtual void HandleInput() {}
  virtual void OnLoad() {}
  virtual void OnInit() {}
  virtual void OnFree() {}
  virtual void OnUnload() {}
  virtual void OnAttach() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void EditorInit() {}
  virtual void EditorUpdate() {}
  virtual void EditorFree() {}
  virtual void EditorDraw() {}
  virtual void ReservedHook1() {}
  virtual void Render() {}
  virtual void ReservedHook2() {}
  virtual void OnCollide(CollisionInfo& info) {}
  // The rows of Fields in file order (OnInspectorChanged after an edit); classes whose inspector
  // differs from their file override it.
  virtual void DrawInspector();
  virtual void OnInspectorChanged() {}
  // The values of this class's own block, in file order (see objects/fieldvisitor.h). A class
  // that lists them writes and reads its block through them; the others keep their own code.
  virtual void Fields(FieldVisitor& visitor) {}

  // Sets owner, type name and transform once; a component that already has an owner keeps it.
  void Attach(GameObject* newOwner, std::string newTypeName);

 protected:
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;
};
