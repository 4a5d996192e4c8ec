/*
 * Exercises the transform tree on a fixed chain of parent, child and grandchild. Positions,
 * rotations and scales exist as local and global values: setting one side derives the other
 * against the parent and passes the change down to the descendants. World matrices are separate
 * from these and change only when they are refreshed, so tests call UpdateTransforms or
 * UpdateWorldMatrix before reading them. The later tests check that stored matrices match a full
 * product bit for bit, whatever changed and in whatever order the refresh ran.
 */
#include "objects/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "objects/gameobject.h"

namespace {

// Allows a small difference per coordinate, since the expected values come from float arithmetic.
void ExpectVec2(const vec2& v, float x, float y) {
  EXPECT_NEAR(v.x, x, 1e-4f);
  EXPECT_NEAR(v.y, y, 1e-4f);
}

// A parent, a child and a grandchild, deleted with the root.
class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = new GameObject("Parent");
    child = new GameObject("Child");
    grandchild = new GameObject("Grandchild");
    parent->transform.AddChild(child);
    child->transform.AddChild(grandchild);
  }
  // Deletes whatever hangs below the parent at that moment. Objects a test adds to this tree need
  // no cleanup of their own, but those outside it or taken out of it do.
  void TearDown() override { GameObject::DeleteTree(parent); }
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  GameObject* grandchild = nullptr;
};

TEST_F(TransformTest, PositionsFollowParentScaleNotRotation) {
  parent->transform.SetPosition(100, 50);
  parent->transform.SetScale(2, 2);
  parent->transform.SetRotation(90);
  child->transform.SetLocalPosition(10, 0);
  // 100 + 10 * 2 = 120, and y stays at 50: the parent's scale applies to the offset, its rotation
  // does not.
  ExpectVec2(child->transform.globalPosition, 120, 50);
  EXPECT_FLOAT_EQ(child->transform.globalRotation, 90);

  // The world matrix does turn the child about the parent.
  parent->UpdateTransforms();
  // The matrix scales the offset (10, 0) to (20, 0), turns it by 90 degrees to (0, 20) and adds
  // (100, 50), giving (100, 70). This differs on purpose from globalPosition, so the two must not
  // be used in place of each other.
  const vec2 world = Mat3MulPoint(child->transform.worldMatrix, {0, 0});
  ExpectVec2(world, 100, 70);
}

TEST_F(TransformTest, ScalingAParentMovesTheWholeSubtree) {
  child->transform.SetLocalPosition(10, 0);
  grandchild->transform.SetLocalPosition(1, 1);
  // The child moves to 10 * 3 = 30 and the grandchild to 30 + 1 * 3 = 33, while their local values
  // stay as they were.
  parent->transform.SetScale(3, 3);
  ExpectVec2(child->transform.globalPosition, 30, 0);
  ExpectVec2(child->transform.localPosition, 10, 0);
  ExpectVec2(grandchild->transform.globalScale, 3, 3);
  ExpectVec2(grandchild->transform.globalPosition, 33, 3);
}

TEST_F(TransformTest, SettersDeriveLocalValuesAgainstTheParent) {
  parent->transform.SetPosition(10, 10);
  parent->transform.SetScale(2, 4);
  parent->transform.SetRotation(30);
  // The local position is the distance divided by the parent's scale: (14 - 10) / 2 = 2 and (18 -
  // 10) / 4 = 2. Scale is a quotient too, 1 / 2 and 1 / 4, and rotation a difference, 45 - 30 =
  // 15.
  child->transform.SetPosition(14, 18);
  ExpectVec2(child->transform.localPosition, 2, 2);
  child->transform.SetScale(1, 1);
  ExpectVec2(child->transform.localScale, 0.5f, 0.25f);
  child->transform.SetRotation(45);
  EXPECT_FLOAT_EQ(child->transform.localRotation, 15);
  child->transform.SetLocalRotation(5);
  EXPECT_FLOAT_EQ(child->transform.globalRotation, 35);
  EXPECT_FLOAT_EQ(grandchild->transform.globalRotation, 35);
}

TEST_F(TransformTest, ZeroParentScaleKeepsThePreviousLocalValue) {
  child->transform.SetLocalPosition(5, 6);
  child->transform.SetLocalScale(2, 3);
  // Only x has a zero scale, and each axis is handled by itself: x cannot be divided and keeps its
  // old local value, while y is derived as usual, 60 / 1 = 60.
  parent->transform.SetScale(0, 1);
  child->transform.SetPosition(40, 60);
  EXPECT_FLOAT_EQ(child->transform.localPosition.x, 5);
  EXPECT_FLOAT_EQ(child->transform.localPosition.y, 60);
  child->transform.SetScale(7, 7);
  EXPECT_FLOAT_EQ(child->transform.localScale.x, 2);
  EXPECT_FLOAT_EQ(child->transform.localScale.y, 7);
  // A division by zero would have spread infinity or NaN down to the grandchild.
  EXPECT_TRUE(std::isfinite(grandchild->transform.globalPosition.x));
}

