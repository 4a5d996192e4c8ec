// A walking enemy sees what it hunts: the faceless body standing near a walker, with the mask
// flown off, is chased and struck in the real loop (walkers with no sight stood by forever).
#include <gtest/gtest.h>

#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

struct SightCase {
  const char* name;
  int sceneIndex;
  const char* enemy;
  float besideX;  // where the body is put, from the enemy
};

class EnemySight : public testing::TestWithParam<SightCase> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(EnemySight, TheFacelessBodyNearAnEnemyIsChasedAndHurt) {
  const SightCase& c = GetParam();
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::LoadSceneAt(c.sceneIndex);
  float poolAtStart = -1.0f, poolLeast = -1.0f;
  bool chased = false;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (f < 12) return;
    // The hand rests up and to the left: the mask stays away from the body.
    if (f % 4 == 0) gamerun::PushMouse(200, 150, false, false);
    Player* player = Part<Player>("Player");
    GameObject* body = Object("Player");
    BasicEnemy* enemy = Part<BasicEnemy>(c.enemy);
    if (!player || !body || !enemy) return;
    if (f == 40) {
      if (Mask* mask = Part<Mask>("Mask"); mask && mask->merged_) mask->Unmerge();
      body->transform.SetPosition(Where(c.enemy) + vec2{c.besideX, 10.0f});
      if (auto* rigid = body->GetComponent<RigidBody2D>()) rigid->velocity = {0.0f, 0.0f};
      poolAtStart = player->HitPointsOfPool();
      poolLeast = poolAtStart;
    }
    if (f <= 40) return;
    if (enemy->aggro_) chased = true;
    if (player->HitPointsOfPool() < poolLeast) poolLeast = player->HitPointsOfPool();
    if (f >= 40 + 300) gamerun::PushQuit();  // ten seconds
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GT(poolAtStart, 0.0f) << "no player or no " << c.enemy << " in the level";
  EXPECT_TRUE(chased) << c.enemy << " never chased the body standing beside it";
  EXPECT_LT(poolLeast, poolAtStart) << c.enemy << " stood by the body for ten seconds and never hurt it";
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemySight,
                         testing::Values(SightCase{"ForestWalker", 6, "Walker 1", 160.0f},
                                         SightCase{"Rootway", 7, "Walker 1", 160.0f},
                                         SightCase{"Mire", 8, "Walker 1", -160.0f},
                                         SightCase{"ThornGate", 11, "Walker 1", 160.0f}),
                         [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

}  // namespace
