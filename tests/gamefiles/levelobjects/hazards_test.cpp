#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/levelobjects/flowerturret.h"
#include "support/levelobjectworld.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/levelobjects/poisoncloud.h"
#include "gamefiles/combat/smoketrail.h"
#include "gamefiles/levelobjects/spike.h"
#include "objects/prefab.h"
#include "platform/random.h"

namespace {

// Records the damage it receives instead of acting on it. It derives from Character, so a hazard
// that looks for a Character finds it.
class HurtCharacter : public Character {
 public:
  static constexpr const char* TypeName = "class HurtCharacter";
  std::vector<float> hits;
  bool lastForward = false;
  // Starts as a non-null marker that is never dereferenced; a later null therefore proves that the
  // hazard passed null as the source.
  GameObject* lastSource = reinterpret_cast<GameObject*>(1);
  Component* Clone() override { return new HurtCharacter(*this); }
  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override {
    hits.push_back(amount);
    lastSource = source;
    lastForward = forwardToMask;
  }
};

// Counts hits on a mask separately, so a test can tell which component a hazard chose.
class HurtMask : public Mask {
 public:
  static constexpr const char* TypeName = "class HurtMask";
  int hits = 0;
  Component* Clone() override { return new HurtMask(*this); }
  void TakeDamage(float, GameObject*, bool) override { ++hits; }
};

TEST(Spike, HitsEachTouchingObjectOncePerInterval) {
  // A step of 0.125 s is exact in binary, so the summed times meet the 0.5 s interval without
  // rounding.
  LevelObjectWorld world(0.125f);
  GameObject* spikeObject = world.Make("Spike");
  world.Box(spikeObject);
  Spike* spike = spikeObject->AddComponent<Spike>();
  // After the type line come the damage, 10, and the interval between hits, 0.5 s or four steps.
  std::istringstream in("class Obstacle\n10.000000\n0.500000\n");
  spike->Deserialize(in);
  GameObject* a = world.Make("A");
  world.Box(a);
  auto* hurtA = a->AddComponent<HurtCharacter>();
  GameObject* b = world.Make("B");
  world.Box(b);
  auto* hurtB = b->AddComponent<HurtCharacter>();

  for (int step = 0; step < 8; ++step) {  // a stays on the spike for 1 s
    LevelObjectWorld::Touch(spikeObject, a);
    if (step == 0 || step == 2) LevelObjectWorld::Touch(spikeObject, b);  // b leaves and comes back
    world.Step(1);
  }
  // Touches run from 0 to 0.875 s, so a is hit at 0 and 0.5 s; the next hit would be due at 1 s,
  // after the loop.
  EXPECT_EQ(hurtA->hits.size(), 2u);
  // Object b returns after 0.25 s, still within its interval. Leaving the spike does not reset the
  // wait, and each object has its own.
  EXPECT_EQ(hurtB->hits.size(), 1u);
  EXPECT_FLOAT_EQ(hurtA->hits[0], 10.0f);
  EXPECT_EQ(hurtA->lastSource, nullptr);
  EXPECT_TRUE(hurtA->lastForward);
}

// The interval is left at its default of 0, so three steps give three hits. The foot has no
// character of its own and passes the hit to its parent, while the rock has neither and is
// ignored.
TEST(Spike, ZeroIntervalHitsEveryContactStepAndPrefersTheMaskThenTheParent) {
  LevelObjectWorld world;
  GameObject* spikeObject = world.Make("Spike");
  world.Box(spikeObject);
  Spike* spike = spikeObject->AddComponent<Spike>();
  GameObject* maskObject = world.Make("Mask");
  world.Box(maskObject);
  auto* mask = maskObject->AddComponent<HurtMask>();
  GameObject* body = world.Make("Body");
  auto* parentHurt = body->AddComponent<HurtCharacter>();
  GameObject* foot = world.MakeChild(body, "Foot");
  world.Box(foot);
  GameObject* rock = world.Make("Rock");
  world.Box(rock);
  for (int step = 0; step < 3; ++step) {
    for (GameObject* other : {maskObject, foot, rock}) LevelObjectWorld::Touch(spikeObject, other);
    world.Step(1);
  }
  EXPECT_EQ(mask->hits, 3);
  EXPECT_EQ(parentHurt->hits.size(), 3u);
  // Without an interval no touched object remains on record.
  EXPECT_EQ(spike->hits_.objects.size(), 0u);
}

// A cloud prefab 10 x 10 whose template is never registered.
class PoisonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject source("Cloud", {0, 0}, 0.0f, {10.0f, 10.0f});
    source.AddComponent<Renderer>();
    auto* cloud = source.AddComponent<PoisonCloud>();
    // In order: least and greatest alpha, alpha step, fade-out time, least and greatest scale, and
    // scale step.
    std::istringstream values("0.2\n0.6\n0.1\n0.5\n0.9 0.9\n1.1 1.1\n0.01 0.01\n");
    cloud->Deserialize(values);
    prefab = new Prefab("Resource Files\\Prefabs\\Cloud.pfb", new GameObject(source, true, false), 1);
    // The prefab holds its own copy, so the components of the local source are deleted here.
    // Popping each pointer leaves none behind when the source is destroyed at the end of the
    // scope.
    while (!source.components.empty()) {
      delete source.components.back();
      source.components.pop_back();
    }
  }
  void TearDown() override { delete prefab; }

  // Sets the fields directly and then switches the object off, the same state that reading a
  // poison from text leaves it in. Scale decides how many clouds fit, so it must be set before the
  // world is initialised.
  Poison* MakePoison(vec2 scale, float time, float damage, float interval) {
    GameObject* object = world.Make("Poison");
    object->transform.SetScale(scale);
    world.Box(object);
    Poison* poison = object->AddComponent<Poison>();
    poison->poisonTime_ = time;
    poison->poisonDamage_ = damage;
    poison->timeBetweenDamages_ = interval;
    poison->cloudPrefab_ = prefab;
    object->SetActive(false, true);
    return poison;
  }

  LevelObjectWorld world{0.125f};
  Prefab* prefab = nullptr;
};

