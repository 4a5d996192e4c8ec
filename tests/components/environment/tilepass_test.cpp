/*
 * Runs the tilemap's collision pass, its probe ahead and its ray cast against a small map parsed
 * from text, with real game objects as the movers. The fixture loads the map, and Body builds the
 * boxes and records them for destruction. Tests hand characters and bullets to the pass through
 * the global PlatformerCharacterList and BulletList, call ResolveCollisions for one step, and read
 * back velocities, contact codes and flags. Because those lists outlive a test, TearDown empties
 * them.
 */
#include "components/environment/tilepass.h"
#include "gamefiles/tilerules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "components/environment/tilemapmanager.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/characters/platformercharacter.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/linecollider.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

namespace {

// A walker that counts its landings.
class LandingWalker : public PlatformerCharacter {
 public:
  static constexpr const char* TypeName = "class LandingWalker";
  Component* Clone() override { return new LandingWalker(*this); }
  void OnLanded() override { ++landings; }
  int landings = 0;
};

// A 10 x 10 map of 64-unit cells with a solid floor (row 1) and a wall (column 6).
class TilePass : public ::testing::Test {
 protected:
  void SetUp() override {
    // The landing test turns a distance into a speed by multiplying by 60, so the step length has
    // to be fixed here.
    fixedDeltaTime = 1.0f / 60.0f;
    TilemapManager::colliderSize = {64.0f, 64.0f};
    TilemapManager::spriteSize = {64.0f, 64.0f};
    std::string rows;
    // The text starts with the top row, 9, and ends with row 0, so that row 1 lies at y 64 to 128
    // and its top is the floor the tests stand on.
    for (int row = 9; row >= 0; --row) {
      for (int column = 0; column < 10; ++column) rows += (row == 1 || column == 6) ? "1 " : "0 ";
      rows += "\n";
    }
    std::istringstream stream(rows);
    TilemapManager::Load(10, 10, 2, 1, "None", {}, stream);
    // The open cells are written as 0; making that entry passable leaves the floor and the wall as
    // the solid cells.
    TileSprites[0].passable = true;
  }
  void TearDown() override {
    // The lists hold plain pointers to components of the objects destroyed below, so they are
    // emptied first.
    PlatformerCharacterList.clear();
    BulletList.clear();
    for (GameObject* object : objects) GameObject::Destroy(object);
  }

  // A body of 40 x 40 whose box has its lower-left corner at `at`, moving at `velocity`.
  GameObject* Body(vec2 at, vec2 velocity) {
    GameObject* object = new GameObject("Body");
    // A transform's position is the centre of the box, so half of 40 is added: a corner at (100,
    // 130) gives the position (120, 150).
    object->transform.SetPosition(at + vec2{20.0f, 20.0f});
    object->transform.SetScale(40.0f, 40.0f);
    object->AddComponent<RigidBody2D>()->velocity = velocity;
    object->AddComponent<AABBCollider>()->Update();
    objects.push_back(object);
    return object;
  }

  std::vector<GameObject*> objects;
};

}  // namespace

TEST_F(TilePass, FallingCharacterLandsOnTheFloor) {
  // At 600 units a second one step covers 10 units, which would take the lower edge from 130 to
  // 120, below the floor's top at 128.
  GameObject* object = Body({100.0f, 130.0f}, {0.0f, -600.0f});
  LandingWalker* walker = object->AddComponent<LandingWalker>();
  walker->collider_ = object->collider;
  walker->airborneTime_ = 0.5f;
  PlatformerCharacterList.push_back(walker);
  TilemapManager::ResolveCollisions();
  RigidBody2D* body = object->GetComponent<RigidBody2D>();
  // The fall is cut to the gap that is left, with 0.01 kept above the floor: -1.99 units in 1/60 s
  // is -119.4.
  EXPECT_NEAR(body->velocity.y, (128.01f - 130.0f) * 60.0f, 0.01f);
  EXPECT_TRUE(body->keepVelocityY);
  EXPECT_TRUE(body->hasPendingVelocity);
  EXPECT_EQ(body->pendingVelocity.y, 0.0f);  // the next step starts without speed into the floor
  EXPECT_EQ(walker->state_, 4);
  EXPECT_TRUE(walker->grounded_);
  EXPECT_EQ(walker->landings, 1);
  EXPECT_EQ(walker->airborneTime_, 0.0f);

  // Landing again straight away: no hook below 0.02 s in the air.
  body->velocity = {0.0f, -600.0f};
  // The first landing set airborneTime_ to zero, so this contact comes below the limit and the
  // count stays at 1.
  TilemapManager::ResolveCollisions();
  EXPECT_EQ(walker->landings, 1);
  // An inactive character is left alone.
  object->isActive = false;
  body->velocity = {0.0f, -600.0f};
  TilemapManager::ResolveCollisions();
  // Resolving would have cut the speed as above, so an exact -600 shows that the pass skipped the
  // character.
  EXPECT_EQ(body->velocity.y, -600.0f);
}

