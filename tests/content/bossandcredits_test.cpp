// The boss fight won with pushed mouse and key input, and the credits rolling back to the title
// menu, in the real program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/animator.h"
#include "content/bossfighter.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"
#include "ui/bosshpui.h"
#include "ui/buttoncallbacks.h"
#include "ui/text.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;
using scenelookup::ScreenOf;

class BossAndCredits : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

// The fight: the challenge stone wakes the boss, body and mask open the vine together and the body
// walks into the arena, the mask fires at the boss and turns its arm against it in each guard
// until it falls (the body steps aside from rocks and swings, and comes back through the vine
// after a fall), the body walks on through the opened exit to the core and its touch wins the
// level, which hands over to the credits.
TEST_F(BossAndCredits, TheBossFightIsWonWithScriptedInput) {
  gamerun::msPerFrame = 67;  // four fixed steps a frame
  gamerun::LoadSceneAt(13);
  bool fightStarted = false, doorArmed = false, phaseTwo = false, died = false, exitOpened = false;
  bool coreWoke = false;
  float barAfterHits = 1.0f;
  int sceneAfterWin = -1;
  std::string winSaid;
  SDL_Point winButton{0, 0};
  int clickStep = 0;
  int phase = 0, diedAt = 0;
  Fighter fighter;
  fighter.possesses = true;
  fighter.unhurt = false;
  fighter.dodges = true;
  gamerun::everyFrame = [&] {
    const int at = gamerun::frame;
    if (at < 12) return;
    Boss* boss = Part<Boss>("Boss");
    if (std::getenv("TAMSEL_TRACE") && at % 25 == 0 && boss)
      std::printf("f%d phase %d hp %.0f state %d dead %d player %.0f %.0f dmg %.0f scene %d\n", at, phase, boss->HitPoints(),
                  boss->requestedStateId_, boss->isDead_, Where("Player").x, Where("Player").y,
                  Object("Player") && Object("Player")->GetComponent<Character>() ? Object("Player")->GetComponent<Character>()->damageTaken_ : -1.0f,
                  currentSceneIndex);
    if (phase == 0) {
      // Onto the challenge stone.
      if (GameObject* player = Object("Player")) {
        player->transform.SetPosition(Where("Challenge Stone") + vec2{0.0f, 30.0f});
        if (auto* body = player->GetComponent<RigidBody2D>()) body->velocity = {0.0f, 0.0f};
      }
      phase = 1;
      return;
    }
    if (phase == 1) {
      if (boss && boss->fightStarted_) {
        fightStarted = true;
        doorArmed = Part<BossDoorTrigger>("Boss Vine Trigger") && !Part<BossDoorTrigger>("Boss Vine Trigger")->disabled_;
        // Body and mask at the vine together open it.
        if (GameObject* player = Object("Player")) player->transform.SetPosition(Where("Boss Vine Trigger") + vec2{0.0f, -100.0f});
        if (GameObject* mask = Object("Mask")) mask->transform.SetPosition(Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
        phase = 11;
      }
      if (at > 200) phase = 9;
      return;
    }
    if (phase == 11) {
      if (at % 3 == 0) {
        const SDL_Point aim = ScreenOf(Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
        gamerun::PushMouse(aim.x, aim.y, false, false);
      }
      if (Part<VineDoor>("Left Vine") && !Part<VineDoor>("Left Vine")->IsAtStart()) {
        gamerun::PushKey(SDLK_d, true);
        phase = 12;
      }
      if (at > 400) phase = 9;
      return;
    }
    if (phase == 12) {
      // In past the close trigger, then the fight.
      if (at % 3 == 0) {
        const SDL_Point aim = ScreenOf(Where("Player") + vec2{60.0f, 120.0f});
        gamerun::PushMouse(aim.x, aim.y, false, false);
      }
      if (Where("Player").x > Where("Close Trigger").x + 80.0f) {
        gamerun::PushKey(SDLK_d, false);
        phase = 2;
      }
      if (at > 600) phase = 9;
      return;
    }
    if (phase == 2) {
      // Fire at the boss, turn its arm against it in each guard, step out of the rocks' and the
      // swing's way; after a fall, back through the vine.
      fighter.Frame();
      if (boss && boss->currentPhaseList_ == &boss->phase2Attack_) phaseTwo = true;
      if (BossHPUI* bar = Part<BossHPUI>("Boss HP Bar")) barAfterHits = std::min(barAfterHits, bar->fullPercentRight_);
      if (boss && boss->isDead_) {
        died = true;
        diedAt = at;
        phase = 3;
      }
      if (at > 6000) phase = 9;
      return;
    }
    if (phase == 3) {
      coreWoke = Part<BossCore>("Core") && Part<BossCore>("Core")->state_ != CoreDormant;
      if (at - diedAt < 90) return;
      exitOpened = Part<VineDoor>("Right Vine") && !Part<VineDoor>("Right Vine")->IsAtStart();
      // Walk right with D held, through the opened exit.
      gamerun::PushKey(SDLK_d, true);
      phase = 5;
      return;
    }
    if (phase == 5) {
      // Keep the pointer ahead of the body so the mask flies along.
      if (at % 10 == 0) {
        const SDL_Point aim = ScreenOf(Where("Player") + vec2{200.0f, 60.0f});
        gamerun::PushMouse(aim.x, aim.y, false, false);
      }
      if (winScreenPage_ != nullptr && winScreenPage_->isActive) {
        // The win page after the core: it says so, and its button rolls the credits.
        gamerun::PushKey(SDLK_d, false);
        Transform* title = winScreenPage_->transform.FindByName("Title");
        Text* said = title != nullptr ? title->owner->GetComponent<Text>() : nullptr;
        winSaid = said != nullptr ? said->value_ : "";
        gamerun::SaveShot("boss_win_page");
        phase = 6;
      }
      if (currentSceneIndex == 14) phase = 9;  // on to the credits with no page between
      if (at - diedAt > 2500) phase = 9;
      return;
    }
    if (phase == 6) {
      // Over the button (placed by now), down, and two frames later up; the cursor's hit point
      // lies half a cursor left of and above the pointer.
      Transform* button = winScreenPage_ != nullptr ? winScreenPage_->transform.FindByName("Menu") : nullptr;
      if (button != nullptr)
        winButton = gamerun::ScreenOfWorldNow(button->globalPosition.x + 16.0f, button->globalPosition.y - 16.0f);
      const int step = clickStep++;
      gamerun::PushMouse(winButton.x, winButton.y, step == 1, step == 3);
      if (step == 3) phase = 8;
      return;
    }
    if (phase == 8) {
      if (currentSceneIndex == 14) {
        sceneAfterWin = currentSceneIndex;
        phase = 9;
      }
      if (at - diedAt > 3000) phase = 9;
      return;
    }
    if (phase == 9) {
      gamerun::PushQuit();
      phase = 10;
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(fightStarted) << "the challenge stone did not wake the boss";
  EXPECT_TRUE(doorArmed) << "the vine trigger was not armed by the fight's start";
  EXPECT_LT(barAfterHits, 0.6f) << "the two-sided bar did not follow the hits";
  EXPECT_TRUE(phaseTwo) << "no roar into the second phase at half health";
  EXPECT_TRUE(died) << "the boss did not fall";
  EXPECT_TRUE(coreWoke);
  EXPECT_TRUE(exitOpened);
  EXPECT_EQ(winSaid, "The forest is awake") << "no win page after the core";
  EXPECT_EQ(sceneAfterWin, 14) << "the win page's button did not lead to the credits";
}

// The credits roll (a tap of Shift goes on where a page waits) and hand back to the title menu.
TEST_F(BossAndCredits, TheCreditsRollBackToTheTitleMenu) {
  gamerun::msPerFrame = 100;
  gamerun::LoadSceneAt(14);
  int loaded = -2, after = -2;
  gamerun::script[8] = [&] { loaded = currentSceneIndex; };
  gamerun::everyFrame = [&] {
    // Short taps only: holding Shift for the skip time would skip the whole cutscene.
    if (gamerun::frame > 12 && gamerun::frame % 30 == 0) gamerun::PushKey(SDLK_LSHIFT, true);
    if (gamerun::frame > 12 && gamerun::frame % 30 == 2) gamerun::PushKey(SDLK_LSHIFT, false);
    if (gamerun::frame > 12 && after == -2 && currentSceneIndex == 1) {
      after = 1;
      gamerun::PushQuit();
    }
    if (gamerun::frame == 1500) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(loaded, 14);
  EXPECT_EQ(after, 1) << "the credits did not return to the title menu";
}

}  // namespace
