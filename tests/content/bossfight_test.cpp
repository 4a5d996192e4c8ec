// The boss fight in the real program, with pushed mouse and key input: no hurt before the fight,
// attacks that reach a body standing still, the second phase at half health.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "components/animator.h"
#include "content/bossfighter.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/boss/arenahint.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bossstateattack.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/combat/weapon.h"
#include "system/shell/levelbounds.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "platform/audio.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"
#include "ui/text.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kArena = 13;

Boss* TheBoss() { return Part<Boss>("Boss"); }
Player* TheBody() { return Part<Player>("Player"); }

using scenelookup::Place;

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

  struct FightLength {
    float seconds = 0.0f, phaseTwoAt = 0.0f, bossLoss = 0.0f, maxHp = 0.0f;
    bool won = false;
    Fighter fighter;
  };

  // Plays the fight from the body's entry with `fighter` until the boss falls or `budgetSeconds`
  // of game time have passed.
  FightLength Measure(Fighter fighter, float budgetSeconds) {
    constexpr float kSecondsPerFrame = 4.0f / 60.0f;
    FightLength length;
    int entered = -1;
    std::vector<steprun::Step> steps = IntoTheFight();
    steps.push_back({"the fight", [&] { entered = gamerun::frame; }, static_cast<int>(budgetSeconds / kSecondsPerFrame) + 10,
                     [&] {
                       Boss* boss = TheBoss();
                       const float seconds = (gamerun::frame - entered) * kSecondsPerFrame;
                       if (boss && boss->currentPhaseList_ == &boss->phase2Attack_ && length.phaseTwoAt == 0.0f)
                         length.phaseTwoAt = seconds;
                       length.seconds = seconds;
                       length.won = boss && boss->isDead_;
                       if (boss) length.bossLoss = boss->damageTaken_;
                       if (boss) length.maxHp = boss->maxHp_;
                       return length.won || seconds >= budgetSeconds;
                     }, true});
    Play(steps, [&] {
      if (entered >= 0) fighter.Frame();
    });
    length.fighter = fighter;
    std::printf("fight: %s, %s after %.0f s (phase two at %.0f s); %d shots, %d possessions, %d arm hits; the body lost %.0f and fell %d times, the boss lost %.0f\n",
                fighter.possesses ? "shots and the arm" : "shots alone", length.won ? "won" : "not won", length.seconds,
                length.phaseTwoAt, fighter.shots, fighter.possessions, fighter.armHits, fighter.bodyLoss, fighter.deaths, length.bossLoss);
    return length;
  }
};

// The Challenge Stone answers the touch that wakes the boss: it lights up (its lit frame shows)
// and stays lit.
TEST_F(BossFight, TheChallengeStoneLightsUpWhenTouched) {
  auto stoneFrame = [] { return Part<Animator>("Challenge Stone")->currentFrame; };
  int unlit = -1;
  std::vector<steprun::Step> steps = {
      {"the stone stands unlit", [&] { unlit = stoneFrame(); }, 2, nullptr, false},
      IntoTheFight().front(),
      {"the stone has lit up", nullptr, 30, [&] { return stoneFrame() != unlit; }, true},
      {"and stays lit", nullptr, 30, [&] { return stoneFrame() != unlit; }, false},
  };
  Play(steps);
}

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

// Woken by the stone, the boss keeps to its arena: a body that waits in the waiting room with
// the mask beside it is not hurt through the shut vine, and the boss stays well away from the
// doorway (it came to the vine and swung through it).
TEST_F(BossFight, ABodyWaitingOutsideTheArenaIsLeftAlone) {
  float hurt = 0.0f, nearestToVine = 1e9f;
  Play({{"the challenge stone wakes the boss", [] { Place("Player", Where("Challenge Stone") + vec2{0.0f, 30.0f}); },
         200, [] { return TheBoss() && TheBoss()->fightStarted_; }, true},
        {"half a minute waiting by the stone", nullptr, 450, nullptr, false}},
       [&] {
         if (gamerun::frame % 3 == 0) {
           const SDL_Point aim = scenelookup::ScreenOf(Where("Player") + vec2{80.0f, 100.0f});
           gamerun::PushMouse(aim.x, aim.y, false, false);
         }
         if (TheBody() != nullptr) hurt = std::max(hurt, TheBody()->damageTaken_ + (Part<Mask>("Mask") ? Part<Mask>("Mask")->maskDamage_ : 0.0f));
         if (TheBoss() != nullptr && TheBoss()->fightStarted_)
           nearestToVine = std::min(nearestToVine, Where("Boss").x - Where("Left Vine").x);
       });
  EXPECT_FLOAT_EQ(hurt, 0.0f) << "the boss hurt a body outside its arena";
  EXPECT_GT(nearestToVine, 300.0f) << "the boss came to the doorway";
}

