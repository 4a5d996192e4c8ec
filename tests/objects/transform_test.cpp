#include "objects/transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "objects/gameobject.h"

namespace {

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
  ExpectVec2(child->transform.globalPosition, 120, 50);
  EXPECT_FLOAT_EQ(child->transform.globalRotation, 90);

  // The world matrix does turn the child about the parent.
  parent->UpdateTransforms();
  const vec2 world = Mat3MulPoint(child->transform.worldMatrix, {0, 0});
  ExpectVec2(world, 100, 70);
}

TEST_F(TransformTest, ScalingAParentMovesTheWholeSubtree) {
  child->transform.SetLocalPosition(10, 0);
  grandchild->transform.SetLocalPosition(1, 1);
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
  parent->transform.SetScale(0, 1);
  child->transform.SetPosition(40, 60);
  EXPECT_FLOAT_EQ(child->transform.localPosition.x, 5);
  EXPECT_FLOAT_EQ(child->transform.localPosition.y, 60);
  child->transform.SetScale(7, 7);
  EXPECT_FLOAT_EQ(child->transform.localScale.x, 2);
  EXPECT_FLOAT_EQ(child->transform.localScale.y, 7);
  EXPECT_TRUE(std::isfinite(grandchild->transform.globalPosition.x));
}

TEST_F(TransformTest, ReparentingKeepsGlobalValues) {
  GameObject* other = new GameObject("Other");
  other->transform.SetPosition(-5, 5);
  other->transform.SetScale(2, 2);
  parent->transform.AddChild(other);
  child->transform.SetPosition(7, 9);
  child->transform.SetRotation(20);

  EXPECT_TRUE(other->transform.AddChild(child));
  ExpectVec2(child->transform.globalPosition, 7, 9);
  ExpectVec2(child->transform.localPosition, 6, 2);
  EXPECT_FLOAT_EQ(child->transform.globalRotation, 20);
  EXPECT_EQ(parent->transform.children.size(), 1u);
  EXPECT_EQ(child->transform.parent, &other->transform);

  // RemoveChild alone leaves the parent link.
  EXPECT_TRUE(other->transform.RemoveChild(&child->transform));
  EXPECT_EQ(child->transform.parent, &other->transform);
  EXPECT_FALSE(other->transform.RemoveChild(&child->transform));
  other->transform.AddChild(child);
  EXPECT_FALSE(other->transform.AddChild(nullptr));
}

TEST_F(TransformTest, RefusesToParentAnAncestor) {
  EXPECT_FALSE(grandchild->transform.AddChild(parent));
  EXPECT_FALSE(child->transform.AddChild(child));
  EXPECT_EQ(parent->transform.parent, nullptr);
}

TEST_F(TransformTest, InsertChildAndSearches) {
  GameObject* first = new GameObject("First");
  parent->transform.InsertChild(first, 0);
  ASSERT_EQ(parent->transform.children.size(), 2u);
  EXPECT_EQ(parent->transform.children[0]->owner, first);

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
  ExpectVec2(copy->transform.localPosition, 0, 0);  // until the caller attaches it
  ExpectVec2(childCopy->transform.localPosition, 1, 2);
  EXPECT_FLOAT_EQ(childCopy->transform.localRotation, 10);
  EXPECT_EQ(childCopy->transform.parent, &copy->transform);
  GameObject::DeleteTree(copy);
}

}  // namespace
