#include "physics/collisionpass.h"

#include <unordered_map>

#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "physics/broadphase.h"
#include "physics/collider.h"

std::vector<TagPair> RegisteredTagPairs;
std::vector<CollisionGroupPair> CollisionGroupPairs;
std::vector<Tag> SameTagCollisionTags;
std::vector<std::vector<GameObject*>*> SameTagCollisionGroups;

namespace {

bool IsUnsetTagName(const std::string& name) {
  return name.empty() || name == "None" || name == "nil";
}

// GetComponent<Collider> without its type test in the usual case: the object's cached collider
// is a Collider, so meeting it in the list ends the search exactly where the test would.
Collider* FirstCollider(const GameObject* object) {
  for (Component* component : object->components) {
    if (component == nullptr) continue;
    if (component == object->collider) return object->collider;
    if (Collider* collider = dynamic_cast<Collider*>(component)) return collider;
  }
  return nullptr;
}

// The object's first collider when the object takes part this step.
Collider* ActiveCollider(GameObject* object) {
  if (object == nullptr || !object->isActive) return nullptr;
  Collider* collider = FirstCollider(object);
  if (collider == nullptr || !collider->enabled) return nullptr;
  return collider;
}

}  // namespace

bool IsTagPairRegistered(const Tag& first, const Tag& second) {
  for (const TagPair& pair : RegisteredTagPairs) {
    if (pair.own.name == first.name && pair.other.name == second.name) return true;
  }
  return false;
}

void Collider::RegisterCollisionTag(const Tag& tag) {
  if (owner == nullptr) return;
  const Tag& ownTag = owner->tag;
  if (IsUnsetTagName(tag.name) || IsUnsetTagName(ownTag.name)) return;
  if (tag.name == ownTag.name) {
    for (const Tag& known : SameTagCollisionTags) {
      if (known.name == tag.name) return;
    }
    SameTagCollisionTags.push_back(tag);
    SameTagCollisionGroups.push_back(&objectsByTag[tag]);
    return;
  }
  if (IsTagPairRegistered(ownTag, tag) || IsTagPairRegistered(tag, ownTag)) return;
  RegisteredTagPairs.push_back(TagPair{ownTag, tag});
  CollisionGroupPairs.push_back(CollisionGroupPair{&objectsByTag[ownTag], &objectsByTag[tag]});
}

namespace {

// One row of the all-pairs loop: `first` against list[from .. end), where end is read afresh
// before each test (fixedEnd caps it for pair groups). Only the entries the broad phase finds
// are tested; after a test that reached a handler, any body's velocity may have changed and the
// list may have grown, so the boxes of bodies are read again and the rest of the row is asked
// anew.
void TestRow(Collider* first, std::vector<GameObject*>& list, BroadPhaseIndex& index, size_t from,
             size_t fixedEnd, std::vector<uint32_t>& candidates) {
  BroadBox box;
  index.Extend(list, std::min(fixedEnd, list.size()));
  index.Query(SweptBroadBox(first, box), box, from, candidates);
  for (size_t k = 0; k < candidates.size(); ++k) {
    const size_t b = candidates[k];
    if (b >= fixedEnd || b >= list.size()) break;
    Collider* second = ActiveCollider(list[b]);
    if (second == nullptr) continue;
    const uint64_t before = Collider::notificationCount;
    first->CheckCollision(second);
    if (Collider::notificationCount == before) continue;
    index.MarkBodiesChanged();
    index.Extend(list, std::min(fixedEnd, list.size()));
    index.Query(SweptBroadBox(first, box), box, b + 1, candidates);
    k = size_t(-1);  // the loop's ++k starts the new answer at 0
  }
}

// One index per list searched, kept across passes so still colliders keep their cells; an index
// whose list no group searched in a pass goes.
struct KeptIndex {
  BroadPhaseIndex index;
  uint64_t lastPass = 0;
};
std::unordered_map<const std::vector<GameObject*>*, KeptIndex> keptIndexes;
uint64_t passes = 0;

BroadPhaseIndex& IndexOf(const std::vector<GameObject*>& list) {
  KeptIndex& kept = keptIndexes[&list];
  kept.lastPass = passes;
  return kept.index;
}

void DropUnusedIndexes() {
  for (auto it = keptIndexes.begin(); it != keptIndexes.end();)
    it = it->second.lastPass == passes ? std::next(it) : keptIndexes.erase(it);
}

}  // namespace

void CollisionPass() {
  static std::vector<uint32_t> candidates;
  ++passes;
  // Handlers may add objects to a group; sizes are read as each loop starts.
  for (size_t p = 0; p < CollisionGroupPairs.size(); ++p) {
    std::vector<GameObject*>& own = *CollisionGroupPairs[p].own;
    std::vector<GameObject*>& other = *CollisionGroupPairs[p].other;
    const size_t ownCount = own.size();
    BroadPhaseIndex& index = IndexOf(other);
    index.Build(other, other.size());
    for (size_t a = 0; a < ownCount && a < own.size(); ++a) {
      Collider* first = ActiveCollider(own[a]);
      if (first == nullptr) continue;
      TestRow(first, other, index, 0, other.size(), candidates);
    }
  }
  for (size_t g = 0; g < SameTagCollisionGroups.size(); ++g) {
    std::vector<GameObject*>& group = *SameTagCollisionGroups[g];
    if (group.size() <= 1) continue;
    BroadPhaseIndex& index = IndexOf(group);
    index.Build(group, group.size());
    for (size_t i = 0; i + 1 < group.size(); ++i) {
      Collider* first = ActiveCollider(group[i]);
      if (first == nullptr) continue;
      TestRow(first, group, index, i + 1, size_t(-1), candidates);
    }
  }
  DropUnusedIndexes();
}

void ClearCollisionTagPairs() {
  RegisteredTagPairs.clear();
  CollisionGroupPairs.clear();
  keptIndexes.clear();
}
