#include "objects/traversal.h"

#include <algorithm>
#include <cstdint>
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
  const size_t componentCount = hook ? object->components.size() : 0;
  for (size_t i = 0; i < componentCount && i < object->components.size(); ++i) {
    Component* component = object->components[i];
    if (!component) continue;
    if (skip == Skip::Disabled && !component->enabled) continue;
    (component->*hook)();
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

// The walk by the tree's links from the visits pending above `base`.
void Continue(std::vector<Visit>& stack, size_t base, Stop stop, Skip skip, Hook hook, ExtraWork extra) {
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

// A tree's objects in the order of the walk, kept while no children list changes: a large
// level's objects lie apart on the heap, and the walk by links waits on each load in turn,
// while a flat list lets the loads of the objects ahead overlap. The hints are the addresses
// seen when the list was made, only ever prefetched.
struct FlatEntry {
  Transform* transform;
  GameObject* object;
  const void* componentsHint;
  const void* firstComponentHint;
  const void* slotHint;      // where the parent's list holds this object
  uint32_t parent;           // entry of the parent (the root's is its own)
  uint32_t indexInParent;
  uint32_t nextBefore;       // the parent's next child to visit when this one comes up
  uint32_t childCount;
  uint32_t end;              // one past the entry of the subtree's last object
  uint16_t componentCount;   // as made; a list of another length or place is read again
  uint8_t ownStepHooks;      // kOwnUpdate, kOwnLateUpdate: some component has a body for it
};

// Most objects of a large level (sprites, scenery) carry no component with a step hook of its
// own: the step passes leave their component lists and components unread.
constexpr uint8_t kOwnUpdate = 1;
constexpr uint8_t kOwnLateUpdate = 2;

// Whether the hook a virtual call on `component` reaches is its class's own, not Component's
// empty one. GCC names the function a bound member pointer reaches; elsewhere every hook counts
// as the class's own, and every component is called as before.
#if defined(__GNUC__) && !defined(__clang__)
// A component of no behaviour: its hooks are Component's own, empty ones.
class PlainComponent final : public Component {
 public:
  Component* Clone() override { return nullptr; }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
bool HasOwnHook(Component* component, Hook hook) {
  using Function = void (*)(Component*);
  static PlainComponent plain;
  return (Function)(component->*hook) != (Function)(plain.*hook);
}
#pragma GCC diagnostic pop
#else
bool HasOwnHook(Component*, Hook) { return true; }
#endif

uint8_t OwnStepHooks(const ComponentList& components) {
  uint8_t hooks = 0;
  for (Component* component : components) {
    if (!component) continue;
    if (HasOwnHook(component, &Component::Update)) hooks |= kOwnUpdate;
    if (HasOwnHook(component, &Component::LateUpdate)) hooks |= kOwnLateUpdate;
  }
  return hooks;
}

uint8_t StepHookBit(Hook hook) {
  if (hook == &Component::Update) return kOwnUpdate;
  if (hook == &Component::LateUpdate) return kOwnLateUpdate;
  return 0;
}

struct FlatOrder {
  GameObject* root = nullptr;
  bool built = false;
  uint64_t builtAt = 0;      // Transform::treeChanges when it was made
  uint64_t builtAtComponents = 0;  // GameObject::componentListChanges then
  uint64_t seenAt = ~0ull;   // when the root was last walked by links
  uint64_t lastUse = 0;
  std::vector<FlatEntry> entries;
};

constexpr size_t kFlatOrders = 8;
constexpr size_t kFlatAhead = 32;
constexpr size_t kFlatComponentsAhead = 16;
thread_local FlatOrder flatOrders[kFlatOrders];
thread_local uint64_t flatUses = 0;
thread_local bool flatWalking = false;

FlatEntry EntryFor(Transform* transform, uint32_t parent, uint32_t indexInParent, uint32_t nextBefore,
                   const void* slot) {
  GameObject* object = transform->owner;
  const ComponentList& components = object->components;
  // A list too long to count here is read at every pass.
  const bool counted = components.size() < UINT16_MAX;
  return {transform, object, components.data(), components.empty() ? nullptr : components[0], slot,
          parent, indexInParent, nextBefore, static_cast<uint32_t>(transform->children.size()), 0,
          static_cast<uint16_t>(counted ? components.size() : UINT16_MAX),
          counted ? OwnStepHooks(components) : static_cast<uint8_t>(kOwnUpdate | kOwnLateUpdate)};
}

void BuildFlatOrder(FlatOrder& order, GameObject* root) {
  std::vector<FlatEntry>& entries = order.entries;
  entries.clear();
  entries.push_back(EntryFor(&root->transform, 0, 0, 0, nullptr));
  struct Open {
    uint32_t entry;
    size_t next;
    uint32_t nextBefore;
  };
  std::vector<Open> open{{0, 0, 0}};
  while (!open.empty()) {
    Open& top = open.back();
    const std::vector<Transform*>& children = entries[top.entry].transform->children;
    while (top.next < children.size() && (!children[top.next] || !children[top.next]->owner)) ++top.next;
    if (top.next >= children.size()) {
      entries[top.entry].end = static_cast<uint32_t>(entries.size());
      open.pop_back();
      continue;
    }
    const uint32_t index = static_cast<uint32_t>(top.next++);
    const uint32_t nextBefore = top.nextBefore;
    top.nextBefore = index + 1;
    const uint32_t parent = top.entry;
    entries.push_back(EntryFor(children[index], parent, index, nextBefore, &children[index]));
    open.push_back({static_cast<uint32_t>(entries.size() - 1), 0, 0});  // `top` may move
  }
}

// The flat order for a walk from `root`, made on the second walk at the same state of the
// trees (a tree that changes at every pass never pays for one); null to walk by links.
const FlatOrder* FlatOrderFor(GameObject* root) {
  if (flatWalking) return nullptr;  // a pass started from a hook
  const uint64_t now = Transform::treeChanges;
  FlatOrder* order = nullptr;
  for (FlatOrder& candidate : flatOrders)
    if (candidate.root == root) order = &candidate;
  if (!order) {
    // The least recently used, an unmade one first.
    for (FlatOrder& candidate : flatOrders) {
      if (!order || (!candidate.built && order->built) ||
          (candidate.built == order->built && candidate.lastUse < order->lastUse))
        order = &candidate;
    }
    order->root = root;
    order->built = false;
    order->entries.clear();
    order->seenAt = ~0ull;
  }
  order->lastUse = ++flatUses;
  if (order->built && order->builtAt == now) return order;
  if (order->seenAt != now) {
    order->built = false;
    order->seenAt = now;
    return nullptr;
  }
  BuildFlatOrder(*order, root);
  order->built = true;
  order->builtAt = now;
  order->builtAtComponents = GameObject::componentListChanges;
  return order;
}

// The visits the walk by links would hold just before entry `at` comes up: its ancestors, each
// past the child on the way down, and its parent at the child to visit next.
void ResumeByLinks(const std::vector<FlatEntry>& entries, size_t at, std::vector<Visit>& stack) {
  const size_t base = stack.size();
  uint32_t next = entries[at].nextBefore;
  for (uint32_t index = entries[at].parent;; index = entries[index].parent) {
    const FlatEntry& ancestor = entries[index];
    stack.push_back({ancestor.object, ancestor.childCount, next});
    if (index == 0) break;
    next = ancestor.indexInParent + 1;
  }
  std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
}

// The walk over a flat order. Each object is checked against the live tree as it comes up (the
// parent's list still holds it where it did, the counts are the same); at the first difference
// (a hook changed a list) the walk goes on by links from the same place, so a pass visits what
// it visited before, in the same order.
void WalkFlat(const FlatOrder& order, std::vector<Visit>& stack, Stop stop, Skip skip, Hook hook,
              ExtraWork extra) {
  const std::vector<FlatEntry>& entries = order.entries;
  const size_t base = stack.size();
  const uint8_t hookBit = StepHookBit(hook);
  flatWalking = true;
  for (size_t i = 1; i < entries.size();) {
    // The hook bits hold while no component list changed since the order was made (a hook may
    // change one during the pass).
    const bool skipsPlain = hookBit != 0 && GameObject::componentListChanges == order.builtAtComponents;
    // Written out here: GCC finds a helper of prefetches alone free of effects and drops its call.
    if (i + kFlatAhead < entries.size()) {
      const FlatEntry& ahead = entries[i + kFlatAhead];
      __builtin_prefetch(&ahead.transform->children);
      __builtin_prefetch(&ahead.object->isActive);
      __builtin_prefetch(ahead.slotHint);
      if (!skipsPlain || (ahead.ownStepHooks & hookBit)) __builtin_prefetch(ahead.componentsHint);
      if (extra) __builtin_prefetch(ahead.transform->StampsAddress());
    }
    if (i + kFlatComponentsAhead < entries.size()) {
      const FlatEntry& ahead = entries[i + kFlatComponentsAhead];
      if (!skipsPlain || (ahead.ownStepHooks & hookBit)) __builtin_prefetch(ahead.firstComponentHint);
    }
    const FlatEntry& entry = entries[i];
    const FlatEntry& parent = entries[entry.parent];
    const std::vector<Transform*>& siblings = parent.transform->children;
    if (siblings.size() != parent.childCount || siblings[entry.indexInParent] != entry.transform ||
        entry.transform->children.size() != entry.childCount) {
      ResumeByLinks(entries, i, stack);
      break;
    }
    const ComponentList& components = entry.object->components;
    const bool plain = skipsPlain && !(entry.ownStepHooks & hookBit) &&
                       components.size() == entry.componentCount && components.data() == entry.componentsHint;
    i = Arrive(entry.object, stop, skip, plain ? nullptr : hook, extra) ? i + 1 : entry.end;
  }
  flatWalking = false;
  Continue(stack, base, stop, skip, hook, extra);
}

// Without recursion: a tree may nest deeper than the stack reaches. The pending visits live in
// one buffer kept between passes.
void Walk(GameObject* root, Stop stop, Skip skip, Hook hook, ExtraWork extra = nullptr) {
  static thread_local std::vector<Visit> stack;
  const size_t base = stack.size();  // a pass started from a hook all the same keeps the outer one's visits
  // The child counts are taken on arrival, before the hooks: children added by them wait.
  const size_t rootChildren = root->transform.children.size();
  const FlatOrder* flat = FlatOrderFor(root);
  if (flat && flat->entries.front().childCount != rootChildren) flat = nullptr;
  if (!Arrive(root, stop, skip, hook, extra)) return;
  if (flat) {
    WalkFlat(*flat, stack, stop, skip, hook, extra);
    return;
  }
  stack.push_back({root, rootChildren, 0});
  Continue(stack, base, stop, skip, hook, extra);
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
