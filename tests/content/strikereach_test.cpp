// The body's strike through the real loop: a Shift press hits a creature pressed against the body,
// one lower than the body's middle and one below a body that stands higher, as well as one in
// front at the same height.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/story/tutorialenemycontroller.h"

namespace {

using scenelookup::Part;

constexpr int kTutorial = 4;

struct StrikeCase {
  const char* what;
  float ahead;   // the creature's middle ahead of the body's
  float raised;  // the body held this far above the creature's ground
  float size;    // the creature's scale (the scene's is 120)
};

void PrintTo(const StrikeCase& c, std::ostream* out) { *out << c.what; }

class StrikeReach : public testing::TestWithParam<StrikeCase> {
 protected:
  void SetUp() override {
    gamerun::Reset();
    gamerun::msPerFrame = 17;  // one fixed step a frame: the body is struck at the height it was put at
    gamerun::LoadSceneAt(kTutorial);
  }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(StrikeReach, AShiftPressHitsTheCreature) {
  const StrikeCase c = GetParam();
  int wokeAt = 0;
  float damageBefore = -1.0f, damageAfter = -1.0f;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    BasicEnemy* creature = Part<BasicEnemy>("Tutorial Walker");
    Player* body = Part<Player>("Player");
    if (f < 20 || creature == nullptr || body == nullptr) return;
    if (wokeAt == 0) {
      creature->transform->SetScale(c.size, c.size);
      Part<TutorialEnemyController>("Enemy 1 Controller")->Activate();
      wokeAt = f;
    } else if (f == wokeAt + 150) {  // it has walked to its place and made its one attack
      const vec2 at = creature->transform->globalPosition;
      const float sizeDrop = (120.0f - c.size) * 0.5f;  // a smaller creature's middle sits lower
      scenelookup::Place("Player", at + vec2{-c.ahead, c.raised + sizeDrop - 7.0f});
      body->facing_ = 1.0f;
      damageBefore = creature->damageTaken_;
      gamerun::PushKey(SDLK_LSHIFT, true);
    } else if (f == wokeAt + 152) {
      gamerun::PushKey(SDLK_LSHIFT, false);
    } else if (f == wokeAt + 160) {
      damageAfter = creature->damageTaken_;
      gamerun::PushQuit();
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GE(damageBefore, 0.0f) << "the creature never stood in place";
  EXPECT_GT(damageAfter, damageBefore) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrikeReach,
    testing::Values(StrikeCase{"in front at the same height", 100.0f, 0.0f, 120.0f},
                    StrikeCase{"below a body on a step", 90.0f, 70.0f, 120.0f},
                    StrikeCase{"small, lower than the body's middle", 70.0f, 0.0f, 50.0f},
                    StrikeCase{"small, pressed against the body", 20.0f, 0.0f, 50.0f},
                    StrikeCase{"small, a little behind the body's middle", -10.0f, 0.0f, 50.0f}),
    [](const testing::TestParamInfo<StrikeCase>& info) { return std::to_string(info.index); });

}  // namespace