TEST_F(PoisonTest, CloudGridHasTwiceTheWholeCloudsPerAxis) {
  // Each cloud draws its alpha target at random between 0.2 and 0.6. The seed makes runs
  // repeatable, and the checks below test only the range.
  Platform::SeedRandom(1);
  Poison* wide = MakePoison({26.0f, 10.0f}, 2.0f, 1.0f, 0.0f);
  Poison* narrow = MakePoison({9.0f, 30.0f}, 2.0f, 1.0f, 0.0f);
  world.InitAll();
  // Along x, 26 / 10 holds 2 whole clouds and doubles to 4; along y, 10 / 10 doubles to 2.
  EXPECT_EQ(wide->transform->children.size(), 8u);  // 4 columns x 2 rows
  // A width of 9 holds no whole cloud of 10, so there are 0 columns, and the height of 30 does not
  // help.
  EXPECT_EQ(narrow->transform->children.size(), 0u);
  GameObject* first = wide->transform->children[0]->owner;
  // Local positions run from -0.5 to 0.5 across the poison. Four columns are 0.25 wide, so the
  // first centre lies 0.125 from the edge; two rows are 0.5 high, which puts it 0.25 in.
  EXPECT_NEAR(first->transform.localPosition.x, 0.125f - 0.5f, 1e-5f);
  EXPECT_NEAR(first->transform.localPosition.y, 0.25f - 0.5f, 1e-5f);
  EXPECT_FALSE(first->isActive);  // under a poison that is off
  auto* cloud = first->GetComponent<PoisonCloud>();
  // The cloud's life leaves room for its 0.5 s fade and a margin of 0.02 s: it lasts 1.48 s, so
  // the fade is over just before the poison's 2 s are.
  EXPECT_NEAR(cloud->lifeTime_, 2.0f - 0.5f - 0.02f, 1e-5f);
  EXPECT_GE(cloud->fadeInTarget_, 0.2f);
  EXPECT_LE(cloud->fadeInTarget_, 0.6f);
}