TEST_F(TransformTest, ReparentingKeepsGlobalValues) {
  GameObject* other = new GameObject("Other");
  other->transform.SetPosition(-5, 5);
  other->transform.SetScale(2, 2);
  // Puts the new object into the fixture's tree, so TearDown frees it.
  parent->transform.AddChild(other);
  child->transform.SetPosition(7, 9);
  child->transform.SetRotation(20);

  EXPECT_TRUE(other->transform.AddChild(child));
  ExpectVec2(child->transform.globalPosition, 7, 9);
  // The global position stays, so the local one is derived anew against the new parent: (7 + 5) /
  // 2 = 6 and (9 - 5) / 2 = 2.
  ExpectVec2(child->transform.localPosition, 6, 2);
  EXPECT_FLOAT_EQ(child->transform.globalRotation, 20);
  // The one child left is "Other": AddChild also took the moved child out of its former parent's
  // list.
  EXPECT_EQ(parent->transform.children.size(), 1u);
  EXPECT_EQ(child->transform.parent, &other->transform);

  // RemoveChild alone leaves the parent link.
  EXPECT_TRUE(other->transform.RemoveChild(&child->transform));
  EXPECT_EQ(child->transform.parent, &other->transform);
  EXPECT_FALSE(other->transform.RemoveChild(&child->transform));
  // Puts the child back into a list even though its parent link already points here. Without it
  // TearDown would not reach the child and its grandchild.
  other->transform.AddChild(child);
  EXPECT_FALSE(other->transform.AddChild(nullptr));
}

// A null entry in a children list (the walks skip such entries) must not stop a removal.
TEST_F(TransformTest, RemoveChildSkipsNullEntries) {
  GameObject* second = new GameObject("Second");
  parent->transform.AddChild(second);
  // A reference to the real list, so the nulls inserted here are what the removals have to step
  // over, one before and one after the valid entries.
  std::vector<Transform*>& list = parent->transform.children;
  list.insert(list.begin(), nullptr);
  list.push_back(nullptr);
  // The grandchild is further down the tree, and the removal looks only at direct children.
  EXPECT_FALSE(parent->transform.RemoveChild(&grandchild->transform));
  EXPECT_TRUE(parent->transform.RemoveChild(&second->transform));
  EXPECT_TRUE(parent->transform.RemoveChild(&child->transform));
  EXPECT_EQ(list, (std::vector<Transform*>{nullptr, nullptr}));
  EXPECT_FALSE(parent->transform.RemoveChild(nullptr));
  // The other walks over the list skip them too: activation and the teardown below.
  parent->transform.AddChild(child);
  parent->SetActive(false, true);
  EXPECT_FALSE(grandchild->isActive);
  parent->SetActive(true, true);
  EXPECT_TRUE(grandchild->isActive);
  // No longer in the parent's list, so TearDown would not free it.
  GameObject::DeleteTree(second);
}

// Accepting either call would close a loop in the tree, and walks up or down it would not end. An
// object counts as its own ancestor here.
TEST_F(TransformTest, RefusesToParentAnAncestor) {
  EXPECT_FALSE(grandchild->transform.AddChild(parent));
  EXPECT_FALSE(child->transform.AddChild(child));
  EXPECT_EQ(parent->transform.parent, nullptr);
}

TEST_F(TransformTest, InsertChildAndSearches) {
  GameObject* first = new GameObject("First");
  // Index 0 places the object before the existing child.
  parent->transform.InsertChild(first, 0);
  ASSERT_EQ(parent->transform.children.size(), 2u);
  EXPECT_EQ(parent->transform.children[0]->owner, first);

  // The search by uID includes the transform it starts from. The search by name looks only below
  // it, so "Parent" is not found from the parent itself.
  EXPECT_EQ(parent->transform.FindByUID(parent->uID), &parent->transform);
  EXPECT_EQ(parent->transform.FindByUID(grandchild->uID), &grandchild->transform);
  EXPECT_EQ(parent->transform.FindByUID(~0ull), nullptr);
  EXPECT_EQ(parent->transform.FindByName("Parent"), nullptr);
  EXPECT_EQ(parent->transform.FindByName("Grandchild"), &grandchild->transform);
}

TEST_F(TransformTest, CopiesKeepGlobalAndLocalValues) {
  parent->transform.SetPosition(3, 4);
  child->transform.SetLocalPosition(1, 2);
  child->transform.SetLocalRotation(10);
  GameObject* copy = GameObject::Instantiate(parent);
  GameObject* childCopy = copy->transform.children.at(0)->owner;
  ExpectVec2(copy->transform.globalPosition, 3, 4);
  ExpectVec2(copy->transform.localPosition, 3, 4);
  ExpectVec2(childCopy->transform.localPosition, 1, 2);
  EXPECT_FLOAT_EQ(childCopy->transform.localRotation, 10);
  // The copied child must point to the copied parent; a link to the original would tie the two
  // trees together.
  EXPECT_EQ(childCopy->transform.parent, &copy->transform);
  // The copy is a tree of its own, outside the one TearDown deletes.
  GameObject::DeleteTree(copy);
}

