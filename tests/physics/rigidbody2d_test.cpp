/*
 * Checks the numbers a rigid body produces when a small world is stepped at a fixed 1/60 s. The
 * tests build boxes or a circle, give them bodies and compare speed and position after whole
 * steps; some call ForceManager::Update or LateUpdate by hand to look at one phase alone. What a
 * collision reported is read from CollisionRecorder::log. That log and ForceManager::records are
 * static, so the exact counts expected here hold only if earlier tests left no entries behind.
 */
#include "physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <sstream>

#include "physicsworld.h"
#include "system/programstate.h"

namespace {

// The expected values below are worked out from this step: gravity changes a speed by 2000 / 60 =
// 33.33 each step.
constexpr float kStep = 1.0f / 60.0f;

class RigidBodyTest : public ::testing::Test {
 protected:
  // The step length is a global, so it is set again before each test. The world member is
  // constructed before this runs.
  void SetUp() override { fixedDeltaTime = kStep; }
  PhysicsWorld world;
};

TEST_F(RigidBodyTest, FreeFallKeepsToItsCapWhateverTheMass) {
  GameObject* light = world.MakeBox("Light", "Falling", {0, 0}, {1, 1});
  GameObject* heavy = world.MakeBox("Heavy", "Falling", {10, 0}, {1, 1});
  RigidBody2D* lightBody = world.AddBody(light, true, 1.0f, 0.0f, 0.0f, {300, 800});
  RigidBody2D* heavyBody = world.AddBody(heavy, true, 5.0f, 0.0f, 0.0f, {300, 800});
  world.InitAll();

  // The force comes before the move: the speed becomes -33.33, and that new speed moves the box by
  // 33.33 / 60 = 0.556 in the same step. Moving first would leave it at 0.
  world.Step();
  EXPECT_FLOAT_EQ(lightBody->velocity.y, -2000.0f / 60.0f);
  EXPECT_FLOAT_EQ(heavyBody->velocity.y, lightBody->velocity.y);
  EXPECT_NEAR(light->transform.globalPosition.y, -2000.0f / 3600.0f, 1e-5f);

  float lowest = 0.0f;
  // The cap of 800 is reached after 800 / 33.33 = 24 steps, so 100 more are ample. Tracking the
  // lowest speed also catches a step that overshoots the cap and is corrected later, which the
  // final check would miss.
  for (int i = 0; i < 100; ++i) {
    world.Step();
    lowest = std::min(lowest, lightBody->velocity.y);
  }
  EXPECT_FLOAT_EQ(lowest, -800.0f);
  EXPECT_FLOAT_EQ(lightBody->velocity.y, -800.0f);
  EXPECT_FLOAT_EQ(heavyBody->velocity.y, -800.0f);
  EXPECT_FLOAT_EQ(light->transform.globalPosition.y, heavy->transform.globalPosition.y);
}

TEST_F(RigidBodyTest, BoxLandsOnStaticGroundAndBounces) {
  GameObject* ground = world.MakeBox("Ground", "Ground", {0, 0}, {100, 2});
  GameObject* box = world.MakeBox("Box", "Box", {0, 10}, {4, 4}, {"Ground"});
  world.AddRecorder(box);  // before the body: sees the velocity before the response
  RigidBody2D* body = world.AddBody(box, true, 1.0f, 0.0f, 0.5f, {1000, 1000});
  world.InitAll();

  int step = 0;
  // Stops at the first contact, so the body is read in the state the landing step left it in. The
  // box has 7 units to fall and lands in the fifth step at about 166.7, which gives a bounce of
  // about 83.3. The limit of 200 turns a missed collision into a failure instead of an endless
  // loop.
  while (CollisionRecorder::log.empty() && step < 200) {
    world.Step();
    ++step;
  }
  ASSERT_EQ(CollisionRecorder::log.size(), 1u);
  const CollisionRecorder::Entry& hit = CollisionRecorder::log[0];
  EXPECT_EQ(hit.self, box->collider);
  EXPECT_EQ(hit.other, ground->collider);
  // The recorder fills in the two edges only for an edge record, so the edge checks below mean
  // nothing without this.
  ASSERT_TRUE(hit.isEdge);
  EXPECT_FALSE(hit.record.overlap);
  EXPECT_FALSE(hit.record.trigger);
  EXPECT_EQ(hit.record.selfEdge, CollisionEdgeBottom);
  EXPECT_EQ(hit.record.otherEdge, CollisionEdgeTop);
  EXPECT_FLOAT_EQ(hit.record.contact.x, -50.0f);  // the ground's left, at its top
  EXPECT_FLOAT_EQ(hit.record.contact.y, 1.0f);

  // Resting 0.01 above the ground's top: centre 2.01 above it.
  EXPECT_NEAR(box->transform.globalPosition.y, 1.0f + 2.01f, 1e-4f);
  // The next velocity is the landing speed times the elasticity, upwards.
  EXPECT_NEAR(body->velocity.y, -hit.bodyVelocity.y * 0.5f, 1e-3f);
  EXPECT_GT(body->velocity.y, 0.0f);
}

// Touching boxes count as overlapping; a box placed exactly on the ground must rest there as one
// placed a little higher does, not sink through for good.
TEST_F(RigidBodyTest, BoxPlacedExactlyOnTheGroundRestsLikeOnePlacedHigher) {
  // 3.0 is exact contact: half the ground (1) plus half the box (2). Each height gets its own
  // world, while the fixture's world stays empty.
  for (float startY : {3.0f, 3.5f}) {
    PhysicsWorld placed;
    placed.MakeBox("Ground", "Ground", {0, 0}, {100, 2});
    GameObject* box = placed.MakeBox("Box", "Box", {0, startY}, {4, 4}, {"Ground"});
    placed.AddBody(box, true, 1.0f, 0.5f, 0.0f, {1000, 1000});
    placed.InitAll();
    for (int i = 0; i < 120; ++i) placed.Step();
    EXPECT_NEAR(box->transform.globalPosition.y, 3.01f, 1e-3f) << "placed at " << startY;
  }
}

TEST_F(RigidBodyTest, ZeroElasticityStopsVertically) {
  world.MakeBox("Ground", "Ground", {0, 0}, {100, 2});
  GameObject* box = world.MakeBox("Box", "Box", {0, 10}, {4, 4}, {"Ground"});
  RigidBody2D* body = world.AddBody(box, true, 1.0f, 0.0f, 0.0f, {1000, 1000});
  world.InitAll();
  for (int i = 0; i < 120; ++i) world.Step();
  EXPECT_NEAR(box->transform.globalPosition.y, 3.01f, 1e-3f);
  // Gravity goes on pulling while the box rests, so a zero here shows that its 33.33 a step does
  // not build up against the ground.
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
}

TEST_F(RigidBodyTest, RestingFrictionActsEveryOtherStepAndNeverReverses) {
  world.MakeBox("Ground", "Ground", {0, 0}, {1000, 2});
  // Placed at the resting height, so no fall or landing disturbs the count of friction steps.
  GameObject* box = world.MakeBox("Box", "Box", {0, 3.01f}, {4, 4}, {"Ground"});
  RigidBody2D* body = world.AddBody(box, true, 1.0f, 0.5f, 0.0f, {1000, 1000});
  world.InitAll();
  body->velocity = {100, 0};

  // 2000 x friction x dt = 16.67 off the x speed on every step with an active friction slot.
  const float expected[] = {100.0f, 83.333f, 83.333f, 66.667f, 66.667f, 50.0f, 50.0f,
                            33.333f, 33.333f, 16.667f, 16.667f, 0.0f, 0.0f, 0.0f};
  // The first step still reads 100, then every second step takes 16.67 off. Six such losses use up
  // the 100 exactly, and the last entries show that friction does not go on to push the box
  // backwards.
  for (float speed : expected) {
    world.Step();
    EXPECT_NEAR(body->velocity.x, speed, 2e-3f);
    // The tolerance above would accept a speed of -0.001; this does not.
    EXPECT_GE(body->velocity.x, 0.0f);
    EXPECT_NEAR(box->transform.globalPosition.y, 3.01f, 1e-3f);
  }
}

TEST_F(RigidBodyTest, CircleSweptOntoABoxTopRestsOnIt) {
  GameObject* box = world.MakeBox("Ground", "Ground", {0, 0}, {10, 2});
  GameObject* ball = world.MakeCircle("Ball", "Ball", {0, 10}, 2.0f, {"Ground"});
  world.AddRecorder(ball);
  RigidBody2D* body = world.AddBody(ball, false, 1.0f, 0.0f, 0.0f, {1000, 1000});
  world.InitAll();
  // 600 / 60 is 10 units in one step, from y = 10 to the centre of the ground box. The contact has
  // to be found along the path: the ball touches when its centre is at 1 + 1 = 2.
  body->velocity = {0, -600};

  world.Step();
  ASSERT_EQ(CollisionRecorder::log.size(), 1u);
  const CollisionRecorder::Entry& hit = CollisionRecorder::log[0];
  EXPECT_EQ(hit.self, ball->collider);
  EXPECT_EQ(hit.other, box->collider);
  ASSERT_TRUE(hit.isEdge);
  EXPECT_EQ(hit.record.selfEdge, CollisionEdgeNone);
  EXPECT_EQ(hit.record.otherEdge, CollisionEdgeTop);
  EXPECT_FLOAT_EQ(hit.record.contact.y, 2.0f);  // the centre at impact
  EXPECT_FLOAT_EQ(hit.record.normal.y, 1.0f);
  EXPECT_NEAR(ball->transform.globalPosition.y, 2.01f, 1e-4f);
}

TEST_F(RigidBodyTest, MassZeroIsFlooredWherePresentAndReadFromFile) {
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {1, 1});
  RigidBody2D* body = object->AddComponent<RigidBody2D>();  // mass 0 before any scene values
  body->gravity = true;
  body->OnInit();
  ForceManager::Update();
  // The same change of speed as for any other mass, so a mass of zero must not reach a division.
  EXPECT_FLOAT_EQ(body->velocity.y, -2000.0f / 60.0f);

