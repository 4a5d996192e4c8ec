// A walking enemy sees what it hunts: the body standing near a walker, bare or wearing the mask,
// is chased and struck in the real loop (walkers with no sight stood by forever).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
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

// The body at rest beside the enemy.
void PlaceBeside(GameObject& body, const SightCase& c) {
  body.transform.SetPosition(Where(c.enemy) + vec2{c.besideX, 10.0f});
  if (auto* rigid = body.GetComponent<RigidBody2D>()) rigid->velocity = {0.0f, 0.0f};
}

void WearTheMask(Mask& mask) {
  if (mask.merged_) return;
  if (GameObject* head = Object("Head")) mask.Merge(head);
}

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
      PlaceBeside(*body, c);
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

// The body wearing the mask touches through its "FacedCollider" (tag FacedPlayer): a walker that
// looked only for the bare body and the mask never saw it, and struck it for nothing.
TEST_P(EnemySight, TheBodyWearingTheMaskIsChasedAndHurt) {
  const SightCase& c = GetParam();
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(c.sceneIndex);
  float poolAtStart = -1.0f, poolLeast = -1.0f;
  bool chased = false, worn = true;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (f < 12) return;
    Player* player = Part<Player>("Player");
    GameObject* body = Object("Player");
    BasicEnemy* enemy = Part<BasicEnemy>(c.enemy);
    Mask* mask = Part<Mask>("Mask");
    if (!player || !body || !enemy || !mask) return;
    if (f == 30) WearTheMask(*mask);
    if (f == 40) {
      PlaceBeside(*body, c);
      poolAtStart = player->HitPointsOfPool();
      poolLeast = poolAtStart;
    }
    if (f <= 40) return;
    if (!mask->merged_ && poolLeast == poolAtStart) worn = false;
    if (enemy->aggro_) chased = true;
    if (player->HitPointsOfPool() < poolLeast) poolLeast = player->HitPointsOfPool();
    if (f >= 40 + 300) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GT(poolAtStart, 0.0f) << "no player or no " << c.enemy << " in the level";
  EXPECT_TRUE(worn) << "the mask came off before any hit";
  EXPECT_TRUE(chased) << c.enemy << " never chased the body wearing the mask";
  EXPECT_LT(poolLeast, poolAtStart) << c.enemy << " never hurt the body wearing the mask";
}

// The fight can be won: the body wearing the mask that strikes twice a second fells the walker
// before the walker fells it.
TEST_P(EnemySight, TheBodyWearingTheMaskStrikingBackFellsTheEnemy) {
  const SightCase& c = GetParam();
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(c.sceneIndex);
  bool enemyDown = false, bodyDown = false;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (f < 12) return;
    Player* player = Part<Player>("Player");
    GameObject* body = Object("Player");
    BasicEnemy* enemy = Part<BasicEnemy>(c.enemy);
    Mask* mask = Part<Mask>("Mask");
    if (!player || !body || !enemy || !mask) return;
    if (f == 30) WearTheMask(*mask);
    if (f == 40) {
      PlaceBeside(*body, c);
      // Face the walker.
      gamerun::PushKey(c.besideX > 0 ? SDLK_a : SDLK_d, true);
    }
    if (f == 42) gamerun::PushKey(c.besideX > 0 ? SDLK_a : SDLK_d, false);
    if (f <= 42) return;
    if (f % 15 == 0) gamerun::PushKey(SDLK_LSHIFT, true);
    if (f % 15 == 2) gamerun::PushKey(SDLK_LSHIFT, false);
    // A struck enemy is pushed off: walk after it.
    const float towardEnemy = enemy->transform->globalPosition.x - body->transform.globalPosition.x;
    const SDL_Keycode walk = towardEnemy > 0.0f ? SDLK_d : SDLK_a;
    if (f % 15 == 4 && std::fabs(towardEnemy) > 150.0f) gamerun::PushKey(walk, true);
    if (f % 15 == 10) {
      gamerun::PushKey(SDLK_a, false);
      gamerun::PushKey(SDLK_d, false);
    }
    if (enemy->dead_) enemyDown = true;
    if (player->dead_ && !enemyDown) bodyDown = true;
    if (f >= 40 + 300 || enemyDown || bodyDown) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(enemyDown) << c.enemy << " still stood after ten seconds of strikes";
  EXPECT_FALSE(bodyDown) << "the body fell first";
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemySight,
                         testing::Values(SightCase{"ForestWalker", 6, "Walker 1", 160.0f},
                                         SightCase{"Rootway", 7, "Walker 1", 160.0f},
                                         SightCase{"Mire", 8, "Walker 1", -160.0f},
                                         SightCase{"ThornGate", 11, "Walker 1", 160.0f}),
                         [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

// A walker that sees must not patrol where the body comes back: from anywhere between its patrol
// limits its sight (560 wide round it) stays clear of every checkpoint and of the level start, or
// a body respawned bare would be struck again before the player has moved.
class EnemyPatrolClear : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(EnemyPatrolClear, NoSeeingWalkerPatrolsWithinSightOfARespawnSpot) {
  constexpr float kSightHalfWidth = 280.0f;
  gamerun::LoadSceneAt(GetParam());
  std::vector<std::string> problems;
  int seeing = 0;
  gamerun::script[20] = [&] {
    std::vector<std::pair<std::string, float>> spots{{"the level start", Where("Player").x}};
    for (const char* name : {"Checkpoint 1", "Checkpoint 2", "Checkpoint 3"})
      if (Object(name)) spots.emplace_back(name, Where(name).x);
    for (auto& [tag, objects] : objectsByTag) {
      if (tag.name != "Enemy") continue;
      for (GameObject* object : objects) {
        BasicEnemy* enemy = object ? object->GetComponent<BasicEnemy>() : nullptr;
        if (!enemy || !object->transform.FindByName("LineOfSight")) continue;
        ++seeing;
        if (enemy->leftLimit_ == 0.0f || enemy->rightLimit_ == 0.0f) {
          problems.push_back(object->name + " patrols without limits");
          continue;
        }
        for (const auto& [spot, x] : spots) {
          if (x > enemy->leftLimit_ - kSightHalfWidth && x < enemy->rightLimit_ + kSightHalfWidth)
            problems.push_back(object->name + " sees " + spot + " from its patrol");
        }
      }
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GT(seeing, 0) << "no walker with a line of sight in the level";
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyPatrolClear, testing::Values(6, 7, 8, 11));

}  // namespace