// The world matrix as the uncached product: the own local values now, the ancestors' stored locals.
mat3 ReferenceWorld(const Transform& t) {
  // Applied to a point, this scales first, then rotates, then moves. Each ancestor's matrix is
  // multiplied on the left, from the nearest one up to the root.
  mat3 world = Mat3Multiply(Mat3Multiply(Mat3Translation(t.localPosition), Mat3Rotation(t.localRotation)),
                            Mat3Scale(t.localScale));
  for (const Transform* ancestor = t.parent; ancestor; ancestor = ancestor->parent)
    world = Mat3Multiply(ancestor->localMatrix, world);
  return world;
}

// Compares bytes because == would call -0 and 0 equal and a NaN unequal to itself, and the cases
// below use both.
bool SameBits(const mat3& a, const mat3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(TransformTest, KeptWorldMatricesEqualTheFullProductAfterEveryChange) {
  GameObject* other = new GameObject("Other");
  other->transform.SetPosition(-7, 2);
  other->transform.SetRotation(30);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    // The changes build on each other: each starts from the state the one before it left, so their
    // order is part of the test.
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"parent moved", [&] { parent->transform.SetPosition(5, -3); }},
      {"parent rotated", [&] { parent->transform.SetRotation(45); }},
      {"parent scaled", [&] { parent->transform.SetScale(2, 0.5f); }},
      {"child moved locally", [&] { child->transform.SetLocalPosition(1, 1); }},
      {"grandchild rotated", [&] { grandchild->transform.SetLocalRotation(-90); }},
      {"nothing", [] {}},
      {"child to another parent", [&] { other->transform.AddChild(child); }},
      {"new parent moved", [&] { other->transform.SetPosition(1, 1); }},
      {"link cut by hand", [&] { child->transform.parent = nullptr; }},
      {"link set by hand", [&] { child->transform.parent = &parent->transform; }},
      {"minus zero", [&] { parent->transform.SetPosition(-0.0f, 0.0f); }},
      {"not a number", [&] { parent->transform.SetPosition(nan, 1); }},
      {"not a number again", [&] { parent->transform.SetPosition(nan, 1); }},
      {"back to numbers", [&] { parent->transform.SetPosition(2, 2); }},
  };
  // Which transforms are refreshed after a change: all top-down, only the deepest one (the
  // ancestors' stored locals stay old), or bottom-up.
  Transform* const all[] = {&other->transform, &parent->transform, &child->transform,
                            &grandchild->transform};
  for (int order = 0; order < 3; ++order) {
    for (const Case& c : cases) {
      c.change();
      for (int i = 0; i < 4; ++i) {
        // Order 2 walks the array backwards, so the grandchild is refreshed before its ancestors.
        Transform* t = order == 2 ? all[3 - i] : all[i];
        if (order == 1 && t != &grandchild->transform) continue;
        // Uses the ancestors' stored matrices as they stand at this step. When the deepest
        // transform is refreshed first or alone these are still old, and the kept world matrix
        // must reflect exactly that.
        const mat3 expected = ReferenceWorld(*t);
        t->UpdateWorldMatrix();
        EXPECT_TRUE(SameBits(t->worldMatrix, expected)) << c.what << ", order " << order << ", " << t->owner->name;
      }
    }
    // Back to the start: the hand-set link left the child in the other object's list.
    other->transform.RemoveChild(&child->transform);
    // Leaves the child without any parent, so AddChild links it from scratch. Only the links are
    // restored; positions, rotations and scales carry over into the next order.
    child->transform.parent = nullptr;
    parent->transform.AddChild(child);
  }
  // This object was never put under the fixture's parent, so it is deleted here, after the child
  // has been taken out of its list.
  GameObject::DeleteTree(other);
}

TEST_F(TransformTest, AMovedParentMovesItsChildrensWorldMatrices) {
  parent->UpdateTransforms();
  // The first refresh has already stored matrices for the chain, so this move shows whether the
  // second one renews them down to the grandchild.
  parent->transform.SetPosition(100, 0);
  parent->UpdateTransforms();
  EXPECT_NEAR(Mat3MulPoint(grandchild->transform.worldMatrix, {0, 0}).x, 100, 1e-4f);
  // Only the parent's own world refreshed: a child's refresh still reads its new local.
  parent->transform.SetPosition(200, 0);
  // The order matters: this call stores the parent's new local matrix, which the child's refresh
  // then reads. The child itself has not changed, so it must notice the parent's change to arrive
  // at 200.
  parent->transform.UpdateWorldMatrix();
  child->transform.UpdateWorldMatrix();
  EXPECT_NEAR(Mat3MulPoint(child->transform.worldMatrix, {0, 0}).x, 200, 1e-4f);
}

}  // namespace
