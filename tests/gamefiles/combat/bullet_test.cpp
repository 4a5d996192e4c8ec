/*
 * Exercises the game's projectiles: how a shot is launched, flies, runs out of range and hits, and
 * how the manager picks one from the pool that the shooter's weapon type selects. The fixture
 * builds bullets, shooters and targets in a PhysicsWorld, and the tests call Launch, Update and
 * OnCollide by hand instead of stepping the simulation. A bullet waits inactive, becomes active on
 * launch and is free again once deactivated, so most assertions read isActive. The pools,
 * BulletList and prefabStorage outlive a single test, so they are cleared, compared against a
 * starting size or restored.
 */
#include "gamefiles/combat/bullet.h"
#include "support/cacheguard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "gamefiles/combat/playeroffencebullet.h"
#include "gamefiles/combat/weapon.h"
#include "objects/prefab.h"
#include "physics/physicsworld.h"
#include "system/programstate.h"

namespace {

// A bullet with speed 600 covers 600 / 60 = 10 units per Update at this step, which the range test
// counts on.
constexpr float kStep = 1.0f / 60.0f;

// Records damage instead of acting on it. The two vectors grow together, so hits[i] and sources[i]
// belong to the same call.
class Target : public Character {
 public:
  static constexpr const char* TypeName = "class Target";
  std::vector<float> hits;
  std::vector<GameObject*> sources;
  void TakeDamage(float amount, GameObject* source, bool) override {
    hits.push_back(amount);
    sources.push_back(source);
  }
  Component* Clone() override { return new Target(*this); }
};

// Stands in for a body the mask can ride. Tests set faced_ to mark it as ridden, and hits shows
// whether any damage still got through.
class RiddenBody : public ControllableCharacter {
 public:
  static constexpr const char* TypeName = "class RiddenBody";
  int hits = 0;
  void HandleControlInput() override {}
  void TakeDamage(float, GameObject*, bool) override { ++hits; }
  Component* Clone() override { return new RiddenBody(*this); }
};

class BulletTest : public ::testing::Test {
 protected:
  // The pools are static and could still hold entries from earlier code, so they are emptied
  // before the test as well as after it. The global step is set here so that distances per Update
  // do not depend on what ran before.
  void SetUp() override {
    fixedDeltaTime = kStep;
    BulletManager::objectPools.clear();
    BulletManager::componentPools.clear();
  }
  void TearDown() override {
    BulletManager::objectPools.clear();
    BulletManager::componentPools.clear();
  }

  // Kind must be Bullet or derive from it. The damage given here is the base value; Launch
  // multiplies it by the shooter's factor.
  template <class Kind>
  Kind* MakeBullet(const std::string& name, float speed, float range, float damage) {
    GameObject* object = world.MakeBox(name, "Bullet", {0, 0}, {1, 1});
    world.AddBody(object, false, 1.0f, 0.0f, 0.0f, {10000, 10000});
    Kind* bullet = object->AddComponent<Kind>();
    bullet->speed_ = speed;
    bullet->range_ = range;
    bullet->damage_ = damage;
    // Fire takes only inactive bullets, so one left active here would count as already in flight.
    object->SetActive(false, true);
    return bullet;
  }

  // The type doubles as the index into BulletManager::componentPools. Tests that call Launch
  // directly pass the multiplier again as an argument.
  GameObject* MakeShooter(vec2 position, int type, float multiplier) {
    GameObject* shooter = world.MakeObject("Shooter", "None", position);
    Weapon* weapon = shooter->AddComponent<Weapon>();
    weapon->weaponType_ = type;
    weapon->damageMultiplier_ = multiplier;
    return shooter;
  }

  // Builds the contact as the bullet sees it: self is the bullet, other is what it touched. Both
  // objects need a collider.
  static CollisionInfo Contact(GameObject* self, GameObject* other) {
    CollisionInfo info;
    info.self = self->collider;
    info.other = other->collider;
    return info;
  }