// After a fall in the second phase the boss is back at its post at half health, still in that
// phase, the vine shut behind the body, and it waits there while the body is out.
TEST_F(BossFight, AfterAFallTheBossWaitsAtItsPostBehindTheShutVine) {
  std::vector<steprun::Step> steps = IntoTheFight();
  float postX = 0.0f;
  steps.push_back({"hits bring the boss into its second phase", [&] { postX = TheBoss()->startPosition_.x; }, 600, [] {
                     Boss* boss = TheBoss();
                     if (boss->currentPhaseList_ == &boss->phase2Attack_) return true;
                     if (boss->HitPoints() > 0.4f * boss->maxHp_) boss->TakeDamage(10.0f, nullptr, true);
                     return false;
                   }, true});
  steps.push_back({"the body falls and comes back in the waiting room", [] { TheBody()->TakeDirectDamage(1e6f); }, 400,
                   [] { return !TheBody()->dead_ && !TheBody()->respawning_ && !TheBoss()->BodyInArena(); }, true});
  steps.push_back({"the boss is at half health in phase two, at its post, the vine shut", nullptr, 300, [&] {
                     Boss* boss = TheBoss();
                     return boss->HitPoints() == 0.5f * boss->maxHp_ && boss->currentPhaseList_ == &boss->phase2Attack_ &&
                            std::fabs(Where("Boss").x - postX) < 60.0f && Part<VineDoor>("Left Vine")->IsAtStart();
                   }, true});
  steps.push_back({"it waits there for the body", nullptr, 150,
                   [&] { return std::fabs(Where("Boss").x - postX) < 60.0f && TheBody()->damageTaken_ == 0.0f; }, false});
  Play(steps);
}

// Shots fired across the arena pierce the boss and fly on out of the open exit: past the level's
// edge they end, so the mask's pool never runs dry.
TEST_F(BossFight, ShotsThatLeaveTheLevelComeBackToThePool) {
  int busiest = 0;
  bool outside = false;
  std::vector<steprun::Step> steps = IntoTheFight();
  bool firing = false;
  steps.push_back({"a minute of shots across the arena", [&] { firing = true; }, 900, nullptr, false});
  Play(steps, [&] {
         if (firing && gamerun::frame % 6 == 0) {
           const SDL_Point aim = scenelookup::ScreenOf(Where("Mask") + vec2{400.0f, 0.0f});
           gamerun::PushMouse(aim.x, aim.y, true, false);
           gamerun::script[gamerun::frame + 2] = [aim] { gamerun::PushMouse(aim.x, aim.y, false, true); };
         }
         if (BulletManager::componentPools.empty()) return;
         const LevelBox box = LevelBounds::Current();
         int flying = 0;
         for (Bullet* shot : BulletManager::componentPools[WeaponMaskOffence]) {
           if (!shot->owner->isActive) continue;
           ++flying;
           const vec2 at = shot->transform->globalPosition;
           outside |= box.valid && (at.x < box.min.x - LevelBounds::kShotMargin - 40.0f ||
                                    at.x > box.max.x + LevelBounds::kShotMargin + 40.0f);
         }
         busiest = std::max(busiest, flying);
       });
  EXPECT_GT(busiest, 0);
  EXPECT_LT(busiest, 24) << "missed shots stayed out";
  EXPECT_FALSE(outside) << "a shot flew on past the level's edge";
}

