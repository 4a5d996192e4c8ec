/*
 * Checks the movement shared by the characters: pushes and brakes, jumping and falling, landing,
 * riding a lift, and the change of collider when a body is possessed. The physics world builds the
 * objects but is not stepped. Tests write velocities, timers and contacts themselves, call Update,
 * OnCollide or a move, and read the result from the state and from the body's force record, where
 * slot 0 holds the walk push and slot 1 the jump.
 */
#include "gamefiles/characters/platformercharacter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "physics/physicsworld.h"
#include "system/programstate.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Counts the calls of OnLanded, which tells a landing from a contact of a character that already
// stands.
class CountingWalker : public PlatformerCharacter {
 public:
  int landings = 0;
  void OnLanded() override { ++landings; }
  Component* Clone() override { return new CountingWalker(*this); }
};

// Counts the requests for input instead of reading keys, so a test can see whether Update gave the
// body control.
class FakeBody : public ControllableCharacter {
 public:
  int inputs = 0;
  void HandleControlInput() override { ++inputs; }
  Component* Clone() override { return new FakeBody(*this); }
};

class PlatformerTest : public ::testing::Test {
 protected:
  void SetUp() override { fixedDeltaTime = kStep; }
  // The list is global, and the characters in it are gone after the test.
  void TearDown() override { PlatformerCharacterList.clear(); }

  CountingWalker* MakeWalker(GameObject* object) {
    // The 2.0 and 0.5 return as factors of the braking force in the friction test.
    world.AddBody(object, false, 2.0f, 0.5f, 0.0f, {1000, 1000});
    CountingWalker* walker = object->AddComponent<CountingWalker>();
    walker->Reset();
    walker->moveForce_ = 300.0f;
    walker->jumpForce_ = 900.0f;
    return walker;
  }

  // The lower edge of self on the upper edge of other, which is the contact of a character
  // standing on something. Tests change one field at a time to spoil it.
  static EdgeCollisionInfo BottomContact(Collider* self, Collider* other) {
    EdgeCollisionInfo info;
    info.self = self;
    info.other = other;
    info.selfEdge = CollisionEdgeBottom;
    info.otherEdge = CollisionEdgeTop;
    return info;
  }

  PhysicsWorld world;
};

TEST_F(PlatformerTest, BlockRoundTripsAndReadsCharacterBlockOnlyBehindItsLine) {
  PlatformerCharacter source;
  source.moveForce_ = 12.5f;
  source.jumpForce_ = 40.0f;
  source.maxHp_ = 100.0f;
  const std::string text = source.Serialize();
  // Numbers are written with six decimals. The base class writes its block, with its own class
  // line, at the end.
  EXPECT_EQ(text, "class PlatformerCharacter\n12.500000\n40.000000\nclass Character\n100.000000\n");

  PlatformerCharacter copy;
  std::istringstream in(text.substr(std::string("class PlatformerCharacter\n").size()));
  EXPECT_TRUE(copy.Deserialize(in));
  EXPECT_FLOAT_EQ(copy.moveForce_, 12.5f);
  EXPECT_FLOAT_EQ(copy.jumpForce_, 40.0f);
  EXPECT_FLOAT_EQ(copy.maxHp_, 100.0f);

  // A third line that is not the Character line leaves "Max Hp" alone and consumes only that line.
  PlatformerCharacter other;
  other.maxHp_ = 7.0f;
  std::istringstream odd("1.0\n2.0\nclass Something\n55.0\n");
  EXPECT_TRUE(other.Deserialize(odd));
  EXPECT_FLOAT_EQ(other.maxHp_, 7.0f);
  std::string rest;
  std::getline(odd, rest);
  EXPECT_EQ(rest, "55.0");
}

TEST_F(PlatformerTest, StandingStillIsBrakedWalkingIsNotTurningBackIsUntilSignChanges) {
  GameObject* object = world.MakeBox("Walker", "Enemy", {0, 0}, {1, 1});
  CountingWalker* walker = MakeWalker(object);
  // A reference into the body's record, so it shows what the latest Update wrote.
  TimedForce& friction = walker->rigidBody_->forceRecord.forces[FrictionSlot];

  walker->StopMoving();
  walker->Update();
  EXPECT_TRUE(friction.active);
  // 2 x 2000 x 0.5 gives a brake of 2000. It lasts one step, so a standing character needs a new
  // one from the next Update.
  EXPECT_FLOAT_EQ(friction.force.x, 2.0f * 2000.0f * 0.5f);
  EXPECT_FLOAT_EQ(friction.duration, kStep);

  // No force pass runs here to use the brake up. Left in place, it would look like one set by the
  // next Update.
  friction.Clear();
  walker->MoveRight();
  // Facing and velocity both point right, so there is nothing to brake.
  walker->rigidBody_->velocity = {50.0f, 0.0f};
  walker->Update();
  EXPECT_FALSE(friction.active);

  // Turned left while still sliding right: braked until the velocity changes sign.
  walker->MoveLeft();
  walker->Update();
  EXPECT_TRUE(friction.active);
  friction.Clear();
  // Now the velocity has the sign of the new facing, and the brake stays off.
  walker->rigidBody_->velocity = {-1.0f, 0.0f};
  walker->Update();
  EXPECT_FALSE(friction.active);
  EXPECT_FLOAT_EQ(object->transform.globalScale.x, -1.0f);  // the sprite mirrors with the facing
}

