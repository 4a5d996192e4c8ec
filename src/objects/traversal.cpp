#include "objects/traversal.h"

#include <vector>

#include "objects/gameobject.h"

bool showColliders = false;
void (*refreshShownCollider)(GameObject* object) = nullptr;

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

// What one object does on arrival: its components, then the extra work. False when the pass
// does not go below it.
bool Arrive(GameObject* object, Stop stop, Skip skip, Hook hook, ExtraWork extra) {
  if (stop == Stop::AtInactive && !object->isActive) return false;
  const size_t componentCount = object->components.size();
  for (size_t i = 0; i < componentCount && i < object->components.size(); ++i) {
    Component* component = object->components[i];
    if (!component) continue;
    if (skip == Skip::Disabled && !component->enabled) continue;
    if (hook) (component->*hook)();
  }
  if (extra) extra(object);
  return true;
}

void PrefetchAhead(const std::vector<Transform*>& children, size_t i) {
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
}

// An object whose children are being visited: the count taken on arrival, the next to visit.
struct Visit {
  GameObject* object;
  size_t childCount;
  size_t next;
};

// Without recursion: a tree may nest deeper than the stack reaches. The pending visits live in
// one buffer kept between passes (passes do not nest: a hook never starts another).
void Walk(GameObject* root, Stop stop, Skip skip, Hook hook, ExtraWork extra = nullptr) {
  static thread_local std::vector<Visit> stack;
  const size_t base = stack.size();  // a pass started from a hook all the same keeps the outer one's visits
  // The child counts are taken on arrival, before the hooks: children added by them wait.
  const size_t rootChildren = root->transform.children.size();
  if (!Arrive(root, stop, skip, hook, extra)) return;
  stack.push_back({root, rootChildren, 0});
  while (stack.size() > base) {
    Visit& visit = stack.back();
    const std::vector<Transform*>& children = visit.object->transform.children;
    if (visit.next >= visit.childCount || visit.next >= children.size()) {
      stack.pop_back();
      continue;
    }
    const size_t i = visit.next++;
    PrefetchAhead(children, i);
    Transform* child = children[i];
    if (!child || !child->owner) continue;
    GameObject* object = child->owner;
    const size_t objectChildren = object->transform.children.size();
    if (Arrive(object, stop, skip, hook, extra)) stack.push_back({object, objectChildren, 0});  // `visit` may move
  }
}

}  // namespace

void GameObject::Update() { Walk(this, Stop::AtInactive, Skip::Disabled, &Component::Update); }

void GameObject::LateUpdate() {
  Walk(this, Stop::AtInactive, Skip::Disabled, &Component::LateUpdate, [](GameObject* object) {
    if (showColliders && object->collider && refreshShownCollider) refreshShownCollider(object);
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
  // Parents come first: each object takes its parent's current world matrix. The chain above a
  // subtree is brought up to date first, from the top.
  std::vector<Transform*> above;
  for (Transform* link = transform.parent; link; link = link->parent) above.push_back(link);
  for (auto link = above.rbegin(); link != above.rend(); ++link) (*link)->UpdateWorldMatrixBelowCurrentParent();
  Walk(this, Stop::Never, Skip::None, nullptr,
       [](GameObject* object) { object->transform.UpdateWorldMatrixBelowCurrentParent(); });
}