// The vine shuts behind the body on the mask flying through it: the mask comes out on the body's
// side, and the shut vine holds it there. Nothing stops a box that already overlaps the vine: the
// mask flew on through it to the pointer, out into the waiting room.
TEST_F(BossFight, AMaskCaughtInTheClosingVineStaysOnItsBodysSide) {
  const float vineRight = 160.0f + 48.0f;
  bool watching = false, caught = false;
  float leastX = 1e9f;
  std::vector<steprun::Step> steps = IntoTheFight();
  steps.push_back({"the vine shuts with the mask inside it", [&] { watching = true; }, 60,
                   [] { return Part<VineDoor>("Left Vine")->state_ == VineDoor::Closed; }, true});
  steps.push_back({"shut, the vine keeps the mask in the arena while the pointer waits beyond it", nullptr, 40, nullptr,
                   false});
  Play(steps, [&] {
    if (!watching) return;
    VineDoor* vine = Part<VineDoor>("Left Vine");
    // A frame before the vine shuts, the mask is in its middle.
    if (!caught && vine->state_ == VineDoor::Changing && vine->previousState_ == VineDoor::Open &&
        vine->changeTimer_ > vine->changingTime_ - 0.12f) {
      Place("Mask", Where("Left Vine") + vec2{0.0f, 20.0f});
      caught = true;
    }
    // The pointer in the vine until it has shut, then beyond it.
    const bool shut = vine->state_ == VineDoor::Closed;
    if (gamerun::frame % 3 == 0) {
      const SDL_Point aim = scenelookup::ScreenOf(Where("Left Vine") + vec2{shut ? -320.0f : 0.0f, 20.0f});
      gamerun::PushMouse(aim.x, aim.y, false, false);
    }
    if (shut) leastX = std::min(leastX, Where("Mask").x);
  });
  EXPECT_TRUE(caught);
  EXPECT_GT(leastX, vineRight) << "the mask passed the shut vine";
}

// A ledge of the arena does not hold the mask: the mask at a ledge's end flies across to a pointer
// beyond the ledge's other end (a ledge in the boss's path held it, hidden behind the boss).
TEST_F(BossFight, TheArenaLedgesLetTheMaskFlyAcross) {
  std::vector<steprun::Step> steps = IntoTheFight();
  bool aiming = false;
  float leastX = 1e9f, ledgeX = 0.0f;
  steps.push_back({"the mask at the right ledge's right end, the pointer beyond its left end", [&] {
                     Place("Mask", Where("Arena Ledge R") + vec2{130.0f, 0.0f});
                     aiming = true;
                   }, 45, nullptr, false});
  Play(steps, [&] {
    if (!aiming) return;
    if (gamerun::frame % 3 == 0) {
      const SDL_Point aim = scenelookup::ScreenOf(Where("Arena Ledge R") + vec2{-200.0f, 0.0f});
      gamerun::PushMouse(aim.x, aim.y, false, false);
    }
    leastX = std::min(leastX, Where("Mask").x);
    ledgeX = Where("Arena Ledge R").x;
  });
  EXPECT_LT(leastX, ledgeX - 96.0f) << "the ledge held the mask";
}

// In the fight, a body that does nothing is hit by the swing and by a volley of rocks (one thrown
// from across the arena too: the rocks' arcs are aimed through the body), and left standing it
// falls within two minutes and comes back at the waiting room's checkpoint.
TEST_F(BossFight, TheBossHurtsABodyStandingStill) {
  std::vector<steprun::Step> steps = IntoTheFight();
  bool struckBySwing = false, struckByRock = false, struckFromAfar = false;
  float lastDamage = 0.0f;
  int entered = -1, fell = -1;
  steps.push_back({"within 40 s standing still the body is hit by volleys, one from afar, and by the swing",
                   [&] { entered = gamerun::frame; }, 600,
                   [&] { return struckBySwing && struckByRock && struckFromAfar; }, true});
  steps.push_back({"the body blinks from the hit", [] { gamerun::SaveShot("boss_hit"); }, 2, nullptr, false});
  steps.push_back({"left standing, it falls within two minutes of the fight and comes back in the waiting room",
                   nullptr, 1800, [&] { return fell >= 0 && fell - entered <= 1800; }, true});
  Play(steps, [&] {
    Boss* boss = TheBoss();
    Player* body = TheBody();
    if (boss == nullptr || body == nullptr) return;
    if (body->damageTaken_ > lastDamage) {
      struckBySwing |= boss->currentAction_.type == BossForwardSwing;
      struckByRock |= boss->currentAction_.type == BossThrowRock;
      struckFromAfar |= boss->currentAction_.type == BossThrowRock && std::fabs(Where("Boss").x - Where("Player").x) > 600.0f;
    }
    lastDamage = body->damageTaken_;
    if (entered >= 0 && fell < 0 && Where("Player").x < Where("Left Vine").x) fell = gamerun::frame;
  });
  std::printf("an idle body fell %.0f s into the fight\n", (fell - entered) * 4.0f / 60.0f);
}