// It hurts only while its clouds show: not before they reach their least alpha (0.2 at 0.1 a
// step: two steps of 0.125 s), nor once they fade (the last 0.52 s of its 2 s).
TEST_F(PoisonTest, RunsForItsTimeAndDamagesOncePerIntervalWhileItsCloudsShow) {
  Poison* poison = MakePoison({10.0f, 10.0f}, 2.0f, 3.0f, 0.25f);
  world.InitAll();
  GameObject* victim = world.Make("Victim");
  world.Box(victim);
  auto* hurt = victim->AddComponent<HurtCharacter>();
  EXPECT_FALSE(poison->owner->isActive);
  EXPECT_TRUE(poison->Trigger());
  EXPECT_TRUE(poison->Trigger());  // timer still 0: accepted again without effect
  EXPECT_TRUE(poison->owner->isActive);
  EXPECT_TRUE(poison->transform->children[0]->owner->isActive);
  std::vector<int> hitsAfterStep;
  // Sixteen steps of 0.125 s cover exactly the 2 s of the poison. The touch comes before the step,
  // so touch n happens at n * 0.125 s.
  for (int step = 0; step < 16; ++step) {
    LevelObjectWorld::Touch(poison->owner, victim);
    world.Step(1);
    hitsAfterStep.push_back(static_cast<int>(hurt->hits.size()));
    if (step == 2) {
      // Once its timer has left 0 a running poison refuses to be triggered again.
      EXPECT_FALSE(poison->Trigger());
      EXPECT_FALSE(poison->IsAtStart());
    }
  }
  EXPECT_EQ(hitsAfterStep[1], 0) << "hurt before its clouds showed";
  // Touch 11 comes at 1.375 s and touch 12 at 1.5 s, just past the 1.48 s at which the clouds
  // start to fade.
  EXPECT_EQ(hitsAfterStep[15], hitsAfterStep[11]) << "hurt while its clouds faded";
  // The interval of 0.25 s is two steps. The sixth hit would be due at 1.5 s, when the clouds are
  // already fading.
  EXPECT_EQ(hurt->hits.size(), 5u);  // at 0.25, 0.5, 0.75, 1.0 and 1.25 s
  EXPECT_FALSE(poison->owner->isActive);
  EXPECT_FALSE(poison->IsAtStart());  // timer restarted at 0
}

TEST_F(PoisonTest, ReadingAPoisonSwitchesItOff) {
  GameObject* object = world.Make("Poison");
  Poison* poison = object->AddComponent<Poison>();
  // The values are duration, damage, interval and cloud prefab; None stands for no prefab and is
  // read as null.
  std::istringstream in("2.000000\n5.000000\n0.500000\nNone\n");
  poison->Deserialize(in);
  EXPECT_FALSE(object->isActive);
  EXPECT_FLOAT_EQ(poison->GetDuration(), 2.0f);
  EXPECT_EQ(poison->cloudPrefab_, nullptr);
}

