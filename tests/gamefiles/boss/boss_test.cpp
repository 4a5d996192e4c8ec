/*
 * Drives a boss fight by hand: the fixture builds a boss, health bar, hit zone and player, then
 * tests call the boss's methods or step its object and read the resulting fields. Most tests skip
 * the intro by setting fightStarted_ themselves. A state change takes two stages, since
 * requestedStateId_ is set first and a later step enters the state, so tests step once more before
 * checking what entering or leaving does. Time advances by a fixed 1/60 second per step, and
 * animations are ended by clearing the animator's playing flag. The last test covers the arena
 * switch without the fixture.
 */
#include "gamefiles/boss/boss.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/boss/bossstateattack.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/boss/bossstatemove.h"
#include "gamefiles/boss/bossattackregion.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisioninfo.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"
#include "ui/bosshpui.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// An object filed under a tag, as the scene reader makes it.
GameObject* Tagged(const std::string& name, const std::string& tag, vec2 position = {0, 0}) {
  // Static, so ids stay unique across all the tests that use this helper rather than starting over
  // with each fixture.
  static uint64_t nextUID = 0x100000;
  GameObject* object = new GameObject(name, tag, nextUID++, true, true, 0);
  object->transform.SetPosition(position);
  return object;
}

class BossTest : public ::testing::Test {
 protected:
  // Order matters: the boss's tuning is set after Reset and before Init, and the bar, zone and
  // player exist before Init runs, because Init looks them up and fills the action queue from the
  // phase one list.
  void SetUp() override {
    fixedDeltaTime = kStep;
    bossObject = Tagged("Boss", "Boss", vec2{500.0f, 0.0f});
    bossObject->AddComponent<Renderer>();
    animator = bossObject->AddComponent<Animator>();
    animator->Reset();
    animator->SetUp(18, 18, 1, 0.02f);
    // One animation per state number, so any body animation the boss picks is defined. Only state
    // 6 gets the default style; the others do not loop, so they can come to an end.
    for (int state = 0; state < 18; ++state)
      animator->DefineState(state, state + 1, state + 1, 0.1f,
                            state == 6 ? AnimationStyleDefault : AnimationStyleNoLoop);
    bossObject->AddComponent<RigidBody2D>();
    bossObject->AddComponent<AABBCollider>();
    boss = bossObject->AddComponent<Boss>();
    boss->Reset();
    boss->maxHp_ = 100.0f;
    boss->initialWait_ = 1.0f;
    boss->guardDuration_ = 0.5f;
    boss->followDistance_ = 100.0f;
    // The arguments are type, duration, damage and interval: this swing winds up for 0.5 s, deals
    // 10 and adds no rest after it. The guard below rests 2 s, the rock throw 1 s.
    boss->phase1Attack_ = {BossActionData(BossForwardSwing, 0.5f, 10.0f, 0.0f)};
    boss->phase2Attack_ = {BossActionData(BossGuard, 1.0f, 0.0f, 2.0f),
                           BossActionData(BossThrowRock, 1.0f, 0.0f, 1.0f)};

    hpBarObject = new GameObject("Boss HP Bar");
    hpBar = hpBarObject->AddComponent<BossHPUI>();
    zoneObject = Tagged("Zone", "Forward Swing Hit Zone");
    zone = zoneObject->AddComponent<BossAttackRegion>();
    playerObject = new GameObject("Player", vec2{0.0f, 0.0f});
    bossObject->Init();
  }
  // Free runs while the bar, zone and player still exist. Forces and camera shake are global, so
  // they are cleared or they would reach the next test.
  void TearDown() override {
    bossObject->Free();
    for (GameObject* object : {bossObject, hpBarObject, zoneObject, playerObject})
      GameObject::DeleteTree(object);
    ForceManager::Clear();
    Camera::StopShake();
  }
  // Only the boss object is updated. The bar, zone and player stay as the test left them, and no
  // collision is raised unless a test calls OnCollide.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) bossObject->Update();
  }
  BossStateAttack* Attack() { return boss->attackState_; }

  GameObject* bossObject = nullptr;
  GameObject* hpBarObject = nullptr;
  GameObject* zoneObject = nullptr;
  GameObject* playerObject = nullptr;
  Animator* animator = nullptr;
  Boss* boss = nullptr;
  BossHPUI* hpBar = nullptr;
  BossAttackRegion* zone = nullptr;
};

