// The boss fight in the real program, with pushed mouse and key input: no hurt before the fight,
// attacks that reach a body standing still, the second phase at half health.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossstateattack.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kArena = 13;

Boss* TheBoss() { return Part<Boss>("Boss"); }
Player* TheBody() { return Part<Player>("Player"); }

void Place(const std::string& name, vec2 to) {
  GameObject* object = Object(name);
  if (!object) return;
  object->transform.SetPosition(to);
  if (auto* body = object->GetComponent<RigidBody2D>()) body->velocity = {0.0f, 0.0f};
}

// Aims at the boss and clicks every sixth frame: the mask fires at it.
void FireAtTheBoss() {
  if (gamerun::frame % 6 != 0 || TheBoss() == nullptr) return;
  const SDL_Point aim = scenelookup::ScreenOf(Where("Boss"));
  gamerun::PushMouse(aim.x, aim.y, true, false);
  gamerun::script[gamerun::frame + 2] = [aim] { gamerun::PushMouse(aim.x, aim.y, false, true); };
}

class BossFight : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }

  void Play(const std::vector<steprun::Step>& steps, std::function<void()> everyFrame = nullptr) {
    gamerun::msPerFrame = 67;  // four fixed steps a frame
    gamerun::LoadSceneAt(kArena);
    steprun::Play(steps, 12, [everyFrame] {
      if (std::getenv("TAMSEL_TRACE") && gamerun::frame % 25 == 0 && TheBoss() && TheBody())
        std::printf("f%d boss hp %.0f state %d/%d action %u body %.0f,%.0f hurt %.0f boss at %.0f\n", gamerun::frame,
                    TheBoss()->HitPoints(), TheBoss()->requestedStateId_, TheBoss()->activeStateId_,
                    TheBoss()->currentAction_.type, Where("Player").x, Where("Player").y, TheBody()->damageTaken_,
                    Where("Boss").x);
      if (gamerun::frame >= 12 && everyFrame) everyFrame();
    });
  }

  // The challenge stone, then the body and the mask through the vine together, the body walking
  // in with D held until the vine has closed behind it.
  static std::vector<steprun::Step> IntoTheFight() {
    return {
        {"the challenge stone wakes the boss", [] { Place("Player", Where("Challenge Stone") + vec2{0.0f, 30.0f}); },
         200, [] { return TheBoss() && TheBoss()->fightStarted_; }, true},
        {"body and mask at the vine open it", [] {
           Place("Player", Where("Boss Vine Trigger") + vec2{0.0f, -100.0f});
           Place("Mask", Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
         },
         200, [] {
           const SDL_Point aim = scenelookup::ScreenOf(Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
           if (gamerun::frame % 3 == 0) gamerun::PushMouse(aim.x, aim.y, false, false);
           return Part<VineDoor>("Left Vine") && !Part<VineDoor>("Left Vine")->IsAtStart();
         }, true},
        {"the body walks in past the vine", [] { gamerun::PushKey(SDLK_d, true); }, 200, [] {
           const SDL_Point aim = scenelookup::ScreenOf(Where("Player") + vec2{60.0f, 120.0f});
           if (gamerun::frame % 3 == 0) gamerun::PushMouse(aim.x, aim.y, false, false);
           return Where("Player").x > Where("Close Trigger").x + 80.0f;
         }, true},
        {"the body stops inside the arena", [] { gamerun::PushKey(SDLK_d, false); }, 5,
         [] { return TheBoss() && TheBoss()->BodyInArena(); }, true},
    };
  }
};

// From the waiting room, before the stone, the mask's shots through the closed vine leave the
// boss whole and asleep.
TEST_F(BossFight, TheBossCannotBeHurtBeforeItsFight) {
  int shots = 0;
  bool bossFound = false, started = false;
  float damage = -1.0f;
  Play({{"two minutes of shots at the boss from the waiting room",
         [] { Place("Player", Where("Challenge Stone") + vec2{-160.0f, 30.0f}); }, 1800, nullptr, false}},
       [&] {
         FireAtTheBoss();
         shots += gamerun::frame % 6 == 0;
         if (Boss* boss = TheBoss()) {
           bossFound = true;
           started = boss->fightStarted_;
           damage = boss->damageTaken_;
         }
       });
  EXPECT_TRUE(bossFound);
  EXPECT_GT(shots, 200);
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(damage, 0.0f);
}

// In the fight, a body that does nothing is hit by the boss's attacks, and left standing it falls
// and comes back at the waiting room's checkpoint.
TEST_F(BossFight, TheBossHurtsABodyStandingStill) {
  std::vector<steprun::Step> steps = IntoTheFight();
  steps.push_back({"a minute standing still: the boss's attacks reach the body", nullptr, 900,
                   [] { return TheBody() && TheBody()->damageTaken_ > 0.0f; }, true});
  steps.push_back({"the body blinks from the hit", [] { gamerun::SaveShot("boss_hit"); }, 2, nullptr, false});
  steps.push_back({"left standing, the body falls and comes back in the waiting room", nullptr, 1500,
                   [] { return Where("Player").x < Where("Left Vine").x; }, true});
  Play(steps);
}

// Shots in the arena take the boss to half health; it roars into its second phase.
TEST_F(BossFight, TheBossChangesPhaseAtHalfHealth) {
  std::vector<steprun::Step> steps = IntoTheFight();
  bool firing = false;
  steps.push_back({"shots take the boss to half health and it roars", [&] { firing = true; }, 2400, [] {
                     Boss* boss = TheBoss();
                     return boss && boss->currentPhaseList_ == &boss->phase2Attack_ && boss->HitPoints() > 0.0f;
                   }, true});
  Play(steps, [&] {
    if (firing) FireAtTheBoss();
  });
}

}  // namespace