  std::istringstream text("1\n-3\n0\n2\n-1\n10 10\n0 0\n");
  // Values out of range do not make the read fail; they are brought to the nearest allowed value.
  ASSERT_TRUE(body->Deserialize(text));
  EXPECT_FLOAT_EQ(body->mass, 0.01f);
  EXPECT_FLOAT_EQ(body->airResistance, 1.0f);
  EXPECT_FLOAT_EQ(body->elasticity, 0.0f);
  EXPECT_TRUE(body->cappedVelocity);
}

TEST_F(RigidBodyTest, ForceManagerListsABodyOnceAndForgetsItWhenDestroyed) {
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {1, 1});
  RigidBody2D* body = world.AddBody(object, true, 1.0f, 0.0f, 0.0f, {100, 100});
  // Repeated on purpose: initialising a body again must not list it twice, or forces would act on
  // it twice a step.
  body->OnInit();
  body->OnInit();
  ASSERT_EQ(ForceManager::records.size(), 1u);

  // The world deletes its roots when it goes, so the object has to leave that list before it is
  // deleted here.
  world.roots.erase(std::find(world.roots.begin(), world.roots.end(), object));
  GameObject::DeleteTree(object);
  EXPECT_TRUE(ForceManager::records.empty());
  ForceManager::Update();  // nothing left to touch
}