TEST_F(BossTest, ActionAndBossTextRoundTrip) {
  boss->armDamage_ = 12.5f;
  boss->timeReqBeforeGuard_ = 7;
  const std::string text = boss->Serialize();
  // rfind with position 0 matches only at the start. After the class name come one phase one
  // action (type 0, 0.5, 10, 0), then the phase two count of 2 and its first type, 1.
  EXPECT_EQ(text.rfind("class Boss\n1\n0\n0.500000\n10.000000\n0.000000\n2\n1\n", 0), 0u);
  Boss copy;
  // Deserialize expects the text without the class line, so everything up to the first line break
  // is cut off.
  std::istringstream in(text.substr(text.find('\n') + 1));
  EXPECT_TRUE(copy.Deserialize(in));
  ASSERT_EQ(copy.phase2Attack_.size(), 2u);
  EXPECT_EQ(copy.phase2Attack_[1].type, static_cast<uint32_t>(BossThrowRock));
  EXPECT_FLOAT_EQ(copy.phase2Attack_[0].interval, 2.0f);
  EXPECT_FLOAT_EQ(copy.armDamage_, 12.5f);
  EXPECT_EQ(copy.timeReqBeforeGuard_, 7);
  EXPECT_FLOAT_EQ(copy.maxHp_, 100.0f);
}

TEST_F(BossTest, BadCountAndUnknownTypeAreCaught) {
  // A negative count must fail before the list is touched: the one action from SetUp is still
  // there afterwards.
  std::istringstream bad("-3\n");
  EXPECT_FALSE(boss->Deserialize(bad));
  EXPECT_EQ(boss->phase1Attack_.size(), 1u);
  // One phase one action of type 9, which no action has, then an empty phase two list. The action
  // is kept but its type falls back to the forward swing.
  std::istringstream odd("1\n9\n1.0\n2.0\n3.0\n0\n");
  boss->Deserialize(odd);
  ASSERT_EQ(boss->phase1Attack_.size(), 1u);
  EXPECT_EQ(boss->phase1Attack_[0].type, static_cast<uint32_t>(BossForwardSwing));
}

TEST_F(BossTest, InitWiresTheFightAndWaitsForTheTrigger) {
  EXPECT_EQ(boss->requestedStateId_, BossStateMoveId);
  EXPECT_EQ(boss->currentPhaseList_, &boss->phase1Attack_);
  EXPECT_EQ(boss->actionQueue_.size(), 1u);
  EXPECT_EQ(boss->hpBar_, hpBar);
  EXPECT_EQ(Attack()->hitZone_, zone);
  // The boss stands at x 500 and the player at 0, so it starts out facing left.
  EXPECT_FLOAT_EQ(boss->facing_, -1.0f);
  Step(10);
  // Init already requested the move state, yet ten steps do not enter it, because the states wait
  // for the fight to be triggered.
  EXPECT_EQ(boss->activeStateId_, BossStateNone);  // idle until triggered
}

TEST_F(BossTest, TriggerStartsTheIntroRoarOnce) {
  EXPECT_TRUE(boss->Trigger());
  EXPECT_TRUE(boss->scriptedActionRunning_);
  EXPECT_EQ(boss->requestedStateId_, BossStateAttackId);
  EXPECT_EQ(Attack()->actionType_, static_cast<uint32_t>(BossIntroRoar));
  EXPECT_FALSE(boss->Trigger());
  Step();
  EXPECT_EQ(boss->activeStateId_, BossStateAttackId);
  EXPECT_EQ(boss->bodyAnimation_, 5);
  EXPECT_LT(bossObject->transform.globalScale.x, 0.0f);  // faces left
}

TEST_F(BossTest, RoarEndsAfterItsDurationEvenWhileTheAnimationPlays) {
  // Entering the roar and striking are separate steps. The strike comes only once the wind-up
  // animation has stopped, which the test fakes by clearing the playing flag.
  boss->Trigger();
  Step();                      // enter: wind-up
  animator->playing = false;   // wind-up animation done
  Step();                      // strike
  EXPECT_EQ(Attack()->step_, 2);
  int steps = 0;
  // The strike animation is left playing on purpose: the roar must end by its own 3 s timer, about
  // 180 steps. The cap of 400 keeps a stuck roar from hanging the test.
  while (Attack()->step_ == 2 && steps < 400) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 3.0f, 2.0f * kStep);
  EXPECT_FALSE(boss->scriptedActionRunning_);  // the intro's recovery switched the phase
  animator->playing = false;
  Step();
  EXPECT_EQ(boss->requestedStateId_, BossStateMoveId);
}

