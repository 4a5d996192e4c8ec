/*
 * Checks which tag pairs colliders register when their objects are initialised, and which objects
 * one collision pass then notifies, in what order. Each test creates its objects first and calls
 * InitAll afterwards, because the pass works from the groups built there. Where notifications
 * matter, recorders append to one shared log, and the tests compare that log with the expected
 * sequence.
 */
#include "physics/collisionpass.h"

#include <gtest/gtest.h>

#include "physics/rectcollider.h"
#include "physicsworld.h"

namespace {

// Turns each log entry into "receiver<owner of the record's self collider>", so one string shows
// both who was told and from whose side the record was written.
std::vector<std::string> Receivers() {
  std::vector<std::string> names;
  for (const auto& entry : CollisionRecorder::log) {
    names.push_back(entry.receiver + "<" + entry.self->owner->name);
  }
  return names;
}

TEST(CollisionPass, TagPairRegisteredOnceWithTheFirstAskingSideFirst) {
  PhysicsWorld world;
  world.MakeBox("P", "Player", {0, 0}, {1, 1}, {"Enemy"});
  world.MakeBox("E", "Enemy", {0, 0}, {1, 1}, {"Player"});
  world.MakeBox("N", "None", {0, 0}, {1, 1}, {"Enemy"});    // untagged owner: nothing
  // None of these three names forms a pair, but the object still joins the Enemy group through its
  // own tag, which is why that group has two members below.
  world.MakeBox("X", "Enemy", {0, 0}, {1, 1}, {"nil", "None", ""});
  world.InitAll();
  ASSERT_EQ(RegisteredTagPairs.size(), 1u);
  EXPECT_EQ(RegisteredTagPairs[0].own.name, "Player");
  EXPECT_EQ(RegisteredTagPairs[0].other.name, "Enemy");
  EXPECT_TRUE(IsTagPairRegistered(Tag("Player"), Tag("Enemy")));
  // The lookup depends on order: E's request for Player was met by the existing pair, not by a
  // mirrored one.
  EXPECT_FALSE(IsTagPairRegistered(Tag("Enemy"), Tag("Player")));
  EXPECT_EQ(CollisionGroupPairs[0].own->size(), 1u);
  EXPECT_EQ(CollisionGroupPairs[0].other->size(), 2u);
}

TEST(CollisionPass, HitsReachBothSidesAndTheAncestorsInOrder) {
  PhysicsWorld world;
  GameObject* parent = world.MakeObject("Parent", "None", {0, 0});
  GameObject* child = world.MakeBox("Child", "Player", {0, 0}, {2, 2}, {"Enemy"});
  world.Parent(parent, child);
  GameObject* first = world.MakeBox("E1", "Enemy", {1, 0}, {2, 2});
  GameObject* second = world.MakeBox("E2", "Enemy", {-1, 0}, {2, 2});
  GameObject* far = world.MakeBox("E3", "Enemy", {50, 0}, {2, 2});
  for (GameObject* object : {parent, child, first, second, far}) world.AddRecorder(object);
  world.InitAll();

  CollisionPass();
  // Each record: the child, then its parent (with the child's record), then the other side.
  const std::vector<std::string> expected{"Child<Child", "Parent<Child", "E1<E1",
                                          "Child<Child", "Parent<Child", "E2<E2"};
  EXPECT_EQ(Receivers(), expected);
  // Entry 2 is E1's view of the first hit, so the sides are swapped and the child's collider is
  // now the other one.
  EXPECT_EQ(CollisionRecorder::log[2].other, child->collider);

  // Inactive objects and disabled colliders are skipped.
  CollisionRecorder::log.clear();
  first->SetActive(false, true);
  second->collider->enabled = false;
  CollisionPass();
  EXPECT_TRUE(CollisionRecorder::log.empty());
}

TEST(CollisionPass, SameTagGroupTestsEveryPairOnceAndOutlivesTheLevel) {
  PhysicsWorld world;
  GameObject* a = world.MakeBox("A", "Crowd", {0, 0}, {10, 10}, {"Crowd"});
  // B asks for nothing but shares the tag, so it is in the group all the same. The boxes are 10
  // wide and 1 apart, so all three pairs overlap: A-B, A-C and B-C, each telling both sides.
  GameObject* b = world.MakeBox("B", "Crowd", {1, 0}, {10, 10});
  GameObject* c = world.MakeBox("C", "Crowd", {2, 0}, {10, 10}, {"Crowd"});
  for (GameObject* object : {a, b, c}) world.AddRecorder(object);
  world.InitAll();
  ASSERT_EQ(SameTagCollisionTags.size(), 1u);
  CollisionPass();
  const std::vector<std::string> expected{"A<A", "B<B", "A<A", "C<C", "B<B", "C<C"};
  EXPECT_EQ(Receivers(), expected);

  // This is also why PhysicsWorld empties the same-tag lists itself.
  ClearCollisionTagPairs();  // a level free keeps same-tag groups
  EXPECT_EQ(SameTagCollisionGroups.size(), 1u);
}

TEST(CollisionPass, UsesTheFirstColliderEvenWhenALaterOneIsCached) {
  PhysicsWorld world;
  GameObject* x = world.MakeBox("X", "A", {0, 0}, {2, 2}, {"B"});
  CircleCollider* dot = x->AddComponent<CircleCollider>();  // attached last: the cached one
  // The dot reaches only 0.1 from X's centre while Y starts at x = 0.5. Only X's box, which ends
  // at x = 1, can produce the hit.
  dot->size = 0.2f;
  dot->OnInspectorChanged();
  dot->UpdateBounds();
  ASSERT_EQ(x->collider, dot);
  GameObject* y = world.MakeBox("Y", "B", {1.5f, 0}, {2, 2});
  world.AddRecorder(y);
  world.InitAll();
  CollisionPass();
  ASSERT_EQ(CollisionRecorder::log.size(), 1u);
  EXPECT_EQ(CollisionRecorder::log[0].other, x->components[0]);
}

TEST(CollisionPass, RectangleTagsRegisterNothing) {
  PhysicsWorld world;
  GameObject* button = world.MakeObject("Button", "UI", {0, 0});
  RectCollider* rect = button->AddComponent<RectCollider>();
  // The next object carries this tag, so a partner exists and the missing pair is due to the
  // collider's type alone.
  rect->tags = {Tag("Cursor")};
  world.MakeBox("Cursor", "Cursor", {0, 0}, {1, 1});
  world.InitAll();
  EXPECT_TRUE(RegisteredTagPairs.empty());
  EXPECT_EQ(rect->vertexCount, 4u);
}

}  // namespace