// A mask parked at the boss's hand, where the rocks leave it, is not worn down by the volleys:
// they are thrown at the body, which still takes them.
TEST_F(BossFight, AMaskRestingAtTheBossIsLeftOutOfTheRockVolleys) {
  std::vector<steprun::Step> steps = IntoTheFight();
  bool watching = false;
  int volleys = 0;
  bool wasThrowing = false;
  int sinceThrow = 1000;
  float maskLossInVolleys = 0.0f, bodyLossInVolleys = 0.0f, lastMask = 0.0f, lastBody = 0.0f;
  steps.push_back({"three volleys are thrown with the mask at the boss's hand", [&] { watching = true; }, 1200,
                   [&] { return volleys >= 3; }, true});
  Play(steps, [&] {
    if (!watching) return;
    if (gamerun::frame % 3 == 0) {
      const SDL_Point aim = scenelookup::ScreenOf(Where("ThrownRockSpawnPoint"));
      gamerun::PushMouse(aim.x, aim.y, false, false);
    }
    Boss* boss = TheBoss();
    const float mask = Part<Mask>("Mask")->maskDamage_, body = TheBody()->damageTaken_;
    const bool throwing = boss->activeStateId_ == BossStateAttackId && boss->currentAction_.type == BossThrowRock;
    sinceThrow = throwing ? 0 : sinceThrow + 1;
    // The rocks are in the air a little after the throw; a swing's hits are not theirs.
    if (sinceThrow < 30 && boss->currentAction_.type != BossForwardSwing) {
      maskLossInVolleys += std::max(0.0f, mask - lastMask);
      bodyLossInVolleys += std::max(0.0f, body - lastBody);
    }
    if (wasThrowing && !throwing) ++volleys;
    wasThrowing = throwing;
    lastMask = mask;
    lastBody = body;
  });
  EXPECT_EQ(maskLossInVolleys, 0.0f) << "the rocks wore down the resting mask";
  EXPECT_GT(bodyLossInVolleys, 0.0f) << "the volleys never reached the body";
}

// Body and mask share one pool: a swing that reaches both at once costs it one hit, not two (a
// mask resting by the body, or parked at the boss by a player aiming there, doubled every swing).
TEST_F(BossFight, OneSwingOverBodyAndMaskCostsOneHit) {
  std::vector<steprun::Step> steps = IntoTheFight();
  bool watching = false, bothInReach = false;
  float poolBefore = 0.0f, poolAfter = -1.0f, swingDamage = 0.0f;
  auto poolLoss = [] { return TheBody()->damageTaken_ + Part<Mask>("Mask")->maskDamage_; };
  auto inZone = [](const AABBCollider* zone, const char* name) {
    const vec2 at = Where(name);
    return at.x > zone->worldMin.x && at.x < zone->worldMax.x && at.y > zone->worldMin.y && at.y < zone->worldMax.y;
  };
  steps.push_back({"a swing strikes with body and mask in its reach", [&] { watching = true; }, 900,
                   [&] { return poolAfter >= 0.0f; }, true});
  Play(steps, [&] {
    if (!watching) return;
    // The pointer just in front of the body: the mask rests there, beside it.
    if (gamerun::frame % 3 == 0) {
      const SDL_Point aim = scenelookup::ScreenOf(Where("Player") + vec2{40.0f, 0.0f});
      gamerun::PushMouse(aim.x, aim.y, false, false);
    }
    Boss* boss = TheBoss();
    const BossStateAttack* attack = boss->attackState_;
    if (attack == nullptr || attack->hitZone_ == nullptr || poolAfter >= 0.0f) return;
    const bool swinging = boss->activeStateId_ == BossStateAttackId && boss->currentAction_.type == BossForwardSwing;
    const auto* zone = attack->hitZone_->owner->GetComponent<AABBCollider>();
    if (swinging && attack->step_ == 1) {
      poolBefore = poolLoss();
      bothInReach = false;
    } else if (swinging && attack->step_ == 2) {
      bothInReach |= zone != nullptr && inZone(zone, "Player") && inZone(zone, "Mask");
      swingDamage = boss->currentAction_.damage;
    } else if (!swinging && bothInReach) {
      poolAfter = poolLoss();
    }
  });
  EXPECT_GT(swingDamage, 0.0f);
  EXPECT_GT(poolAfter - poolBefore, 0.0f) << "the swing missed";
  EXPECT_LE(poolAfter - poolBefore, swingDamage) << "one swing took more than one hit off the pool";
}

