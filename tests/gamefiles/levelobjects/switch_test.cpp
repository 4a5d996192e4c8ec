#include "gamefiles/levelobjects/switch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gamefiles/characters/triggeredarea.h"
#include "support/levelobjectworld.h"
#include "gamefiles/levelobjects/playercollideswitch.h"
#include "gamefiles/levelobjects/poisonswitch.h"
#include "components/animator.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/timedswitch.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "gamefiles/levelobjects/weightswitch.h"
#include "components/renderer.h"
#include "system/debugconsole.h"
#include "physics/rigidbody2d.h"
#include "system/errorlog.h"

namespace {

// A target that counts triggers and refuses while "busy".
class CountingTarget : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class CountingTarget";
  int triggers = 0;
  bool busy = false;
  float duration = 0.0f;
  Component* Clone() override { return new CountingTarget(*this); }
  // A refusal returns false before the count goes up, so triggers holds accepted triggers only.
  bool Trigger() override {
    if (busy) return false;
    ++triggers;
    return true;
  }
  // An even count means as many trips back as out, like a door that reverses each time it is
  // triggered.
  bool IsAtStart() override { return triggers % 2 == 0; }
  float GetDuration() override { return duration; }
};

// Gives the object a box collider and a switch of the wanted kind. The names must be set before
// InitAll, since that is when they are looked up; the object holds the component, and the returned
// pointer is only for access.
template <class Kind>
Kind* AddSwitch(LevelObjectWorld& world, GameObject* object, std::vector<std::string> names) {
  world.Box(object);
  Kind* kind = object->AddComponent<Kind>();
  kind->targetNames_ = names;
  return kind;
}

TEST(SwitchGroups, SwitchesNamingOneTargetShareAGroupAndTheFirstTargetPicksTheNotifiedGroup) {
  LevelObjectWorld world;
  CountingTarget* platform = world.Make("Platform")->AddComponent<CountingTarget>();
  CountingTarget* door = world.Make("Door")->AddComponent<CountingTarget>();
  GameObject* hitter = world.Make("Bullet");
  world.Box(hitter);
  // The order in which switches are added fixes the group numbers expected below: A opens group 0
  // for the platform, B joins it, and C opens group 1 for the door.
  auto* a = AddSwitch<ShootSwitch>(world, world.Make("A"), {"Platform"});
  auto* b = AddSwitch<ShootSwitch>(world, world.Make("B"), {"Platform"});
  auto* c = AddSwitch<ShootSwitch>(world, world.Make("C"), {"Door", "Platform"});
  world.InitAll();

  ASSERT_EQ(Switch::targetGroups.size(), 2u);
  EXPECT_EQ(a->groupIndexes_, std::vector<uint64_t>({0}));
  EXPECT_EQ(b->groupIndexes_, std::vector<uint64_t>({0}));
  // Group indexes run parallel to the target names, so C, which names the door first, lists 1
  // before 0. It still counts as the third member of group 0.
  EXPECT_EQ(c->groupIndexes_, std::vector<uint64_t>({1, 0}));
  EXPECT_EQ(Switch::targetGroups[0].size(), 3u);

  // Hitting A fires the platform once and toggles the look of every switch of its group.
  LevelObjectWorld::Touch(a->owner, hitter);
  EXPECT_EQ(platform->triggers, 1);
  EXPECT_TRUE(a->activated_);
  EXPECT_TRUE(b->activated_);
  EXPECT_TRUE(c->activated_);  // C is a member of the platform's group

  // C fires both its targets but notifies only the group of its first one (the door's).
  LevelObjectWorld::Touch(c->owner, hitter);
  EXPECT_EQ(door->triggers, 1);
  // The platform is triggered a second time, yet A keeps its look, because group 0 is not
  // notified. C is the sole member of group 1, so its look flips from true back to false.
  EXPECT_EQ(platform->triggers, 2);
  EXPECT_TRUE(a->activated_);
  EXPECT_FALSE(c->activated_);

  // A busy target refuses: nothing toggles.
  platform->busy = true;
  LevelObjectWorld::Touch(b->owner, hitter);
  EXPECT_EQ(platform->triggers, 2);
  // Still true from the first hit on A, as the refused trigger changes nothing.
  EXPECT_TRUE(b->activated_);
}

