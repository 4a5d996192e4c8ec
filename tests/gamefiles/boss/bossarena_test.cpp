#include <gtest/gtest.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisioninfo.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {

GameObject* Tagged(const std::string& name, const std::string& tag) {
  // Begins at another number than the same helper in the boss tests, so the two sets of ids stay
  // apart when both run in one program.
  static uint64_t nextUID = 0x200000;
  return new GameObject(name, tag, nextUID++, true, true, 0);
}

// Counts the hits a character takes.
class HitCounter : public Character {
 public:
  int hits = 0;
  float lastDamage = 0.0f;
  // Does not call the base class, so no health, death or forwarding to the mask can change the
  // counts.
  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override {
    ++hits;
    lastDamage = amount;
  }
};

// A door that only counts its triggers, whatever the real door's timing.
class CountingVine : public VineDoor {
 public:
  static constexpr const char* TypeName = "class CountingVine";
  bool open = false;
  Component* Clone() override { return new CountingVine(*this); }
  // Flips in the same call, so a test can check the door right after the contact that should move
  // it.
  bool Trigger() override {
    open = !open;
    return true;
  }
  bool IsAtStart() override { return !open; }
};

// The colliders are read at once, so both objects need their AABBCollider before this is called.
CollisionInfo Contact(GameObject* self, GameObject* other) {
  CollisionInfo info;
  info.self = self->collider;
  info.other = other->collider;
  return info;
}

// Body and mask share one pool: an arming lets one hit through, to whichever it meets first.
TEST(BossAttackRegion, EachArmingHurtsTheBodyOrTheMaskOnce) {
  fixedDeltaTime = 1.0f / 60.0f;
  Boss boss;
  boss.currentAction_.damage = 15.0f;
  GameObject* zoneObject = new GameObject("Zone");
  zoneObject->AddComponent<AABBCollider>();
  BossAttackRegion* zone = zoneObject->AddComponent<BossAttackRegion>();
  // Linked by hand because Init is not run on the zone. The boss supplies the damage of its
  // current action, here 15.
  zone->boss_ = &boss;
  GameObject* player = Tagged("Player", "Player");
  player->AddComponent<AABBCollider>();
  HitCounter* body = player->AddComponent<HitCounter>();
  GameObject* mask = Tagged("Mask", "Mask");
  mask->AddComponent<AABBCollider>();
  HitCounter* face = mask->AddComponent<HitCounter>();
  CollisionInfo bodyHit = Contact(zoneObject, player);
  CollisionInfo maskHit = Contact(zoneObject, mask);

  // Five steps of contact with both body and mask still give one hit in total. The body comes
  // first in each step, so it uses up the arming and the mask takes none.
  zone->Arm();
  for (int step = 0; step < 5; ++step) {
    zone->OnCollide(bodyHit);
    zone->OnCollide(maskHit);
  }
  EXPECT_EQ(body->hits, 1);
  EXPECT_FLOAT_EQ(body->lastDamage, 15.0f);
  EXPECT_EQ(face->hits, 0);
  // Armed again with the mask first: now the mask takes the hit and the body's count stays at 1.
  zone->Arm();
  zone->OnCollide(maskHit);
  zone->OnCollide(bodyHit);
  EXPECT_EQ(face->hits, 1);
  EXPECT_EQ(body->hits, 1);
  for (GameObject* object : {zoneObject, player, mask}) GameObject::DeleteTree(object);
}

TEST(BossDoorTrigger, OpensOnlyWithBodyAndMaskInTheSameStep) {
  GameObject* door = new GameObject("Right Vine");
  CountingVine* vine = door->AddComponent<CountingVine>();
  GameObject* triggerObject = new GameObject("Boss Vine Trigger");
  triggerObject->AddComponent<AABBCollider>();
  BossDoorTrigger* trigger = triggerObject->AddComponent<BossDoorTrigger>();
  // The trigger becomes the door's child before Init, so that Init runs with the trigger already
  // in place under the door it opens.
  door->transform.AddChild(triggerObject);
  door->Init();
  GameObject* player = Tagged("Player", "Player");
  player->AddComponent<AABBCollider>();
  GameObject* mask = Tagged("Mask", "Mask");
  mask->AddComponent<AABBCollider>();

  CollisionInfo bodyTouch = Contact(triggerObject, player);
  CollisionInfo maskTouch = Contact(triggerObject, mask);
  trigger->OnCollide(bodyTouch);  // disabled until the fight starts
  trigger->OnCollide(maskTouch);
  EXPECT_TRUE(vine->IsAtStart());

  trigger->disabled_ = false;
  // Update marks the start of a new step and forgets the earlier opening touches. Without it, the
  // body's touch from one step could pair with the mask's from the next.
  trigger->Update();
  trigger->OnCollide(bodyTouch);
  EXPECT_TRUE(vine->IsAtStart());
  trigger->Update();  // a new step: the body's touch is forgotten
  trigger->OnCollide(maskTouch);
  EXPECT_TRUE(vine->IsAtStart());
  trigger->Update();
  trigger->OnCollide(bodyTouch);
  trigger->OnCollide(maskTouch);
  EXPECT_FALSE(vine->IsAtStart());
  // Closing follows a looser rule than opening: body and mask may touch the close area in
  // different steps. The trigger tells the areas apart by the contact's own collider, which here
  // belongs to closeArea.
  GameObject* closeArea = new GameObject("Close Trigger");
  closeArea->AddComponent<AABBCollider>();
  CollisionInfo bodyClose = Contact(closeArea, player);
  CollisionInfo maskClose = Contact(closeArea, mask);
  trigger->Update();
  trigger->OnCollide(bodyClose);
  EXPECT_FALSE(vine->IsAtStart());
  trigger->Update();
  trigger->OnCollide(maskClose);  // both have touched the close area since: it closes
  EXPECT_TRUE(vine->IsAtStart());
  GameObject::DeleteTree(closeArea);
  door->Free();
  for (GameObject* object : {door, player, mask}) GameObject::DeleteTree(object);
}