// Shots take the boss to half health and it roars into its second phase: the roar is heard (the
// roar's sound plays on the device) and seen (the roar's animation), with the second list's moves
// after it.
TEST_F(BossFight, TheBossChangesPhaseAtHalfHealth) {
  std::vector<steprun::Step> steps = IntoTheFight();
  Fighter fighter;
  fighter.possesses = true;
  bool fighting = false, roarShown = false;
  Platform::ChannelHandle* roarChannel = nullptr;
  steps.push_back({"the boss's roar keeps its channel", [&] {
                     Mix_HaltChannel(-1);  // sounds an earlier run left playing hold no channel now
                     SoundPlayer* sounds = Object("Boss")->GetComponent<SoundPlayer>();
                     ASSERT_TRUE(sounds != nullptr && sounds->entries_.size() > BossSound::Roar);
                     sounds->entries_[BossSound::Roar].type = Background;
                     sounds->entries_[BossSound::Roar].channel = Platform::ChannelHandle{};
                     roarChannel = &sounds->entries_[BossSound::Roar].channel;
                     fighting = true;
                   }, 1, nullptr, false});
  steps.push_back({"the shots and the arm take it to half health and it roars", nullptr, 2400, [&] {
                     Boss* boss = TheBoss();
                     return boss && boss->currentPhaseList_ == &boss->phase2Attack_ && boss->HitPoints() > 0.0f;
                   }, true});
  steps.push_back({"the roar was heard and seen", [] { gamerun::SaveShot("boss_phase_two"); }, 1, [&] {
                     return roarShown && roarChannel != nullptr && !roarChannel->IsNone();
                   }, false});
  Play(steps, [&] {
    Boss* boss = TheBoss();
    if (!fighting || boss == nullptr) return;
    // The run plays about ten seconds of the fight each second while every sound lasts its own
    // length, so shots and hits keep most channels busy: the roar must still find one.
    roarShown |= boss->currentAction_.type == PhaseChangeRoar.type && boss->bodyAnimation_ == 6;
    fighter.Frame();
  });
}

// A body that falls while the mask steers the boss gets its mask back at the respawn: it was
// held on the boss's head beyond the shut vine, and body and mask could not open it again.
TEST_F(BossFight, ABodyFellingWhileTheMaskSteersGetsItsMaskBack) {
  std::vector<steprun::Step> steps = IntoTheFight();
  Fighter fighter;
  fighter.possesses = true;
  bool fighting = false;
  steps.push_back({"the mask takes the boss", [&] { fighting = true; }, 1500,
                   [] { return Part<BossControls>("Boss Control Area")->controlling_; }, true});
  steps.push_back({"the body falls while steering and comes back in the waiting room", [&] {
                     fighting = false;
                     TheBody()->TakeDirectDamage(1e6f);
                   },
                   400, [] { return !TheBody()->dead_ && !TheBody()->respawning_ && !TheBoss()->BodyInArena(); }, true});
  steps.push_back({"with the pointer on the body, the mask is free on the body's side of the vine", nullptr, 90, [] {
                     return !Part<Mask>("Mask")->merged_ && Where("Mask").x < Where("Left Vine").x &&
                            !Part<BossControls>("Boss Control Area")->controlling_;
                   }, false});
  Play(steps, [&] {
    if (fighting) fighter.Frame();
    if (!fighting && TheBody() && !TheBody()->dead_ && gamerun::frame % 3 == 0) {
      const SDL_Point aim = scenelookup::ScreenOf(Where("Player") + vec2{60.0f, 120.0f});
      gamerun::PushMouse(aim.x, aim.y, false, false);
    }
  });
}

