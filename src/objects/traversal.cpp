#include "objects/traversal.h"

#include "objects/gameobject.h"
#include "physics/collider.h"

bool showColliders = false;

namespace {

enum class Stop { Never, AtInactive };
enum class Skip { None, Disabled };

// One depth-first pass: parent before children, components before children. The counts are
// taken on arrival, and a list that shrinks under a hook ends the loop instead of overrunning.
using Hook = void (Component::*)();
using ExtraWork = void (*)(GameObject*);

// A level's objects lie apart on the heap and every step visits all of them: the children a
// few places ahead are asked for early (the object, then its component list, then the first
// component) so that their loads overlap. Written out in the loop: GCC drops the prefetches of
// a helper it inlines.
constexpr size_t kObjectAhead = 8;
constexpr size_t kListAhead = 4;
constexpr size_t kComponentAhead = 2;

void Walk(GameObject* object, Stop stop, Skip skip, Hook hook, ExtraWork extra = nullptr) {
  if (stop == Stop::AtInactive && !object->isActive) return;
  const size_t componentCount = object->components.size();
  const size_t childCount = object->transform.children.size();
  for (size_t i = 0; i < componentCount && i < object->components.size(); ++i) {
    Component* component = object->components[i];
    if (!component) continue;
    if (skip == Skip::Disabled && !component->enabled) continue;
    if (hook) (component->*hook)();
  }
  if (extra) extra(object);
  const std::vector<Transform*>& children = object->transform.children;
  for (size_t i = 0; i < childCount && i < children.size(); ++i) {
    if (i + kObjectAhead < children.size()) {
      if (const Transform* ahead = children[i + kObjectAhead]) {
        __builtin_prefetch(&ahead->owner);
        __builtin_prefetch(&ahead->children);
      }
    }
    if (i + kListAhead < children.size()) {
      const Transform* ahead = children[i + kListAhead];
      if (ahead && ahead->owner) {
        __builtin_prefetch(&ahead->owner->isActive);
        __builtin_prefetch(&ahead->owner->components);
        if (!ahead->owner->components.empty()) __builtin_prefetch(ahead->owner->components.data());
      }
    }
    if (i + kComponentAhead < children.size()) {
      const Transform* ahead = children[i + kComponentAhead];
      if (ahead && ahead->owner && !ahead->owner->components.empty())
        if (const Component* first = ahead->owner->components[0]) __builtin_prefetch(first);
    }
    Transform* child = children[i];
    if (child && child->owner) Walk(child->owner, stop, skip, hook, extra);
  }
}

}  // namespace

void GameObject::Update() { Walk(this, Stop::AtInactive, Skip::Disabled, &Component::Update); }

void GameObject::LateUpdate() {
  Walk(this, Stop::AtInactive, Skip::Disabled, &Component::LateUpdate, [](GameObject* object) {
    if (showColliders && object->collider)
      object->collider->Update();
  });
}

void GameObject::Load() { Walk(this, Stop::Never, Skip::None, &Component::OnLoad); }
void GameObject::Init() { Walk(this, Stop::Never, Skip::None, &Component::OnInit); }
void GameObject::Free() { Walk(this, Stop::Never, Skip::None, &Component::OnFree); }
void GameObject::Unload() { Walk(this, Stop::Never, Skip::None, &Component::OnUnload); }
void GameObject::EditorInit() { Walk(this, Stop::Never, Skip::None, &Component::EditorInit); }

void GameObject::EditorUpdate() {
  Walk(this, Stop::AtInactive, Skip::None, &Component::EditorUpdate, [](GameObject* object) {
    const size_t count = object->editorComponents.size();
    for (size_t i = 0; i < count && i < object->editorComponents.size(); ++i)
      if (Component* component = object->editorComponents[i]) component->Update();
  });
}

void GameObject::EditorFree() { Walk(this, Stop::Never, Skip::None, &Component::EditorFree); }
void GameObject::EditorDraw() { Walk(this, Stop::Never, Skip::None, &Component::EditorDraw); }

void GameObject::TransformChanged() {
  Walk(this, Stop::Never, Skip::None, &Component::OnInspectorChanged);
}

void GameObject::UpdateTransforms() {
  Walk(this, Stop::Never, Skip::None, nullptr,
       [](GameObject* object) { object->transform.UpdateWorldMatrix(); });
}