TEST_F(PlatformerTest, MovesPushForOneStepAndKeepAirStates) {
  GameObject* object = world.MakeBox("Walker", "Enemy", {0, 0}, {1, 1});
  CountingWalker* walker = MakeWalker(object);
  TimedForce* forces = walker->rigidBody_->forceRecord.forces;

  EXPECT_TRUE(walker->MoveRight());
  EXPECT_EQ(walker->state_, PlatformerWalk);
  EXPECT_FLOAT_EQ(forces[0].force.x, 300.0f);
  // The push also lasts one step, so walking on means calling the move again in the next one.
  EXPECT_FLOAT_EQ(forces[0].duration, kStep);

  // Set by hand, as no contact has put the walker on the ground.
  walker->grounded_ = true;
  walker->Jump();
  EXPECT_EQ(walker->state_, PlatformerJump);
  EXPECT_FALSE(walker->grounded_);
  EXPECT_FLOAT_EQ(forces[1].force.y, 900.0f);
  EXPECT_TRUE(forces[1].active);

  // In the air a move still pushes and turns, but reports false and keeps the state.
  EXPECT_FALSE(walker->MoveLeft());
  EXPECT_EQ(walker->state_, PlatformerJump);
  EXPECT_FLOAT_EQ(forces[0].force.x, -300.0f);
  EXPECT_FLOAT_EQ(walker->facing_, -1.0f);
  EXPECT_FALSE(walker->StopMoving());
  EXPECT_EQ(walker->state_, PlatformerJump);

  // Falling turns any state but an action into a fall.
  walker->rigidBody_->velocity = {0.0f, -5.0f};
  // Back to walking on the ground, so that the fall can come from the downward velocity alone.
  walker->state_ = PlatformerWalk;
  walker->grounded_ = true;
  walker->Update();
  EXPECT_EQ(walker->state_, PlatformerFall);
  EXPECT_FALSE(walker->grounded_);
  walker->state_ = PlatformerAction;
  walker->Update();
  EXPECT_EQ(walker->state_, PlatformerAction);
}

TEST_F(PlatformerTest, LandingNeedsARealBottomContactAndTimeInTheAir) {
  GameObject* object = world.MakeBox("Walker", "Enemy", {0, 5}, {1, 1});
  GameObject* ground = world.MakeBox("Ground", "Ground", {0, 0}, {10, 1});
  CountingWalker* walker = MakeWalker(object);
  walker->state_ = PlatformerFall;

  // The first three contacts each break one condition: a trigger, a side edge, and a foreign
  // collider as self. The last one meets them all. The second in the air set below is long enough
  // for a landing throughout.
  EdgeCollisionInfo contact = BottomContact(object->collider, ground->collider);
  contact.trigger = true;
  walker->airborneTime_ = 1.0f;
  walker->OnCollide(contact);
  EXPECT_FALSE(walker->grounded_);

  contact.trigger = false;
  contact.selfEdge = CollisionEdgeLeft;
  walker->OnCollide(contact);
  EXPECT_FALSE(walker->grounded_);

  // A contact that comes through the mask riding on the body does not count.
  GameObject* mask = world.MakeBox("Mask", "Mask", {0, 6}, {1, 1});
  EdgeCollisionInfo throughMask = BottomContact(mask->collider, ground->collider);
  walker->OnCollide(throughMask);
  EXPECT_FALSE(walker->grounded_);

  contact.selfEdge = CollisionEdgeBottom;
  walker->OnCollide(contact);
  EXPECT_TRUE(walker->grounded_);
  EXPECT_EQ(walker->state_, PlatformerLand);
  EXPECT_EQ(walker->landings, 1);
  EXPECT_FLOAT_EQ(walker->airborneTime_, 0.0f);

  // After 0.02 s in the air the contact reports no new landing. Small gaps while standing
  // therefore do not restart the landing.
  walker->airborneTime_ = 0.02f;
  walker->OnCollide(contact);
  EXPECT_EQ(walker->landings, 1);
}