TEST_F(BossTest, HitsWhileGuardingAreIgnored) {
  boss->requestedStateId_ = BossStateGuardId;
  boss->TakeDamage(30.0f, nullptr, false);
  EXPECT_FLOAT_EQ(boss->damageTaken_, 0.0f);
  EXPECT_FLOAT_EQ(hpBar->fullPercentRight_, 1.0f);
}

// Before the challenge stone and after the fall, hits do nothing (no bar, no phase change).
TEST_F(BossTest, HitsOutsideTheFightAreIgnored) {
  boss->TakeDamage(60.0f, nullptr, false);
  EXPECT_FLOAT_EQ(boss->damageTaken_, 0.0f);
  EXPECT_FLOAT_EQ(hpBar->fullPercentRight_, 1.0f);
  EXPECT_FALSE(boss->scriptedActionRunning_);
  // Set by hand in place of Trigger, so no intro roar is under way when the hit lands.
  boss->fightStarted_ = true;
  boss->TakeDamage(100.0f, nullptr, false);
  ASSERT_TRUE(boss->isDead_);
  boss->TakeDamage(30.0f, nullptr, false);
  EXPECT_FLOAT_EQ(boss->damageTaken_, 100.0f);
}

TEST_F(BossTest, HalfHealthStartsThePhaseChangeOnce) {
  boss->fightStarted_ = true;
  // 49 of 100 leaves 51, just above half, so no roar starts. The bar's solid part drops to 0.51 at
  // once while the animated part still stands at 1 and follows later.
  boss->TakeDamage(49.0f, nullptr, false);
  EXPECT_FALSE(boss->scriptedActionRunning_);
  EXPECT_FLOAT_EQ(hpBar->fullPercentRight_, 0.51f);
  EXPECT_FLOAT_EQ(hpBar->rightAnimating_, 1.0f);
  // The total is now exactly 50: reaching half is enough, it need not drop below.
  boss->TakeDamage(1.0f, nullptr, false);
  EXPECT_TRUE(boss->scriptedActionRunning_);
  EXPECT_EQ(Attack()->actionType_, static_cast<uint32_t>(BossPhaseChangeRoar));
  // Puts a different action in place of the phase change roar. If the next hit (55 in total)
  // started the change again, the type would switch back and show it.
  Attack()->SetAction(BossRoar, BossActionData(BossRoar, 1.0f, 0.0f, 0.0f));
  boss->TakeDamage(5.0f, nullptr, false);
  EXPECT_EQ(Attack()->actionType_, static_cast<uint32_t>(BossRoar));  // not started again
}

TEST_F(BossTest, KillingHitDiesOnce) {
  boss->fightStarted_ = true;
  boss->currentPhaseList_ = &boss->phase2Attack_;
  // Damage equal to the full 100 hit points kills; nothing beyond them is needed.
  boss->TakeDamage(100.0f, nullptr, false);
  EXPECT_TRUE(boss->isDead_);
  EXPECT_EQ(boss->requestedStateId_, BossStateDead);
  EXPECT_EQ(boss->state_, 6);
  EXPECT_EQ(boss->bodyAnimation_, 2);
  EXPECT_FALSE(bossObject->collider->enabled);
  EXPECT_TRUE(boss->hpBarFading_);
  EXPECT_NE(boss->hpBarFadeDirection_, 1.0f);
}

TEST_F(BossTest, QueuedActionsRepeatWithTheirIntervals) {
  boss->fightStarted_ = true;
  boss->currentPhaseList_ = &boss->phase2Attack_;
  // Init filled the queue from phase one, so it is emptied and refilled from the phase two list
  // selected above.
  boss->actionQueue_.clear();
  boss->RefillActionQueue();
  // Half a step is left, so the next step uses up the timer and takes the first action, the guard.
  boss->actionTimer_ = kStep / 2.0f;
  Step();
  EXPECT_EQ(boss->requestedStateId_, BossStateGuardId);
  EXPECT_TRUE(boss->doingAction_);
  // The timer now holds the guard's own interval of 2 s, not the 1 s of the rock throw that
  // follows it.
  EXPECT_FLOAT_EQ(boss->actionTimer_, 2.0f);
  EXPECT_EQ(boss->actionQueue_.size(), 1u);
  // Stands in for the guard ending: the boss is back in the move state with its rest timer run
  // out, so the next step takes the rock throw.
  boss->requestedStateId_ = BossStateMoveId;
  boss->actionTimerRunning_ = true;
  boss->actionTimer_ = 0.0f;
  Step();
  EXPECT_EQ(boss->requestedStateId_, BossStateAttackId);
  EXPECT_EQ(boss->actionQueue_.size(), 2u);  // emptied and refilled
}