TEST(PoisonCloud, FadesInPulsesAndStartsOverAfterFadingOut) {
  LevelObjectWorld world(0.1f);
  GameObject* object = world.Make("Cloud");
  object->transform.SetScale(1.0f, 1.0f);
  Renderer* renderer = object->AddComponent<Renderer>();
  auto* cloud = object->AddComponent<PoisonCloud>();
  // Equal limits fix the random alpha target at 0.3 and keep the later pulses flat, so the
  // expected values are exact.
  cloud->minAlpha_ = 0.3f;
  cloud->maxAlpha_ = 0.3f;
  cloud->alphaIncrement_ = 0.1f;
  // At 0.1 s a step, 0.35 s falls between three and four steps, so small rounding errors cannot
  // move the end of the fade to another step.
  cloud->fadeOutDuration_ = 0.35f;
  cloud->minScale_ = {0.95f, 0.95f};
  cloud->maxScale_ = {1.05f, 1.05f};
  cloud->scaleStep_ = {0.04f, 0.04f};
  world.InitAll();
  // The life time is not among the values a cloud reads. Under a poison it follows from the
  // poison's duration; this cloud has none, so it is set by hand.
  cloud->lifeTime_ = 0.6f;
  EXPECT_FLOAT_EQ(renderer->colour_.w, 0.0f);
  world.Step(3);
  EXPECT_NEAR(renderer->colour_.w, 0.3f, 1e-5f);
  EXPECT_FALSE(cloud->fadingIn_);
  EXPECT_FLOAT_EQ(object->transform.globalScale.x, 1.0f);  // no breathing while fading in
  world.Step(3);  // pulses held at 0.3; shrinks 1 -> 0.96 -> 0.95 (floor) -> grows
  EXPECT_NEAR(renderer->colour_.w, 0.3f, 1e-5f);
  // The scale step is 0.04: 1 - 0.04 = 0.96, then 0.92 is held at the floor of 0.95, then 0.95 +
  // 0.04 = 0.99.
  EXPECT_NEAR(object->transform.globalScale.x, 0.99f, 1e-5f);
  world.Step(4);  // life over: three fading steps, then the restart step
  EXPECT_NEAR(renderer->colour_.w, 0.0f, 1e-5f);
  EXPECT_TRUE(cloud->fadingIn_);
  EXPECT_FALSE(cloud->fadingOut_);
  EXPECT_FLOAT_EQ(cloud->lifeTimer_, 0.0f);
}

// Turret children: EmptyChild (pivot) > TurretBarrel, and TurretStand.
class FlowerTurretTest : public ::testing::Test {
 protected:
  // The children must exist before OnInit, which each test calls itself, so that it can turn the
  // stand or pivot first or afterwards. The target stands straight above the turret.
  void SetUp() override {
    GameObject* object = world.Make("Turret");
    world.Box(object);
    pivot = world.MakeChild(object, "EmptyChild");
    GameObject* barrel = world.MakeChild(pivot, "TurretBarrel");
    animator = barrel->AddComponent<Animator>();
    animator->SetUp(3, 3, 1, 0.0f);
    for (int s = 0; s < 3; ++s) animator->DefineState(s, s + 1, s + 1, 1.0f, AnimationStyleNoLoop);
    stand = world.MakeChild(object, "TurretStand");
    turret = object->AddComponent<FlowerTurret>();
    target = world.Make("Player", {0.0f, 100.0f});
    world.Box(target);
  }
  // Runs passes in which Update comes before the touch, so a touch takes effect in the Update of
  // the following pass.
  void Watch(int steps) {
    for (int i = 0; i < steps; ++i) {
      turret->Update();
      LevelObjectWorld::Touch(turret->owner, target);
    }
  }
  LevelObjectWorld world{1.0f / 60.0f};
  GameObject* pivot = nullptr;
  GameObject* stand = nullptr;
  Animator* animator = nullptr;
  FlowerTurret* turret = nullptr;
  GameObject* target = nullptr;
};

// The stand's rotation at OnInit picks the side: 0 gives sign -1 and a sweep through negative
// angles, a turned stand gives 1 and positive ones.
TEST_F(FlowerTurretTest, AnUnrotatedStandSweepsDownBetweenMinus179AndMinus1) {
  turret->OnInit();
  EXPECT_EQ(turret->sweepSign_, -1);
  EXPECT_TRUE(turret->sweepingDown_);
  for (int i = 0; i < 10; ++i) turret->Update();
  // The pivot turns 0.3 degrees a step, so ten steps take it from 0 to -3.
  EXPECT_NEAR(pivot->transform.globalRotation, -3.0f, 1e-3f);
  pivot->transform.SetRotation(-179.1f);
  turret->Update();  // the bounce step still turns down
  // From -179.1 the step ends at -179.4, beyond the limit of -179. The direction flips and a pause
  // of 3 s starts, so the next Update leaves the angle alone.
  EXPECT_NEAR(pivot->transform.globalRotation, -179.4f, 1e-3f);
  EXPECT_FALSE(turret->sweepingDown_);
  EXPECT_FLOAT_EQ(turret->sweepPauseTimer_, 3.0f);
  turret->Update();
  EXPECT_NEAR(pivot->transform.globalRotation, -179.4f, 1e-3f);  // pausing
}

