// After a death the body comes back under the player's hand: dying on a hazard in the real loop,
// waiting out the fade and the respawn, then holding D must walk the body.
#include <gtest/gtest.h>

#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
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

}  // namespace