// The mask's pulse flies on through what it hits: touching the switch for several steps it is one
// hit (a log door, which reverses on every trigger, would open or not by the count of steps).
TEST(ShootSwitch, AShotPassingThroughForSeveralStepsFiresOnce) {
  LevelObjectWorld world;
  CountingTarget* door = world.Make("Door")->AddComponent<CountingTarget>();
  GameObject* pulse = world.Make("Pulse");
  world.Box(pulse);
  GameObject* other = world.Make("Other Pulse");
  world.Box(other);
  auto* shootSwitch = AddSwitch<ShootSwitch>(world, world.Make("Switch"), {"Door"});
  world.InitAll();
  // Update marks the start of a step and the two touches fall inside it. Six touches over three
  // steps add up to one trigger, because there is no step between them without the pulse.
  for (int step = 0; step < 3; ++step) {
    shootSwitch->Update();
    LevelObjectWorld::Touch(shootSwitch->owner, pulse);
    LevelObjectWorld::Touch(shootSwitch->owner, pulse);
  }
  EXPECT_EQ(door->triggers, 1);
  // Another shot in the same step is a hit of its own.
  LevelObjectWorld::Touch(shootSwitch->owner, other);
  EXPECT_EQ(door->triggers, 2);
  // Once the pulse has left (a step without touching), its next touch hits again.
  shootSwitch->Update();
  shootSwitch->Update();
  LevelObjectWorld::Touch(shootSwitch->owner, pulse);
  EXPECT_EQ(door->triggers, 3);
}

TEST(SwitchGroups, MissingTargetsAreReportedAndShareNoGroup) {
  LevelObjectWorld world;
  debugConsoleLog.clear();
  world.Make("Plain");  // an object without a TriggerableInterface
  auto* a = AddSwitch<ShootSwitch>(world, world.Make("A"), {"Nowhere"});
  auto* b = AddSwitch<ShootSwitch>(world, world.Make("B"), {"Plain"});
  world.InitAll();
  // A target that cannot be resolved keeps its place as a null entry, so code that walks the
  // targets has to allow for null.
  EXPECT_EQ(a->triggerables_[0], nullptr);
  EXPECT_EQ(a->targetObjects_[0], nullptr);
  // Two unresolved targets are both null, but they must not be taken for the same target, or
  // unrelated switches would toggle each other.
  EXPECT_NE(a->groupIndexes_[0], b->groupIndexes_[0]);
  ASSERT_FALSE(debugConsoleLog.empty());
  EXPECT_NE(debugConsoleLog.back().find("Nowhere"), std::string::npos);
  // Hitting a switch without targets does nothing at all.
  GameObject* hitter = world.Make("Bullet");
  world.Box(hitter);
  LevelObjectWorld::Touch(a->owner, hitter);
  EXPECT_FALSE(a->activated_);
}

// Both switches name the same area, which shows that the limit of one handover belongs to the
// switch and not to the area.
TEST(SwitchCamera, EachSwitchHandsItsAreaOverOncePerLoad) {
  LevelObjectWorld world;
  world.Make("Platform")->AddComponent<CountingTarget>();
  TriggeredArea* area = world.Make("Cam")->AddComponent<TriggeredArea>();
  area->duration = 2.0f;
  GameObject* player = world.Make("Player");
  world.Box(player);
  auto* first = AddSwitch<PlayerCollideSwitch>(world, world.Make("First"), {"Platform"});
  auto* second = AddSwitch<ShootSwitch>(world, world.Make("Second"), {"Platform"});
  // The two switches are of different kinds, so they are set up through pointers to their common
  // base.
  for (Switch* s : std::vector<Switch*>{first, second}) {
    s->triggersCamera_ = true;
    s->cameraName_ = "Cam";
  }
  world.InitAll();

  LevelObjectWorld::Touch(first->owner, player);
  EXPECT_EQ(activeTriggeredArea, area);
  // Handing the area over also starts its clock from its duration of 2 s.
  EXPECT_FLOAT_EQ(area->timeLeft_, 2.0f);
  // Cleared by hand so that a second handover by the same switch would show up as a pointer that
  // is no longer null.
  activeTriggeredArea = nullptr;
  LevelObjectWorld::Touch(first->owner, player);
  EXPECT_EQ(activeTriggeredArea, nullptr);

  LevelObjectWorld::Touch(second->owner, player);
  EXPECT_EQ(activeTriggeredArea, area);
  activeTriggeredArea = nullptr;
  LevelObjectWorld::Touch(second->owner, player);
  EXPECT_EQ(activeTriggeredArea, nullptr);
}

TEST(SwitchCameraDeathTest, ACameraObjectWithoutTriggeredAreaEndsTheProgram) {
  // The statement runs in a child process, so the exit it expects does not end the test program
  // itself. The switch has no targets, which leaves the camera object as the one thing that can
  // stop it.
  EXPECT_EXIT(
      {
        LevelObjectWorld world;
        world.Make("Cam");
        auto* s = AddSwitch<ShootSwitch>(world, world.Make("S"), {});
        s->triggersCamera_ = true;
        s->cameraName_ = "Cam";
        world.InitAll();
      },
      testing::ExitedWithCode(kCriticalErrorExitCode), "");
}