TEST_F(FlowerTurretTest, ARotatedStandSweepsUpBetween1And179) {
  stand->transform.SetRotation(90.0f);
  turret->OnInit();
  EXPECT_EQ(turret->sweepSign_, 1);
  EXPECT_FALSE(turret->sweepingDown_);
  pivot->transform.SetRotation(179.2f);
  turret->Update();
  // The mirrored bounce: 179.2 + 0.3 = 179.5 passes the limit of 179 and turns the sweep
  // downwards.
  EXPECT_NEAR(pivot->transform.globalRotation, 179.5f, 1e-3f);
  EXPECT_TRUE(turret->sweepingDown_);
}

TEST_F(FlowerTurretTest, NeedsTwoPassesInARowToAimAndHoldsStillForATriggeredArea) {
  turret->OnInit();
  pivot->transform.SetRotation(0.0f);
  // Touched in alternate passes only: it keeps sweeping.
  for (int i = 0; i < 3; ++i) {
    Watch(1);
    turret->Update();
  }
  // Three rounds of two updates each make six sweep steps, 6 * -0.3 = -1.8. One missed pass is
  // enough to start the count again.
  EXPECT_NEAR(pivot->transform.globalRotation, -1.8f, 1e-3f);
  Watch(2);
  // Both updates inside Watch still swept, to -2.4, because the target counts as in range only
  // after the second touch.
  EXPECT_TRUE(turret->inRange_);
  turret->Update();
  // Target straight above: the barrel points back along the pivot, so the pivot closes a tenth
  // of the gap to -90 degrees.
  const float before = -2.4f;
  // The gap from -2.4 to -90 is -87.6, and a tenth of it brings the pivot to about -11.16.
  EXPECT_NEAR(pivot->transform.globalRotation, before + (-90.0f - before) * 0.1f, 1e-2f);

  TriggeredArea* area = world.Make("Cam")->AddComponent<TriggeredArea>();
  // While this global points to an area the turret does not turn, although the target stays in
  // range.
  activeTriggeredArea = area;
  const float held = pivot->transform.globalRotation;
  Watch(5);
  EXPECT_FLOAT_EQ(pivot->transform.globalRotation, held);
}

TEST_F(FlowerTurretTest, ZeroTimesFireOnEveryInRangeStep) {
  turret->OnInit();
  // Two passes are needed to bring the target in range; the touch at the end of each round below
  // keeps it there.
  Watch(2);
  for (int i = 0; i < 3; ++i) {
    turret->Update();
    // With the times left at 0 the shot timer is back at 0 after each Update, so every step in
    // range fires.
    EXPECT_FLOAT_EQ(turret->shotTimer_, 0.0f);
    EXPECT_EQ(animator->currentState, 0);  // the barrel's firing state, at once
    LevelObjectWorld::Touch(turret->owner, target);
  }
}

TEST(SmokeTrail, HidesAtStartAndAgainWhenItsPuffEnds) {
  LevelObjectWorld world;
  GameObject* object = world.Make("Smoke");
  Animator* animator = object->AddComponent<Animator>();
  animator->SetUp(1, 1, 1, 0.0f);
  animator->DefineState(0, 1, 1, 1.0f, AnimationStyleNoLoop);
  object->AddComponent<SmokeTrail>();
  world.InitAll();
  EXPECT_FALSE(object->isActive);
  object->SetActive(true, true);  // a bullet shows one puff
  world.Step(1);
  // One step with the animation still playing must not hide the smoke; only the end of the
  // animation does.
  EXPECT_TRUE(object->isActive);
  animator->playing = false;
  object->GetComponent<SmokeTrail>()->Update();
  EXPECT_FALSE(object->isActive);
}

}  // namespace
