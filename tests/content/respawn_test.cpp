// After a death the body comes back under the player's hand: dying on a hazard in the real loop,
// waiting out the fade and the respawn, then holding D must walk the body.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"
#include "system/input.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Place;
using scenelookup::Where;

struct DeathCase {
  const char* name;
  int sceneIndex;
  const char* hazard;  // the object the body is put on to die
  vec2 pointer;        // screen pixel the pointer rests on, as a player's hand would
};

class RespawnControl : public testing::TestWithParam<DeathCase> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(RespawnControl, HeldDWalksTheBodyAfterTheRespawn) {
  const DeathCase& c = GetParam();
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::LoadSceneAt(c.sceneIndex);
  enum Phase { Start, Dying, Respawning, Walking, Done } phase = Start;
  int phaseFrame = 0;
  float xBefore = 0.0f, xAfter = 0.0f;
  bool died = false, respawned = false;
  std::string state;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (f < 12) return;
    if (f % 4 == 0) gamerun::PushMouse(static_cast<int>(c.pointer.x), static_cast<int>(c.pointer.y), false, false);
    Player* player = Part<Player>("Player");
    GameObject* body = Object("Player");
    if (!player || !body) return;
    switch (phase) {
      case Start:
        if (f < 40) return;
        // One touch of the hazard takes the rest of the pool.
        player->damageTaken_ = player->maxHp_ - 1.0f;
        body->transform.SetPosition(Where(c.hazard) + vec2{0.0f, 30.0f});
        if (auto* rigid = body->GetComponent<RigidBody2D>()) rigid->velocity = {0.0f, 0.0f};
        phase = Dying;
        phaseFrame = f;
        return;
      case Dying:
        if (player->dead_) died = true;
        if (died && !player->dead_) {
          phase = Respawning;
          phaseFrame = f;
        } else if (f - phaseFrame > 400) {
          phase = Done;
          gamerun::PushQuit();
        }
        return;
      case Respawning:
        if (!player->respawning_ && !player->dead_) {
          respawned = true;
          phase = Walking;
          phaseFrame = f;
          // A beat later, as a player sees the body back, D is held for three seconds; the body
          // must still walk in its last second (once the death's fade has finished too).
          gamerun::script[f + 10] = [] { gamerun::PushKey(SDLK_d, true); };
          gamerun::script[f + 70] = [&] { xBefore = Where("Player").x; };
          gamerun::script[f + 100] = [&] {
            xAfter = Where("Player").x;
            Player* p = Part<Player>("Player");
            Mask* m = Part<Mask>("Mask");
            state = "controlled " + std::to_string(p->controlled_) + " locked " + std::to_string(p->movementLocked) +
                    " frozen " + std::to_string(p->frozen_) + " respawning " + std::to_string(p->respawning_) +
                    " anim " + std::to_string(p->animState_) + " mask merged " + std::to_string(m && m->merged_);
            gamerun::PushKey(SDLK_d, false);
            gamerun::PushQuit();
          };
        } else if (f - phaseFrame > 600) {
          phase = Done;
          gamerun::PushQuit();
        }
        return;
      default:
        return;
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(died) << "the hazard did not kill the body";
  EXPECT_TRUE(respawned) << "the body did not come back";
  EXPECT_GT(xAfter - xBefore, 40.0f) << "D held two seconds after the respawn, the last second moved "
                                   << xAfter - xBefore << "; " << state;
}

INSTANTIATE_TEST_SUITE_P(Levels, RespawnControl,
                         testing::Values(DeathCase{"Rootway", 7, "Spike Strip", {1400, 500}},
                                         DeathCase{"Forest", 6, "Spikes 1", {1400, 500}}),
                         [](const testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

// A checkpoint made the active one, a death, and D pushed the moment the respawn ends (every key
// let go first, as the play harness's probe does): the frame's two steps must walk the body.
struct CheckpointCase {
  const char* name;
  int sceneIndex;
  const char* checkpoint;
  bool maskWorn;        // the mask merged with the body before the death
  SDL_Keycode heldKey;  // held from before the death until the respawn ends; 0 for none
};

class CheckpointRespawn : public testing::TestWithParam<CheckpointCase> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(CheckpointRespawn, DPushedAsTheRespawnEndsWalksAtOnce) {
  const CheckpointCase& c = GetParam();
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(c.sceneIndex);
  enum Phase { Start, Touching, Merging, Dying, Releasing, Pushed, Done } phase = Start;
  int phaseFrame = 0, downFrame = -1, endedIn = -1;
  float xAtDown = 0.0f, moved = 0.0f;
  bool activated = false, respawned = false, sawDown = false;
  vec2 respawnAt{};
  std::string state;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (f < 14 || phase == Done) return;
    Player* player = Part<Player>("Player");
    GameObject* body = Object("Player");
    if (!player || !body) return;
    auto quit = [&] {
      endedIn = phase;
      phase = Done;
      gamerun::PushQuit();
    };
    switch (phase) {
      case Start:
        if (f < 30) return;
        body->transform.SetPosition(Where(c.checkpoint) + vec2{0.0f, 10.0f});
        if (player->rigidBody_) player->rigidBody_->velocity = {0.0f, 0.0f};
        phase = Touching;
        phaseFrame = f;
        return;
      case Touching:
        if (Checkpoint::playerRespawnPos.x == Where(c.checkpoint).x) activated = true;
        if (activated && f - phaseFrame > 20) {
          phase = c.maskWorn ? Merging : Dying;
          phaseFrame = f;
        } else if (f - phaseFrame > 120) {
          quit();
        }
        return;
      case Merging:
        // Worn as a player wears it after a merge (the merge itself is the possession tests' work).
        if (Mask* m = Part<Mask>("Mask"); m && !m->merged_) m->Merge(Object("Head"));
        if (Mask* m = Part<Mask>("Mask"); m && m->merged_) {
          phase = Dying;
          phaseFrame = f;
        } else if (f - phaseFrame > 300) {
          quit();
        }
        return;
      case Dying:
        if (f == phaseFrame) return;
        if (f == phaseFrame + 1) {
          if (c.heldKey) gamerun::PushKey(c.heldKey, true);
          player->TakeDirectDamage(player->HitPointsOfPool());
          return;
        }
        if (!player->dead_ && !player->respawning_ && f - phaseFrame > 5) {
          respawned = true;
          respawnAt = body->transform.globalPosition;
          if (c.heldKey) gamerun::PushKey(c.heldKey, false);
          phase = Releasing;
          phaseFrame = f;
        } else if (f - phaseFrame > 600) {
          quit();
        }
        return;
      case Releasing:
        if (c.heldKey && Input::IsDown(currentKeys, static_cast<uint8_t>(std::toupper(c.heldKey))) &&
            f - phaseFrame < 15)
          return;
        gamerun::PushKey(SDLK_d, true);
        phase = Pushed;
        phaseFrame = f;
        return;
      case Pushed:
        if (downFrame < 0 && Input::IsDown(currentKeys, 'D')) {
          sawDown = true;
          downFrame = f;
          xAtDown = body->transform.globalPosition.x;
        } else if (downFrame >= 0 && f == downFrame + 1) {
          moved = body->transform.globalPosition.x - xAtDown;
          Mask* m = Part<Mask>("Mask");
          state = "locked " + std::to_string(player->movementLocked) + " frozen " + std::to_string(player->frozen_) +
                  " controlled " + std::to_string(player->controlled_) + " state " +
                  std::to_string(player->state_) + " grounded " + std::to_string(player->grounded_) + " velocity (" +
                  std::to_string(player->rigidBody_ ? player->rigidBody_->velocity.x : 0.0f) + ", " +
                  std::to_string(player->rigidBody_ ? player->rigidBody_->velocity.y : 0.0f) + ") mask merged " +
                  std::to_string(m && m->merged_);
          gamerun::PushKey(SDLK_d, false);
          quit();
        } else if (f - phaseFrame > 30) {
          quit();
        }
        return;
      default:
        return;
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_TRUE(activated) << c.checkpoint << " never became the active checkpoint";
  ASSERT_TRUE(respawned) << "the body did not come back (the run ended in phase " << endedIn << ")";
  ASSERT_TRUE(sawDown) << "the pushed D never reached the game";
  EXPECT_GT(moved, 0.0f) << "respawned at (" << respawnAt.x << ", " << respawnAt.y
                         << "), D held for two steps moved the body " << moved << "; " << state;
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckpointRespawn,
                         testing::Values(CheckpointCase{"ThornGate2", 11, "Checkpoint 2", false, 0},
                                         CheckpointCase{"ThornGate2Worn", 11, "Checkpoint 2", true, 0},
                                         CheckpointCase{"ThornGate2HeldA", 11, "Checkpoint 2", false, SDLK_a},
                                         CheckpointCase{"ThornGate2HeldD", 11, "Checkpoint 2", false, SDLK_d},
                                         CheckpointCase{"ThornGate2WornHeldSpace", 11, "Checkpoint 2", true, SDLK_SPACE},
                                         CheckpointCase{"ThornGate1", 11, "Checkpoint 1", false, 0},
                                         CheckpointCase{"ThornGate3", 11, "Checkpoint 3", false, 0}),
                         [](const testing::TestParamInfo<CheckpointCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A stone a player jumps over on the way is taken as one walked past: ThornGate's first stone
// stands between the spikes and the timed switch, where a running jump carries the body over it.
TEST(CheckpointReach, ARunningJumpOverAStoneTakesIt) {
  gamerun::Reset();
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  constexpr int kThornGate = 11;
  gamerun::LoadSceneAt(kThornGate);
  bool lit = false;
  float highest = -1.0e9f, passedX = 0.0f;
  float stoneTop = 0.0f;
  gamerun::script[90] = [&] {
    GameObject* stone = Object("Checkpoint 1");
    ASSERT_NE(stone, nullptr);
    stoneTop = stone->transform.globalPosition.y + 0.5f * stone->transform.globalScale.y;
    Place("Player", Where("Checkpoint 1") + vec2{-260.0f, 0.0f});
    Place("Mask", Where("Player") + vec2{0.0f, 80.0f});  // by the body, or the far mask holds it
    gamerun::PushKey(SDLK_d, true);
  };
  gamerun::script[94] = [] { gamerun::PushKey(SDLK_SPACE, true); };
  gamerun::script[100] = [] { gamerun::PushKey(SDLK_SPACE, false); };
  gamerun::everyFrame = [&] {
    if (gamerun::frame < 94) return;
    const vec2 body = Where("Player");
    if (std::fabs(body.x - Where("Checkpoint 1").x) < 40.0f) highest = std::fmax(highest, body.y);
    lit |= Checkpoint::playerRespawnPos.x == Where("Checkpoint 1").x;
    if (gamerun::frame == 125) {
      passedX = body.x - Where("Checkpoint 1").x;
      gamerun::PushKey(SDLK_d, false);
      gamerun::PushQuit();
    }
  };
  gamerun::Run();
  EXPECT_GT(passedX, 50.0f) << "the body did not run past the stone: " << passedX << " highest " << highest << " top " << stoneTop;
  EXPECT_GT(highest, stoneTop) << "the body did not go over the stone";
  EXPECT_TRUE(lit) << "the stone jumped over was not taken";
  gamerun::Cleanup();
}

}  // namespace