TEST(BossCore, HumVolumeByDistance) {
  BossCore core;
  core.maxSoundDist_ = 400.0f;
  core.minSoundDist_ = 0.0f;
  // The argument is the core's position minus the player's, so a negative value means the player
  // has passed the core and hears it in full.
  EXPECT_FLOAT_EQ(core.HumVolume(-50.0f), 1.0f);  // player right of the core
  EXPECT_FLOAT_EQ(core.HumVolume(400.0f), 0.0f);
  // Volume falls evenly from the minimum to the maximum distance: 1 - 100 / 400 = 0.75.
  EXPECT_FLOAT_EQ(core.HumVolume(100.0f), 0.75f);
  core.maxSoundDist_ = 0.0f;  // no division by zero
  EXPECT_FLOAT_EQ(core.HumVolume(-1.0f), 1.0f);
  EXPECT_FLOAT_EQ(core.HumVolume(1.0f), 0.0f);
}

TEST(BossCore, OnlyTheFirstContactAfterWakingStartsTheWin) {
  fixedDeltaTime = 1.0f / 60.0f;
  GameObject* coreObject = new GameObject("Core");
  coreObject->AddComponent<AABBCollider>();
  BossCore* core = coreObject->AddComponent<BossCore>();
  core->timeBeforeWin_ = 2.0f;
  coreObject->Init();
  // The core touches itself here, since its response to this contact depends on its state.
  CollisionInfo touch = Contact(coreObject, coreObject);
  core->OnCollide(touch);
  EXPECT_EQ(core->state_, CoreDormant);
  core->state_ = CoreAwake;
  core->OnCollide(touch);
  EXPECT_EQ(core->state_, CoreWinning);
  core->Update();
  // One update has moved the timer on, so a second contact that restarted the countdown would show
  // as a different value.
  const float timer = core->winTimer_;
  core->OnCollide(touch);
  EXPECT_FLOAT_EQ(core->winTimer_, timer);
  Camera::StopShake();
  GameObject::DeleteTree(coreObject);
}

TEST(BossRock, LaunchedAtItsStartFallsFivePerStepAndBreaksBackToThePool) {
  fixedDeltaTime = 1.0f / 60.0f;
  GameObject* rockObject = new GameObject("Rock");
  rockObject->AddComponent<Renderer>();
  Animator* animator = rockObject->AddComponent<Animator>();
  animator->Reset();
  animator->SetUp(2, 2, 1, 0.02f);
  RigidBody2D* body = rockObject->AddComponent<RigidBody2D>();
  body->maxSpeed = vec2{1000.0f, 1000.0f};
  rockObject->AddComponent<AABBCollider>();
  BossRock* rock = rockObject->AddComponent<BossRock>();
  rock->speed_ = 400.0f;
  rockObject->Init();
  GameObject* thrower = new GameObject("Thrower", vec2{10.0f, 20.0f});
  // The target is the very point the rock starts from, so there is no direction to normalize. The
  // velocity must come out as zero, not as the result of dividing by a zero length.
  rock->Launch(&thrower->transform, vec2{10.0f, 20.0f}, 1.0f);
  EXPECT_FLOAT_EQ(body->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
  // Each update takes 5 off the vertical speed, so two of them turn 0 into -10.
  rock->Update();
  rock->Update();
  EXPECT_FLOAT_EQ(body->velocity.y, -10.0f);
  CollisionInfo touch = Contact(rockObject, thrower);
  rock->OnCollide(touch);
  EXPECT_TRUE(rock->broken_);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
  EXPECT_EQ(animator->currentState, 1);
  // The rock stays active until its break animation has stopped; only then does the next update
  // switch it off, ready for another throw.
  animator->playing = false;
  rock->Update();
  EXPECT_FALSE(rockObject->isActive);
  GameObject::DeleteTree(rockObject);
  GameObject::DeleteTree(thrower);
  ForceManager::Clear();
}

}  // namespace