TEST(PlayerCollideSwitch, FiresEveryTargetOnceAndIgnoresContactsOfItsChildren) {
  LevelObjectWorld world;
  CountingTarget* one = world.Make("One")->AddComponent<CountingTarget>();
  CountingTarget* two = world.Make("Two")->AddComponent<CountingTarget>();
  GameObject* object = world.Make("Switch");
  auto* s = AddSwitch<PlayerCollideSwitch>(world, object, {"One", "Two"});
  GameObject* child = world.MakeChild(object, "Child");
  world.Box(child);
  GameObject* player = world.Make("Player");
  world.Box(player);
  world.InitAll();

  // Built by hand because self has to be the child's collider, while the switch's own handler
  // receives the contact.
  CollisionInfo fromChild;
  fromChild.self = child->collider;
  fromChild.other = player->collider;
  s->OnCollide(fromChild);
  // The ignored contact must not use up the single firing either; the touches below still get
  // through.
  EXPECT_EQ(one->triggers, 0);

  LevelObjectWorld::Touch(object, player);
  LevelObjectWorld::Touch(object, player);
  // Two touches give one trigger for each target, so the switch is spent after its first use.
  EXPECT_EQ(one->triggers, 1);
  EXPECT_EQ(two->triggers, 1);
}

// At 0.125 s a step, the 1 s opening lasts eight steps. The shoot switch shares the door, which
// makes it a witness for both group notifications, the one on opening and the one on closing.
TEST(TimedSwitch, OpensForItsDurationThenTriggersBackAndRestoresTheGroupLook) {
  LevelObjectWorld world(0.125f);
  CountingTarget* door = world.Make("Door")->AddComponent<CountingTarget>();
  GameObject* hitter = world.Make("Bullet");
  world.Box(hitter);
  auto* timed = AddSwitch<TimedSwitch>(world, world.Make("Timed"), {"Door"});
  timed->durationOpen_ = 1.0f;
  auto* shoot = AddSwitch<ShootSwitch>(world, world.Make("Shoot"), {"Door"});
  world.InitAll();

  LevelObjectWorld::Touch(timed->owner, hitter);
  EXPECT_EQ(door->triggers, 1);
  EXPECT_TRUE(timed->activated_);  // through its own group notification
  EXPECT_TRUE(shoot->activated_);
  world.Step(4);
  // A hit while open restarts the timer without triggering again.
  LevelObjectWorld::Touch(timed->owner, hitter);
  EXPECT_EQ(door->triggers, 1);
  EXPECT_FLOAT_EQ(timed->openTimer_, 0.0f);
  // Seven steps after the restart make 0.875 s. Without the restart the door would have closed in
  // the fourth of them, at 1 s from the first hit.
  world.Step(7);
  EXPECT_EQ(door->triggers, 1);
  world.Step(1);  // the eighth step after the restart reaches 1 s
  EXPECT_EQ(door->triggers, 2);
  EXPECT_FALSE(timed->activated_);
  EXPECT_FALSE(shoot->activated_);  // the non-timed switch of the group was told
  // Once closed, the timer must stay idle, or the door would be triggered again and again.
  world.Step(10);
  EXPECT_EQ(door->triggers, 2);
}

TEST(TimedSwitch, ZeroDurationClosesOnTheFirstUpdateAfterAHit) {
  LevelObjectWorld world;
  CountingTarget* door = world.Make("Door")->AddComponent<CountingTarget>();
  GameObject* hitter = world.Make("Bullet");
  world.Box(hitter);
  auto* timed = AddSwitch<TimedSwitch>(world, world.Make("Timed"), {"Door"});
  world.InitAll();
  // With a duration of zero the timer has reached its limit from the start, so these idle steps
  // show that it counts only after a hit.
  world.Step(3);
  EXPECT_EQ(door->triggers, 0);
  LevelObjectWorld::Touch(timed->owner, hitter);
  world.Step(1);
  // Two triggers: one from the hit that opens and one from the update that closes.
  EXPECT_EQ(door->triggers, 2);
}