TEST_F(BossTest, EmptyPhaseListTakesNoAction) {
  boss->fightStarted_ = true;
  // With both the list and the queue empty, a refill adds nothing. The expired timer must then
  // stop rather than take from an empty queue.
  boss->phase1Attack_.clear();
  boss->actionQueue_.clear();
  boss->actionTimer_ = 0.0f;
  Step(3);
  EXPECT_FALSE(boss->actionTimerRunning_);
  EXPECT_EQ(boss->requestedStateId_, BossStateMoveId);
}

TEST_F(BossTest, ResetInPhaseTwoRestoresExactlyHalfHealth) {
  boss->fightStarted_ = true;
  boss->currentPhaseList_ = &boss->phase2Attack_;
  // 20 of 100 hit points are left. A reset in phase two gives back exactly half, so 80 damage
  // becomes 50 and the player does not have to repeat phase one.
  boss->damageTaken_ = 80.0f;
  bossObject->transform.SetPosition(900.0f, 0.0f);
  Boss::ResetFight(boss);
  EXPECT_FLOAT_EQ(boss->HitPoints(), 50.0f);
  EXPECT_FLOAT_EQ(hpBar->fullPercentRight_, 0.5f);
  EXPECT_FLOAT_EQ(hpBar->partialPercentRight_, 0.5f);
  // The boss returns from x 900 to 500, where it stood when Init ran.
  EXPECT_FLOAT_EQ(bossObject->transform.globalPosition.x, 500.0f);
  EXPECT_EQ(Attack()->actionType_, static_cast<uint32_t>(BossRestartRoar));
  EXPECT_TRUE(boss->scriptedActionRunning_);
}

TEST_F(BossTest, ForwardSwingWindsUpForItsDurationThenArmsTheZone) {
  boss->fightStarted_ = true;
  boss->scriptedActionRunning_ = false;
  boss->currentAction_ = boss->phase1Attack_[0];
  Attack()->SetAction(BossForwardSwing, boss->currentAction_);
  boss->requestedStateId_ = BossStateAttackId;
  // This step enters the state and starts the wind-up, so the loop below counts only the wind-up:
  // 0.5 s is about 30 steps, with a step and a half of tolerance for rounding.
  Step();
  EXPECT_EQ(boss->bodyAnimation_, 12);
  int steps = 0;
  while (Attack()->step_ == 1 && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 0.5f, 1.5f * kStep);
  EXPECT_TRUE(zone->armedForPlayer_);
  EXPECT_TRUE(zone->armedForMask_);
  EXPECT_EQ(boss->bodyAnimation_, 3);
  // Leaving the attack early must disarm the zone, or it could still hurt the player while the
  // boss walks.
  boss->requestedStateId_ = BossStateMoveId;  // cut short: Exit disarms
  Step();
  EXPECT_FALSE(zone->armedForPlayer_);
}

TEST_F(BossTest, MoveStopsOnlyInsideTheFollowDistanceAndRespectsWalls) {
  // A separate state object on the same boss, called directly so that no action timer or state
  // change interferes.
  BossStateMove move(bossObject);
  move.Initialize();
  move.Enter();
  // The boss walks toward where the body stands (no vine here: the body counts as in the arena).
  const auto bodyAt = [&](float bossMinusBody) {
    playerObject->transform.SetPosition({bossObject->transform.globalPosition.x - bossMinusBody, 0.0f});
    boss->toPlayer_ = vec2{bossMinusBody, 0.0f};
  };
  bodyAt(100.0f);  // exactly the follow distance: walk
  move.Update();
  // direction_ is 1 although the body stands to the left, where facing_ is -1, so the two signs
  // must not be read alike.
  EXPECT_EQ(move.direction_, 1);
  bodyAt(99.0f);
  move.Update();
  EXPECT_EQ(move.direction_, 0);
  // The body is now 300 to the right, far enough to walk, but the tile contact blocks that side.
  // facing_ is first set to left so that the turn shows.
  bodyAt(-300.0f);
  boss->tileContacts_ = 4;
  boss->facing_ = -1.0f;
  move.Update();
  EXPECT_EQ(move.direction_, 0);
  EXPECT_FLOAT_EQ(boss->facing_, 1.0f);  // still turns toward the player
}

}  // namespace