TEST_F(RigidBodyTest, PendingVelocityIsTakenAfterTheMove) {
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {1, 1});
  RigidBody2D* body = world.AddBody(object, false, 1.0f, 0.0f, 0.0f, {1000, 1000});
  world.InitAll();
  body->velocity = {60, 0};
  body->SetPendingVelocity({-120, 0});
  // No force step runs, so only the move and the takeover are seen. The old speed moves the box 60
  // / 60 = 1; taking the pending speed first would put it at -2.
  object->LateUpdate();
  EXPECT_FLOAT_EQ(object->transform.globalPosition.x, 1.0f);
  EXPECT_FLOAT_EQ(body->velocity.x, -120.0f);
  EXPECT_FALSE(body->hasPendingVelocity);
}

TEST_F(RigidBodyTest, CarriedVelocityIsTakenOffAfterTheMoveUnlessKept) {
  GameObject* object = world.MakeBox("Rider", "Box", {0, 0}, {1, 1});
  RigidBody2D* body = world.AddBody(object, false, 1.0f, 0.0f, 0.0f, {1000, 1000});
  world.InitAll();
  body->carriedVelocity = {50, 0};
  world.Step();
  EXPECT_NEAR(object->transform.globalPosition.x, 50.0f / 60.0f, 1e-5f);
  EXPECT_FLOAT_EQ(body->velocity.x, 0.0f);

  body->carriedVelocity = {50, 0};
  // The step is split by hand so that KeepVelocityX can be called between the force step and the
  // move. The speed was 0 before, so the 50 left at the end comes from this carry alone.
  ForceManager::Update();
  body->KeepVelocityX();
  object->LateUpdate();
  EXPECT_FLOAT_EQ(body->velocity.x, 50.0f);
}

TEST_F(RigidBodyTest, CloneTargetsItselfAndStartsStill) {
  GameObject* object = world.MakeBox("Box", "Box", {0, 0}, {1, 1});
  RigidBody2D* body = world.AddBody(object, true, 2.0f, 0.3f, 0.4f, {10, 20});
  // Not zero, so that the copy's zero speed below shows a reset.
  body->velocity = {5, 5};
  std::unique_ptr<RigidBody2D> copy(static_cast<RigidBody2D*>(body->Clone()));
  // The record holds a pointer to its body. A plain member copy would leave the clone's record
  // pointing at the original.
  EXPECT_EQ(copy->forceRecord.target, copy.get());
  EXPECT_FLOAT_EQ(copy->mass, 2.0f);
  EXPECT_FLOAT_EQ(copy->velocity.x, 0.0f);
  // Compares the remaining settings in one go. The speeds differ at this point, so equal texts
  // also show that the speed is not written.
  EXPECT_EQ(copy->Serialize(), body->Serialize());
}

}  // namespace