TEST(WeightSwitch, HeavyEnoughBodiesOnTheTopPressAndReleaseOnce) {
  LevelObjectWorld world;
  CountingTarget* door = world.Make("Door")->AddComponent<CountingTarget>();
  auto* weight = AddSwitch<WeightSwitch>(world, world.Make("Plate"), {"Door"});
  // The limit is inclusive: the crate of exactly 5.0 presses the plate and the feather of 4.9 does
  // not.
  weight->weightToTrigger_ = 5.0f;
  GameObject* heavy = world.Make("Crate");
  world.Box(heavy);
  heavy->AddComponent<RigidBody2D>()->mass = 5.0f;
  GameObject* light = world.Make("Feather");
  world.Box(light);
  light->AddComponent<RigidBody2D>()->mass = 4.9f;
  // A collider child of a heavy body counts through its parent.
  GameObject* foot = world.MakeChild(heavy, "Foot");
  world.Box(foot);
  world.InitAll();

  // One contact that must not press the plate. When overlap is set, the contact is made with Touch
  // and the edge is not used.
  struct Case {
    GameObject* other;
    CollisionEdge edge;
    bool overlap;
  };
  // Each case fails for one reason: too light, from the side, from below, or overlapping instead
  // of resting on an edge.
  for (const Case& c : {Case{light, CollisionEdgeTop, false}, Case{heavy, CollisionEdgeLeft, false},
                        Case{heavy, CollisionEdgeBottom, false}, Case{heavy, CollisionEdgeTop, true}}) {
    if (c.overlap) {
      LevelObjectWorld::Touch(weight->owner, c.other);
    } else {
      LevelObjectWorld::TouchEdge(weight->owner, c.other, c.edge);
    }
    // Stepping after each contact gives the switch the chance to act on it, so a wrong press would
    // be counted below.
    world.Step(1);
  }
  EXPECT_EQ(door->triggers, 0);

  for (int step = 0; step < 20; ++step) {
    // Even steps use the foot and odd steps the crate. Swapping colliders must look like one
    // unbroken press, so twenty steps give a single trigger.
    LevelObjectWorld::TouchEdge(weight->owner, step % 2 ? heavy : foot, CollisionEdgeTop);
    world.Step(1);
  }
  EXPECT_EQ(door->triggers, 1);
  // Three steps without contact release the plate, and the release is a trigger of its own: 1 + 1
  // = 2.
  world.Step(3);
  EXPECT_EQ(door->triggers, 2);
}

TEST(SwitchText, KindsEmbedTheSwitchBlockAndReadItOnlyAfterItsTypeLine) {
  ShootSwitch written;
  written.activated_ = true;
  written.targetNames_ = {"Left Door", "Right Door"};
  written.triggersCamera_ = true;
  written.cameraName_ = "Cam";
  const std::string text = written.Serialize();
  // The kind's own line comes first, then the whole base block: its type line, the number of
  // names, one name per line, the camera flag and the camera name. Names take a full line, so they
  // may hold spaces.
  EXPECT_EQ(text, "class ShootSwitch\n1\nclass Switch\n2\nLeft Door\nRight Door\n1\nCam\n");

  // Deserialize starts after the type line, so that line is cut off before reading.
  std::istringstream in(text.substr(std::string("class ShootSwitch\n").size()));
  ShootSwitch read;
  // Set beforehand to show that reading clears this state, which is not part of the text.
  read.stepFlag_ = true;
  read.Deserialize(in);
  EXPECT_TRUE(read.activated_);
  EXPECT_EQ(read.targetNames_, written.targetNames_);
  EXPECT_EQ(read.cameraName_, "Cam");
  EXPECT_FALSE(read.stepFlag_);

  // The embedded type line is not the base class's, so the values after it must not be taken over
  // and the old names stay.
  std::istringstream other("0\nclass Something\n1\nX\n0\nNone\n");
  TimedSwitch timed;
  timed.targetNames_ = {"Kept"};
  timed.Deserialize(other);
  EXPECT_EQ(timed.targetNames_, std::vector<std::string>{"Kept"});
}