namespace {

TEST_F(BossTest, ArmHittingTheBossStaggersItAndHurtsIt) {
  boss->fightStarted_ = true;
  boss->armDamage_ = 20.0f;
  boss->staggerDuration_ = 1.0f;
  // The controlled state keeps a stagger time of its own, which its timer starts from, so it is
  // set along with the boss's value.
  boss->controlledState_->staggerTime_ = 1.0f;
  boss->requestedStateId_ = BossStateControlledId;
  GameObject* hitZone = new GameObject("Boss Hit Zone");
  hitZone->AddComponent<AABBCollider>();
  CollisionInfo info;
  info.self = bossObject->collider;
  info.other = hitZone->collider;
  boss->OnCollide(info);
  EXPECT_EQ(boss->controlledState_->step_, 2);
  EXPECT_FLOAT_EQ(boss->controlledState_->timer_, 1.0f);
  EXPECT_EQ(boss->bodyAnimation_, 10);
  EXPECT_FLOAT_EQ(boss->damageTaken_, 20.0f);
  // The same contact with a collider that is not the hit zone must leave the damage at 20.
  info.other = bossObject->collider;  // anything else: nothing
  boss->OnCollide(info);
  EXPECT_FLOAT_EQ(boss->damageTaken_, 20.0f);
  GameObject::DeleteTree(hitZone);
}

TEST_F(BossTest, GuardEndsAfterItsDurationAndTheEndAnimation) {
  boss->fightStarted_ = true;
  boss->requestedStateId_ = BossStateGuardId;
  Step();
  EXPECT_EQ(boss->bodyAnimation_, 7);
  EXPECT_FALSE(boss->actionTimerRunning_);
  // Starts at 1 because the step that entered the guard already counts toward its 0.5 s.
  int steps = 1;
  while (boss->bodyAnimation_ != 11 && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 0.5f, 1.5f * kStep);
  animator->playing = false;
  // The end animation has finished, so this update only requests the move state. The step after it
  // leaves the guard, and that exit turns the rest timer back on.
  boss->Update();
  EXPECT_EQ(boss->requestedStateId_, BossStateMoveId);
  Step();
  EXPECT_TRUE(boss->actionTimerRunning_);  // the guard's exit restarts the rest timer
}

}  // namespace

#include "gamefiles/levelobjects/shootswitch.h"

namespace {

// A switch target that reports where it stands and flips on each trigger.
class FakeTarget : public TriggerableInterface {
 public:
  explicit FakeTarget(bool atStart) : atStart(atStart) {}
  // Flips at once, so a second pass over the targets sees the new position, and counts calls so
  // that a double trigger shows.
  bool Trigger() override {
    atStart = !atStart;
    ++triggers;
    return true;
  }
  bool IsAtStart() override { return atStart; }
  bool atStart;
  int triggers = 0;
};

TEST(BossArenaSwitch, RoarReturnsMovedTargetsAndResetTriggersTheOthers) {
  GameObject* switchObject = new GameObject("Arena Switch");
  ShootSwitch* arenaSwitch = switchObject->AddComponent<ShootSwitch>();
  FakeTarget moved(false);
  FakeTarget resting(true);
  arenaSwitch->triggerables_ = {&moved, &resting};
  // Only targets away from their start are triggered: moved goes back, resting is left alone. Both
  // then stand at their start, so the reset below triggers each of them once.
  TriggerArenaSwitchTargets(arenaSwitch, false);  // the roar
  EXPECT_EQ(moved.triggers, 1);
  EXPECT_EQ(resting.triggers, 0);
  TriggerArenaSwitchTargets(arenaSwitch, true);  // the fight reset
  EXPECT_EQ(moved.triggers, 2);
  EXPECT_EQ(resting.triggers, 1);
  // The targets live on this function's stack, so the switch must drop its pointers to them before
  // it is deleted.
  arenaSwitch->triggerables_.clear();
  GameObject::DeleteTree(switchObject);
}

}  // namespace
