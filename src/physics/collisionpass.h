#pragma once
// Which colliders meet is decided by tags: a collider listing its owner's own tag tests that tag's
// objects against each other; any other tag tests the owner's tag group against that tag's group.
#include <vector>

#include "objects/tag.h"

class GameObject;

struct TagPair {
  Tag own;
  Tag other;
};

// Object lists point into the tag registry, so objects registered under a tag later join in.
struct CollisionGroupPair {
  std::vector<GameObject*>* own;
  std::vector<GameObject*>* other;
};

extern std::vector<TagPair> RegisteredTagPairs;
extern std::vector<CollisionGroupPair> CollisionGroupPairs;  // parallel to RegisteredTagPairs
// Same-tag groups stay registered for the whole run, across level restarts.
extern std::vector<Tag> SameTagCollisionTags;
extern std::vector<std::vector<GameObject*>*> SameTagCollisionGroups;

bool IsTagPairRegistered(const Tag& first, const Tag& second);
// Once per level step, after the force manager: every registered pair of groups is tested.
void CollisionPass();
// Level and editor free: the tag pairs go, the same-tag groups stay.
void ClearCollisionTagPairs();