// The arena teaches its one trick where it is needed: the hint panel shows how to take the
// guarding boss, then, while the mask steers it, how to use the arm; after the first arm hit it
// stays away, in guards as well.
TEST_F(BossFight, TheArenaHintTeachesTheGuardAndTheArmUntilTheFirstArmHit) {
  std::vector<steprun::Step> steps = IntoTheFight();
  Fighter fighter;
  fighter.possesses = true;
  bool fighting = false, guardShown = false, steerShown = false, shownAfterHit = false, guardAfterHit = false;
  int hitsSeen = 0;
  auto hintSays = [](const char* text) {
    GameObject* panel = Object(ArenaHint::kPanelName);
    Text* caption = panel ? panel->transform.FindByName("Text")->owner->GetComponent<Text>() : nullptr;
    return panel && panel->isActive && caption && caption->value_ == text;
  };
  steps.push_back({"the fight", [&] { fighting = true; }, 2400, [&] { return guardAfterHit; }, true});
  Play(steps, [&] {
    Boss* boss = TheBoss();
    BossControls* controls = Part<BossControls>("Boss Control Area");
    if (!fighting || boss == nullptr || controls == nullptr) return;
    const bool guarding = boss->requestedStateId_ == BossStateGuardId;
    if (fighter.armHits == 0) {
      guardShown |= guarding && hintSays(ArenaHint::kGuardText);
      steerShown |= controls->controlling_ && hintSays(ArenaHint::kSteerText);
    } else {
      if (hitsSeen == 0) hitsSeen = gamerun::frame;
      shownAfterHit |= gamerun::frame > hitsSeen + 2 && Object(ArenaHint::kPanelName)->isActive;
      guardAfterHit |= gamerun::frame > hitsSeen + 2 && guarding;
    }
    fighter.Frame();
  });
  EXPECT_TRUE(guardShown) << "no guard hint in a guard before the first arm hit";
  EXPECT_TRUE(steerShown) << "no arm hint while steering";
  EXPECT_FALSE(shownAfterHit) << "the hint came back after the first arm hit";
}

// The arm turned against the boss is the way to win: with it a player that is never felled wins
// in two to three minutes, while shots alone in two minutes take off less than a third of the
// boss's health (they would need more than six).
TEST_F(BossFight, WithTheArmAPlayerNeverFelledWinsInTwoToThreeMinutes) {
  Fighter withTheArm;
  withTheArm.possesses = true;
  const FightLength fight = Measure(withTheArm, 300.0f);
  EXPECT_TRUE(fight.won);
  EXPECT_GT(fight.fighter.armHits, 3);
  EXPECT_GT(fight.seconds, 90.0f);
  EXPECT_LT(fight.seconds, 180.0f);
}

TEST_F(BossFight, ShotsAloneTakeOffLessThanAThirdInTwoMinutes) {
  const FightLength fight = Measure(Fighter{}, 120.0f);
  EXPECT_FALSE(fight.won);
  EXPECT_GT(fight.bossLoss, 0.0f);
  EXPECT_LT(fight.bossLoss, fight.maxHp / 3.0f);
}

// A hand that sweeps the pointer across the boss while it steers, as the hint asks, brings the
// arm into the body in most of the five-second steers.
TEST_F(BossFight, APointerSweptAcrossTheBossSwingsTheArmIntoItsBody) {
  Fighter sweeper;
  sweeper.possesses = true;
  sweeper.sweeps = true;
  const FightLength fight = Measure(sweeper, 90.0f);
  ASSERT_GE(fight.fighter.possessions, 2);
  EXPECT_GE(fight.fighter.armHits * 4, fight.fighter.possessions * 3)
      << fight.fighter.armHits << " arm hits in " << fight.fighter.possessions << " steers";
}

// A player that dodges the rocks and the swing where it can, fires and turns the arm, may fall
// and come back through the vine: it still wins within five minutes.
TEST_F(BossFight, AFighterThatCanFallWinsWithinFiveMinutes) {
  Fighter fighter;
  fighter.possesses = true;
  fighter.unhurt = false;
  fighter.dodges = true;
  const FightLength fight = Measure(fighter, 300.0f);
  EXPECT_TRUE(fight.won);
  EXPECT_GT(fight.fighter.bodyLoss, 50.0f) << "the fight never threatened the body";
}

}  // namespace