  PhysicsWorld world;
};

TEST_F(BulletTest, BlockRoundTripsAndTileBulletsStayListedOnlyWhileAlive) {
  Bullet source;
  source.speed_ = 400.0f;
  source.range_ = -1.0f;
  source.damage_ = 5.0f;
  source.collideWithTiles_ = true;
  EXPECT_EQ(source.Serialize(), "class Bullet\n400.000000\n-1.000000\n5.000000\n0\n1\n");

  // Sizes are compared with this starting value, not with zero, because other bullets may already
  // be listed.
  const size_t listed = BulletList.size();
  {
    // The inner scope destroys this bullet before the last check, which shows that destruction
    // takes it off the list.
    Bullet read;
    std::istringstream in("400.000000\n-1.000000\n5.000000\n0\n1\n");
    EXPECT_TRUE(read.Deserialize(in));
    EXPECT_FLOAT_EQ(read.range_, -1.0f);
    EXPECT_EQ(BulletList.size(), listed + 1);
    std::istringstream again("400.000000\n-1.000000\n5.000000\n0\n1\n");
    read.Deserialize(again);
    EXPECT_EQ(BulletList.size(), listed + 1);  // never listed twice

    Component* copy = read.Clone();
    EXPECT_EQ(BulletList.size(), listed + 2);
    // Removal on destruction cannot depend on the flag's current value. If it did, the deleted
    // copy would leave a dangling pointer in BulletList.
    static_cast<Bullet*>(copy)->collideWithTiles_ = false;  // flag turned off after listing
    delete copy;
    EXPECT_EQ(BulletList.size(), listed + 1);
  }
  EXPECT_EQ(BulletList.size(), listed);
}

TEST_F(BulletTest, LaunchFliesAtSpeedTowardTheTargetAndEndsAtRange) {
  Bullet* bullet = MakeBullet<Bullet>("Shot", 600.0f, 30.0f, 4.0f);
  GameObject* shooter = MakeShooter({10, 20}, 1, 2.5f);
  // From (10, 20) to (13, 24) the offset is (3, 4) with length 5, so the direction is (0.6, 0.8)
  // and the velocity 600 times that, (360, 480). Damage is 4 * 2.5 = 10.
  bullet->Launch(&shooter->transform, {13, 24}, 2.5f);
  EXPECT_TRUE(bullet->owner->isActive);
  EXPECT_FLOAT_EQ(bullet->damageDealt_, 10.0f);
  EXPECT_FLOAT_EQ(bullet->body_->velocity.x, 360.0f);
  EXPECT_FLOAT_EQ(bullet->body_->velocity.y, 480.0f);
  EXPECT_FLOAT_EQ(bullet->transform->globalPosition.x, 10.0f);
  EXPECT_FLOAT_EQ(bullet->transform->globalPosition.y, 20.0f);
  EXPECT_FLOAT_EQ(bullet->distanceTravelled_, 0.0f);

  bullet->Update();  // 10 units
  bullet->Update();  // 20
  EXPECT_TRUE(bullet->owner->isActive);
  // The limit is inclusive: the flight ends when the distance reaches the range, not only once it
  // has passed it.
  bullet->Update();  // 30: at range
  EXPECT_FALSE(bullet->owner->isActive);
}

TEST_F(BulletTest, RangeEdgesAndZeroLengthLaunch) {
  Bullet* endless = MakeBullet<Bullet>("Endless", 600.0f, -1.0f, 1.0f);
  Bullet* zero = MakeBullet<Bullet>("Zero", 600.0f, 0.0f, 1.0f);
  GameObject* shooter = MakeShooter({5, 5}, 1, 1.0f);
  // The offset has length zero, so normalising it must not divide by that length. The result is a
  // bullet at rest, not one with a NaN velocity.
  endless->Launch(&shooter->transform, {5, 5}, 1.0f);  // toward its own position
  EXPECT_FLOAT_EQ(endless->body_->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(endless->body_->velocity.y, 0.0f);
  // A negative range means no limit. Compared as a plain number, a distance of 0 would already
  // exceed -1 and end the flight on the first Update.
  for (int i = 0; i < 1000; ++i) endless->Update();
  EXPECT_TRUE(endless->owner->isActive);

  // Zero is a real limit, unlike a negative range, so a single Update ends this flight.
  zero->Launch(&shooter->transform, {6, 5}, 1.0f);
  zero->Update();
  EXPECT_FALSE(zero->owner->isActive);
}

TEST_F(BulletTest, FireTakesTheFirstIdleBulletOfThePoolAndNothingWhenAllFly) {
  // Slot 1 must exist before it is filled, because the weapon type is used as the index. Slots 0
  // and 2 stay empty.
  BulletManager::componentPools.resize(3);
  Bullet* first = MakeBullet<Bullet>("A", 100.0f, -1.0f, 1.0f);
  Bullet* second = MakeBullet<Bullet>("B", 100.0f, -1.0f, 1.0f);
  BulletManager::componentPools[1] = {first, second};
  GameObject* shooter = MakeShooter({0, 0}, 1, 1.0f);
  GameObject* other = MakeShooter({50, 0}, 1, 1.0f);  // same type: same pool

  BulletManager::Fire(&shooter->transform, {1, 0});
  EXPECT_TRUE(first->owner->isActive);
  EXPECT_FALSE(second->owner->isActive);
  // The pool belongs to the weapon type, not to the shooter, so this shot gets the second bullet
  // and starts it at the other shooter's x of 50.
  BulletManager::Fire(&other->transform, {60, 0});
  EXPECT_TRUE(second->owner->isActive);
  EXPECT_FLOAT_EQ(second->transform->globalPosition.x, 50.0f);

  // All in flight: nothing fires and nothing moves.
  BulletManager::Fire(&shooter->transform, {0, 1});
  // The x velocity is still that of the first shot. Had Fire reused this bullet for the target at
  // (0, 1), it would be 0.
  EXPECT_FLOAT_EQ(first->body_->velocity.x, 100.0f);

  // Deactivating the object is all it takes to return a bullet to its pool; there is no separate
  // release call.
  first->owner->SetActive(false, true);
  BulletManager::Fire(&shooter->transform, {0, 1});
  EXPECT_TRUE(first->owner->isActive);
  EXPECT_FLOAT_EQ(first->body_->velocity.y, 100.0f);

  // Type 5 and types without a pool fire nothing.
  first->owner->SetActive(false, true);
  shooter->GetComponent<Weapon>()->weaponType_ = WeaponNone;
  BulletManager::Fire(&shooter->transform, {0, 1});
  shooter->GetComponent<Weapon>()->weaponType_ = WeaponBossRockThrow;
  BulletManager::Fire(&shooter->transform, {0, 1});
  EXPECT_FALSE(first->owner->isActive);
}

TEST_F(BulletTest, UtilityShotEndsOnHitsButSparesTheBodyTheMaskRides) {
  Bullet* bullet = MakeBullet<Bullet>("Utility", 100.0f, -1.0f, 3.0f);
  GameObject* shooter = MakeShooter({0, 0}, 1, 2.0f);
  GameObject* targetObject = world.MakeBox("Flower", "Enemy", {5, 0}, {1, 1});
  Target* target = targetObject->AddComponent<Target>();
  GameObject* ridden = world.MakeBox("FacelessEnemy", "Enemy", {9, 0}, {1, 1});
  RiddenBody* body = ridden->AddComponent<RiddenBody>();
  // The same contact would hurt an unridden body. With faced_ set the bullet neither deals damage
  // nor is used up.
  body->faced_ = true;

  bullet->Launch(&shooter->transform, {1, 0}, 2.0f);
  CollisionInfo onBody = Contact(bullet->owner, ridden);
  bullet->OnCollide(onBody);
  EXPECT_EQ(body->hits, 0);
  EXPECT_TRUE(bullet->owner->isActive);  // flies on

  CollisionInfo onTarget = Contact(bullet->owner, targetObject);
  bullet->OnCollide(onTarget);
  ASSERT_EQ(target->hits.size(), 1u);
  // Base damage 3 times the launch multiplier 2.
  EXPECT_FLOAT_EQ(target->hits[0], 6.0f);
  // A plain bullet reports no source, while PlayerOffenceBullet passes its shooter, so TakeDamage
  // implementations have to accept null.
  EXPECT_EQ(target->sources[0], nullptr);
  EXPECT_FALSE(bullet->owner->isActive);
}

TEST_F(BulletTest, PiercingShotsHitEachCharacterOncePerFlight) {
  PlayerOffenceBullet* slash = MakeBullet<PlayerOffenceBullet>("Slash", 100.0f, -1.0f, 10.0f);
  GameObject* player = MakeShooter({0, 0}, 2, 1.0f);
  player->name = "Player";
  GameObject* targetObject = world.MakeBox("Enemy", "Enemy", {5, 0}, {1, 1});
  GameObject* head = world.MakeBox("Head", "CharacterHead", {5, 1}, {1, 1});
  world.Parent(targetObject, head);
  Target* target = targetObject->AddComponent<Target>();

  slash->Launch(&player->transform, {1, 0}, 1.0f);
  CollisionInfo onBody = Contact(slash->owner, targetObject);
  CollisionInfo onHead = Contact(slash->owner, head);  // the parent's character counts
  // Body, head and body again all lead to one character, so three contacts give one hit. Without
  // the per-flight list, a piercing shot would deal damage again on each contact.
  slash->OnCollide(onBody);
  slash->OnCollide(onHead);
  slash->OnCollide(onBody);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(target->sources[0], player);
  EXPECT_TRUE(slash->owner->isActive);

  slash->owner->SetActive(false, true);
  // Launching starts a new hit list, so the same character can be hit again, this time through the
  // head alone.
  slash->Launch(&player->transform, {1, 0}, 1.0f);
  slash->OnCollide(onHead);
  EXPECT_EQ(target->hits.size(), 2u);
}

TEST_F(BulletTest, MaskPulseTurnsToItsHeadingAndNeverHurtsAFacedBody) {
  MaskOffenceBullet* pulse = MakeBullet<MaskOffenceBullet>("Pulse", 100.0f, -1.0f, 2.0f);
  GameObject* mask = MakeShooter({0, 0}, 0, 1.0f);

  pulse->Launch(&mask->transform, {0, -5}, 1.0f);  // straight down
  EXPECT_FLOAT_EQ(pulse->transform->globalRotation, 270.0f);
  EXPECT_LT(pulse->transform->globalScale.y, 0.0f);
  pulse->owner->SetActive(false, true);
  // The vertical scale stays negative on a second flipped launch in a row, so its sign is set from
  // the heading and not toggled.
  pulse->Launch(&mask->transform, {0, 5}, 1.0f);  // straight up
  EXPECT_FLOAT_EQ(pulse->transform->globalRotation, 90.0f);
  EXPECT_LT(pulse->transform->globalScale.y, 0.0f);
  pulse->owner->SetActive(false, true);
  // A heading to the right comes out as 360, not 0, and the scale must turn positive again after
  // the flipped flights before it.
  pulse->Launch(&mask->transform, {5, 0}, 1.0f);
  EXPECT_FLOAT_EQ(pulse->transform->globalRotation, 360.0f);
  EXPECT_GT(pulse->transform->globalScale.y, 0.0f);

  GameObject* ridden = world.MakeBox("FacelessEnemy", "Enemy", {9, 0}, {1, 1});
  RiddenBody* body = ridden->AddComponent<RiddenBody>();
  body->faced_ = true;
  CollisionInfo onBody = Contact(pulse->owner, ridden);
  pulse->OnCollide(onBody);
  EXPECT_EQ(body->hits, 0);
  // The first contact put the body on the hit list even though it took no damage. Losing the face
  // in mid-flight therefore does not expose it to this pulse.
  body->faced_ = false;
  pulse->OnCollide(onBody);  // already in this flight's hit list
  EXPECT_EQ(body->hits, 0);
}

TEST_F(BulletTest, WeaponBlockReadsTheTypeAsUnsignedAndRejectsTypesBeyondTheTable) {
  Weapon weapon;
  weapon.weaponType_ = 2;
  weapon.damageMultiplier_ = 1.5f;
  EXPECT_EQ(weapon.Serialize(), "class Weapon\n2\n1.500000\n");
  Weapon read;
  std::istringstream in("3\n2.000000\n");
  EXPECT_TRUE(read.Deserialize(in));
  EXPECT_EQ(read.weaponType_, 3);
  EXPECT_FLOAT_EQ(read.damageMultiplier_, 2.0f);
  // The type serves as a pool index, so a number outside the table, such as 77, is replaced by
  // WeaponNone, which fires nothing.
  std::istringstream bad("77\n1.0\n");
  read.Deserialize(bad);
  EXPECT_EQ(read.weaponType_, WeaponNone);
}

TEST_F(BulletTest, ManagerBlockKeepsEachListWithItsOwnCount) {
  BulletManager manager;
  manager.numberOfPrefabs_ = 2;
  // The path contains a space, so it must be read as a whole line; splitting it would shift the
  // pool sizes that follow. An empty path is written as None, which keeps its line from being
  // blank.
  manager.prefabPaths_ = {"Resource Files\\Prefabs\\A.pfb", ""};
  manager.poolSizes_ = {8, 3};
  const std::string text = manager.Serialize();
  EXPECT_EQ(text, "class BulletManager\n2\n2\nResource Files\\Prefabs\\A.pfb\nNone\n2\n8\n3\n");
  BulletManager read;
  // Deserialize expects the text after the class line, so that line is cut off first.
  std::istringstream in(text.substr(std::string("class BulletManager\n").size()));
  EXPECT_TRUE(read.Deserialize(in));
  EXPECT_EQ(read.prefabPaths_.size(), 2u);
  EXPECT_EQ(read.poolSizes_, (std::vector<int>{8, 3}));
}

TEST_F(BulletTest, TurretShellExplodesOnTheShieldUnharmedAndPassesTheMergedMask) {
  FlowerTurretBullet* shell = MakeBullet<FlowerTurretBullet>("Shell", 300.0f, -1.0f, 7.0f);
  GameObject* turret = MakeShooter({0, 0}, 3, 1.0f);
  GameObject* shield = world.MakeBox("MaskShield", "Shield", {4, 0}, {1, 1});
  Target* shieldCharacter = shield->AddComponent<Target>();  // even a character there is spared
  GameObject* maskObject = world.MakeCircle("Mask", "Mask", {8, 0}, 1.0f);
  Mask* mask = maskObject->AddComponent<Mask>();
  GameObject* targetObject = world.MakeBox("Walker", "Enemy", {12, 0}, {1, 1});
  Target* target = targetObject->AddComponent<Target>();

  shell->Launch(&turret->transform, {1, 0}, 1.0f);
  CollisionInfo onShield = Contact(shell->owner, shield);
  shell->OnCollide(onShield);
  EXPECT_TRUE(shieldCharacter->hits.empty());
  EXPECT_FALSE(shell->owner->isActive);

  // The shield hit has already deactivated the shell, so it can be launched again at once.
  shell->Launch(&turret->transform, {1, 0}, 1.0f);
  mask->merged_ = true;
  CollisionInfo onMask = Contact(shell->owner, maskObject);
  shell->OnCollide(onMask);
  EXPECT_TRUE(shell->owner->isActive);  // passes silently

  // This is still the flight that met the merged mask, which shows that the contact did not use
  // the shell up.
  CollisionInfo onTarget = Contact(shell->owner, targetObject);
  shell->OnCollide(onTarget);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FLOAT_EQ(target->hits[0], 7.0f);
  EXPECT_FALSE(shell->owner->isActive);
}

TEST_F(BulletTest, ManagerWithAMissingPrefabBuildsAnEmptyPoolAndFiresNothing) {
  CacheGuard caches;  // the missing file is stored as a prefab without objects
  GameObject* holder = world.MakeObject("Bullets", "None", {0, 0});
  BulletManager* manager = holder->AddComponent<BulletManager>();
  manager->numberOfPrefabs_ = 2;
  manager->prefabPaths_ = {"Resource Files\\Prefabs\\NoSuchBullet.pfb", "None"};
  // The size list is shorter than the prefab count, so the second entry has no size of its own.
  // The number of pools still follows numberOfPrefabs_, which keeps pool indices in line with
  // weapon types.
  manager->poolSizes_ = {4};
  manager->OnInit();
  ASSERT_EQ(BulletManager::componentPools.size(), 2u);
  EXPECT_TRUE(BulletManager::componentPools[0].empty());
  GameObject* shooter = MakeShooter({0, 0}, 1, 1.0f);
  BulletManager::Fire(&shooter->transform, {1, 0});  // type without bullets: nothing
  manager->OnFree();
  EXPECT_TRUE(BulletManager::componentPools.empty());
}

TEST_F(BulletTest, PrefabTemplatesStayOffTheTileListButTheirCopiesJoinIt) {
  const size_t listed = BulletList.size();
  // The owner is a template, a blueprint for copies. Its bullet stays off BulletList even though
  // the block read below sets the tile flag.
  GameObject* templateObject = new GameObject("Shell", "Bullet", kTemplateUID + 7, true, true, 0);
  Bullet* bullet = templateObject->AddComponent<Bullet>();
  std::istringstream in("100.0\n-1.0\n1.0\n0\n1\n");
  bullet->Deserialize(in);
  EXPECT_EQ(BulletList.size(), listed);
  GameObject* copy = GameObject::Instantiate(templateObject);
  EXPECT_EQ(BulletList.size(), listed + 1);
  // The entry that joined the list belongs to the copy, not to the template.
  EXPECT_EQ(BulletList.back()->owner, copy);
  GameObject::DeleteTree(copy);
  GameObject::DeleteTree(templateObject);
  EXPECT_EQ(BulletList.size(), listed);
}

TEST_F(BulletTest, ManagerBuildsEveryPoolFromItsPrefabAtLevelInit) {
  GameObject* root = new GameObject("Shot", "Bullet", kTemplateUID + 1, true, true, 0);
  root->AddComponent<AABBCollider>();
  root->AddComponent<RigidBody2D>();
  root->AddComponent<Bullet>()->speed_ = 50.0f;
  Prefab* prefab = new Prefab("Resource Files\\Prefabs\\TestShot.pfb", root, 1);
  // Storing the prefab under the path the manager asks for lets OnInit find it in memory.
  prefabStorage.push_back(prefab);

  GameObject* holder = world.MakeObject("Bullets", "None", {0, 0});
  BulletManager* manager = holder->AddComponent<BulletManager>();
  manager->numberOfPrefabs_ = 2;
  manager->prefabPaths_ = {"Resource Files\\Prefabs\\TestShot.pfb", "Resource Files\\Prefabs\\TestShot.pfb"};
  // Both entries name the same prefab but get separate pools, since pools go by index. The size of
  // 0 leaves pool 0 empty without moving pool 1.
  manager->poolSizes_ = {0, 3};
  manager->OnInit();
  ASSERT_EQ(BulletManager::componentPools.size(), 2u);
  EXPECT_TRUE(BulletManager::componentPools[0].empty());
  ASSERT_EQ(BulletManager::componentPools[1].size(), 3u);
  for (Bullet* bullet : BulletManager::componentPools[1]) {
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->owner->isActive);
    EXPECT_NE(bullet->owner, root);
  }
  GameObject* shooter = MakeShooter({0, 0}, 1, 1.0f);
  // Four shots meet three bullets, so the last finds none idle and is dropped; the pool does not
  // grow.
  for (int i = 0; i < 4; ++i) BulletManager::Fire(&shooter->transform, {1, 0});
  int flying = 0;
  for (Bullet* bullet : BulletManager::componentPools[1]) flying += bullet->owner->isActive ? 1 : 0;
  EXPECT_EQ(flying, 3);

  // The copies are deleted while the pools still list them, before OnFree empties those lists.
  for (GameObject* copy : BulletManager::objectPools[1]) GameObject::DeleteTree(copy);
  manager->OnFree();
  // This test added the last entry, so pop_back removes the right one, and doing it before the
  // delete keeps a freed pointer out of the storage.
  prefabStorage.pop_back();
  delete prefab;
}

}  // namespace