TEST(LinkGlower, RisesOnlyWhileTouchedAndIgnoresTouchesDuringATimedFade) {
  LevelObjectWorld world(0.1f);
  world.Make("Platform")->AddComponent<CountingTarget>();
  // The platform was the last root made, so it is at the back; this must be read before the next
  // object is added.
  GameObject* platform = world.roots.back();
  GameObject* switchObject = world.Make("Switch");
  auto* s = AddSwitch<ShootSwitch>(world, switchObject, {"Platform"});
  GameObject* link = world.MakeChild(switchObject, "Link");
  link->AddComponent<Renderer>()->colour_.w = 0.8f;
  auto* glower = link->AddComponent<SwitchToPlatformLinkGlower>();
  GameObject* farLink = world.MakeChild(platform, "FarLink");
  farLink->AddComponent<Renderer>();
  auto* farGlower = farLink->AddComponent<SwitchToPlatformLinkGlower>();
  world.InitAll();
  // InitAll finds the glower among the switch's children and links it to the one under the
  // switch's target.
  ASSERT_EQ(s->glower_, glower);
  ASSERT_EQ(glower->links_.size(), 1u);
  EXPECT_EQ(glower->links_[0], farGlower);
  // The link starts invisible; its alpha of 0.8 is kept as the upper limit.
  EXPECT_FLOAT_EQ(link->renderer->colour_.w, 0.0f);

  CollisionInfo touch;
  glower->OnCollide(touch);
  world.Step(1);
  // One touched step of 0.1 s raises alpha by 0.2, and the linked glower follows. The next step
  // without a touch takes the same 0.2 off again.
  EXPECT_FLOAT_EQ(glower->alpha_, 0.2f);
  EXPECT_FLOAT_EQ(farGlower->alpha_, 0.2f);
  world.Step(1);
  EXPECT_FLOAT_EQ(glower->alpha_, 0.0f);
  // Ten touched steps would add up to 2.0 without a limit.
  for (int i = 0; i < 10; ++i) {
    glower->OnCollide(touch);
    world.Step(1);
  }
  EXPECT_FLOAT_EQ(glower->alpha_, 0.8f);  // capped at the renderer's alpha at level start

  glower->StartTimedFade(0.0f);  // 0.5 s of fading, deaf to touches
  // A timed fade is passed on to the linked glowers, so both ends go dark together.
  EXPECT_EQ(farGlower->mode_, SwitchToPlatformLinkGlower::Timed);
  // Four steps at 0.2 take alpha from 0.8 to 0 although each is touched. The mode outlasts the
  // fade by a step, since 0.5 s is five steps.
  for (int i = 0; i < 4; ++i) {
    glower->OnCollide(touch);
    world.Step(1);
  }
  EXPECT_NEAR(glower->alpha_, 0.0f, 1e-6f);
  EXPECT_EQ(glower->mode_, SwitchToPlatformLinkGlower::Timed);
  world.Step(1);
  EXPECT_EQ(glower->mode_, SwitchToPlatformLinkGlower::FadeOut);
}

// Gives the object two states of one frame each that do not loop, just enough for the tests to see
// which state is asked for.
Animator* TwoStateAnimator(GameObject* object) {
  Animator* animator = object->AddComponent<Animator>();
  animator->SetUp(2, 2, 1, 0.0f);
  animator->DefineState(0, 1, 1, 1.0f, AnimationStyleNoLoop);
  animator->DefineState(1, 2, 2, 1.0f, AnimationStyleNoLoop);
  return animator;
}

TEST(PoisonSwitch, StartsItsPoisonAndShowsTheEffectOnlyWhileThePoisonRuns) {
  LevelObjectWorld world;
  GameObject* poisonObject = world.Make("Poison");
  CountingTarget* poison = poisonObject->AddComponent<CountingTarget>();
  GameObject* switchObject = world.Make("Valve");
  Animator* switchAnimator = TwoStateAnimator(switchObject);
  auto* valve = AddSwitch<PoisonSwitch>(world, switchObject, {"Poison"});
  // The effect is a child with an animator of its own, which the switch must tell apart from the
  // animator on its own object.
  GameObject* effect = world.MakeChild(switchObject, "Puff");
  Animator* effectAnimator = TwoStateAnimator(effect);
  world.InitAll();
  ASSERT_EQ(valve->effectAnimator_, effectAnimator);

  GameObject* anything = world.Make("Anything");
  world.Box(anything);
  CollisionInfo contact;  // a contact of any part counts
  contact.other = anything->collider;
  valve->OnCollide(contact);
  EXPECT_EQ(poison->triggers, 1);
  EXPECT_TRUE(effect->isActive);
  // State 0 is requested on both animators when the poison starts, state 1 when it has ended.
  EXPECT_EQ(effectAnimator->pendingState, 0);
  EXPECT_EQ(switchAnimator->pendingState, 0);
  valve->Update();  // poison running, effect still playing
  EXPECT_TRUE(effect->isActive);
  // Stands in for the effect's animation reaching its end; the effect is then hidden although the
  // poison still runs.
  effectAnimator->playing = false;
  valve->Update();
  EXPECT_FALSE(effect->isActive);

  // The switch is not told about the end. It sees in its next Update that the target's object is
  // no longer active.
  poisonObject->SetActive(false, true);  // the poison ran out
  valve->Update();
  EXPECT_EQ(switchAnimator->pendingState, 1);
  EXPECT_EQ(effectAnimator->pendingState, 1);
  EXPECT_FALSE(effect->isActive);
}

}  // namespace