TEST_F(PlatformerTest, RidingAPlatformLastsFiftyMillisecondsAfterTheLastContact) {
  GameObject* object = world.MakeBox("Walker", "Enemy", {0, 5}, {1, 1});
  GameObject* platformObject = world.MakeBox("Lift", "TriggeredMovingPlatform", {0, 0}, {4, 1});
  TriggeredMovingPlatform* platform = platformObject->AddComponent<TriggeredMovingPlatform>();
  CountingWalker* walker = MakeWalker(object);
  EdgeCollisionInfo contact = BottomContact(object->collider, platformObject->collider);

  walker->OnCollide(contact);
  EXPECT_EQ(walker->ridingPlatform_, platform);
  // The link runs both ways: the walker knows the platform, and the platform knows the walker's
  // body.
  EXPECT_EQ(platform->rider_, walker->rigidBody_);
  for (int i = 0; i < 2; ++i) walker->Update();  // 0.033 s: still riding
  EXPECT_EQ(walker->ridingPlatform_, platform);
  walker->OnCollide(contact);  // each contact restarts the timer
  // Four steps, 0.067 s, have passed since the first contact, so without the restart the ride
  // would be over by now.
  for (int i = 0; i < 2; ++i) walker->Update();
  EXPECT_EQ(walker->ridingPlatform_, platform);
  for (int i = 0; i < 2; ++i) walker->Update();  // 0.067 s
  EXPECT_EQ(walker->ridingPlatform_, nullptr);
  EXPECT_EQ(platform->rider_, walker->rigidBody_);  // the platform keeps its own link

  // A jump ends the ride at once. Unlike running out of time, it also clears the platform's own
  // link.
  walker->OnCollide(contact);
  walker->Jump();
  EXPECT_EQ(walker->ridingPlatform_, nullptr);
  EXPECT_EQ(platform->rider_, nullptr);
}

TEST_F(PlatformerTest, PossessAndReleaseSwitchBetweenTheTwoColliders) {
  GameObject* object = world.MakeBox("FacelessEnemy", "Enemy", {0, 0}, {2, 2});
  GameObject* facedObject = world.MakeBox("FacedCollider", "Enemy", {0, 0}, {2, 3});
  // The child and the body have to be in place before OnInit, which links the second collider to
  // both.
  world.Parent(object, facedObject);
  world.AddBody(object, false, 1.0f, 0.0f, 0.0f, {100, 100});
  FakeBody* body = object->AddComponent<FakeBody>();
  body->Reset();
  body->OnInit();
  AABBCollider* own = object->GetComponent<AABBCollider>();
  AABBCollider* faced = facedObject->GetComponent<AABBCollider>();
  // One of the two colliders is enabled at a time, and collider_ points at that one. The child's
  // collider moves the parent's body, since the child has none.
  EXPECT_EQ(body->ownCollider_, own);
  EXPECT_EQ(body->facedCollider_, faced);
  EXPECT_EQ(body->collider_, own);
  EXPECT_FALSE(faced->enabled);
  EXPECT_EQ(faced->movable, object->GetComponent<RigidBody2D>());

  body->Possess();
  EXPECT_TRUE(body->faced_);
  EXPECT_FALSE(own->enabled);
  EXPECT_TRUE(faced->enabled);
  EXPECT_EQ(body->collider_, faced);
  body->Release();
  EXPECT_FALSE(body->faced_);
  EXPECT_TRUE(own->enabled);
  EXPECT_EQ(body->collider_, own);

  // Update asks for input once the body has been made controllable, not before.
  body->Update();
  EXPECT_EQ(body->inputs, 0);
  body->SetControllable(true);
  body->Update();
  EXPECT_EQ(body->inputs, 1);
}

TEST_F(PlatformerTest, WithoutAFacedColliderOnlyTheFlagChanges) {
  GameObject* object = world.MakeBox("FacelessEnemy", "Enemy", {0, 0}, {2, 2});
  // This object has neither a child collider nor a body, and OnInit has to manage without them.
  FakeBody* body = object->AddComponent<FakeBody>();
  body->OnInit();
  body->Possess();
  EXPECT_TRUE(body->faced_);
  // With nothing to change to, the own collider stays on; switching it off would leave the
  // character without one.
  EXPECT_TRUE(object->collider->enabled);
  EXPECT_EQ(body->collider_, body->ownCollider_);
}

}  // namespace