TEST_F(TilePass, BulletsEndOnSolidTilesAndRocksBreak) {
  // The right edge starts at 380 and one step adds 15, so it would end at 395, inside the wall.
  GameObject* shot = Body({340.0f, 200.0f}, {900.0f, 0.0f});  // wall at x = 384
  shot->AddComponent<Bullet>();
  GameObject* spark = new GameObject("Spark");
  // The child shows that switching the bullet off reaches the objects below it too.
  shot->transform.AddChild(spark);
  GameObject* rock = Body({340.0f, 300.0f}, {900.0f, 0.0f});
  BossRock* rockPart = rock->AddComponent<BossRock>();
  BulletList = {shot->GetComponent<Bullet>(), rockPart};
  TilemapManager::ResolveCollisions();
  EXPECT_FALSE(shot->isActive);
  EXPECT_FALSE(shot->isActiveSelf);
  EXPECT_FALSE(spark->isActive);
  EXPECT_TRUE(rock->isActive);
  EXPECT_TRUE(rockPart->broken_);
}

TEST_F(TilePass, TheObjectNamedBossGetsItsWallContacts) {
  GameObject* named = Body({340.0f, 128.5f}, {0.0f, 0.0f});  // right edge 4 short of the wall
  named->name = "Boss";
  GameObject* other = Body({340.0f, 128.5f}, {0.0f, 0.0f});
  other->name = "Boss Copy";
  other->tag = Tag("Boss");
  Boss* bosses[2] = {named->AddComponent<Boss>(), other->AddComponent<Boss>()};
  for (Boss* boss : bosses) {
    boss->collider_ = boss->owner->collider;
    boss->facing_ = 1.0f;
    boss->tileContacts_ = 0;
    PlatformerCharacterList.push_back(boss);
  }
  TilemapManager::ResolveCollisions();
  // Both bosses stand at the same place with the same facing, so only the name can explain the
  // difference.
  EXPECT_EQ(bosses[0]->tileContacts_, 4);
  EXPECT_EQ(bosses[1]->tileContacts_, 0);  // the tag alone does not count
}

TEST_F(TilePass, ProbeAndRayCastGoThroughTheObjects) {
  GameObject* object = Body({300.0f, 128.5f}, {0.0f, 0.0f});
  LandingWalker* walker = object->AddComponent<LandingWalker>();
  walker->collider_ = object->collider;
  walker->facing_ = 1.0f;
  // The wall at column 6 (x 384) is more than 5 ahead of x 340: ground ahead, no wall.
  EXPECT_EQ(TilemapManager::ProbeAhead(object), 0);
  // Only x changes: the centre at 148.5 keeps the lower edge at 128.5, while the right edge moves
  // to 390, past the wall's face at 384.
  object->transform.SetPosition(370.0f, 148.5f);
  // No frame loop runs here, so the collider is brought up to date by hand after the move.
  object->collider->Update();
  EXPECT_EQ(TilemapManager::ProbeAhead(object), 4);

  LineCollider line;
  // At y 300 the ray crosses open cells until column 6 at x 384; the shorter ray below ends at
  // 300, before the wall.
  line.start = {100.0f, 300.0f};
  line.end = {600.0f, 300.0f};
  EXPECT_TRUE(TilemapManager::RayCast(&line));
  line.end = {300.0f, 300.0f};
  EXPECT_FALSE(TilemapManager::RayCast(&line));
}
