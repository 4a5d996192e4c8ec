// Prefabs of the pieces only the later levels use: level objects, ambience, the diving enemy,
// NPCs, mode pickups and the boss with its arena.
#include <algorithm>
#include <string>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "components/iksegment.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundbutterflycomponent.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/boss/bossfallingrock.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/boss/bossrockthrower.h"
#include "gamefiles/scenery/displayatheightcomponent.h"
#include "gamefiles/scenery/downwardpetalgenerator.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "gamefiles/scenery/fallingleafcomponent.h"
#include "gamefiles/levelobjects/flowermovingplatform.h"
#include "gamefiles/levelobjects/flowerturret.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/levelobjects/logdoor.h"
#include "gamefiles/story/npc.h"
#include "gamefiles/levelobjects/obstacle.h"
#include "gamefiles/scenery/platformbloomingcontroller.h"
#include "gamefiles/levelobjects/playercollideswitch.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/levelobjects/poisoncloud.h"
#include "gamefiles/levelobjects/poisonswitch.h"
#include "gamefiles/levelobjects/prefabspawner.h"
#include "gamefiles/scenery/randomanimationstarter.h"
#include "gamefiles/scenery/risingwispcomponent.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/combat/smoketrail.h"
#include "gamefiles/levelobjects/spike.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/timedswitch.h"
#include "gamefiles/levelobjects/transformanimator.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/levelobjects/unlockmodeswitch.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "gamefiles/combat/weapon.h"
#include "gamefiles/levelobjects/weightswitch.h"
#include "kit.h"
#include "managers/backgroundbutterfliesmanager.h"
#include "managers/fallingleavesmanager.h"
#include "managers/risingwispsmanager.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "physics/aabbcollider.h"
#include "physics/linecollider.h"
#include "physics/polygoncollider.h"
#include "physics/rigidbody2d.h"
#include "pieces.h"
#include "system/soundplayer.h"

namespace author {
namespace {

using namespace tags;
// The tag pointers in pieces.h are constants fixed before any start-up code runs, so these vectors
// can be filled from them at start-up without caring which source file is initialised first. This
// first list is for pieces that only the player's body should work, under each of the three tags
// it can carry.
const std::vector<std::string> kBodyTags = {kPlayer, kFacedPlayer, kFacelessPlayer};
// With the mask added, a piece reacts to it as well as to the body. The timed switch and the
// hazards use this list; the contact switch leaves the mask out.
const std::vector<std::string> kBodyAndMask = {kPlayer, kFacedPlayer, kFacelessPlayer, kMask};
// Both names hold the same text, "Bullet", so a collider using this list cannot tell a mask shot
// from a player shot. If the two tags are ever split, the pieces using this list will still take
// both.
const std::vector<std::string> kShotTags = {kMaskBullet, kPlayerBullet};

// ---- switches --------------------------------------------------------------------------------

void ContactSwitch() {
  // The builders share one pattern: make the root with its tag and size, add sprite, collider and
  // sounds, then the behaviour component and its fields, and save last. A field set after
  // SavePrefab would miss the saved file. Values that differ from level to level are changed on
  // the placed copy by the scene code instead.
  GameObject* root = Make("Contact Switch", {0, 0}, nullptr, "Switch", {64, 64});
  Sprite(root, FindSheet("World/contactSwitch.dds", 2, 1, 2));
  Animate(root, FindSheet("World/contactSwitch.dds", 2, 1, 2), 0.1f, {0, 1});
  // Box sizes are shares of the object's scale, so 1 by 1 covers the whole 64 by 64 piece. This is
  // what lets a scene stretch a placed switch with SetScale and have its collider follow, as the
  // pads on the lifts do.
  Box(root, {1.0f, 1.0f}, kBodyTags, true);
  root->AddComponent<PlayerCollideSwitch>();
  SavePrefab(root, "LevelObjects\\Switches\\ContactSwitch.pfb");
}

void ShotSwitch() {
  GameObject* root = Make("Shoot Switch", {0, 0}, nullptr, "ShootSwitch", {64, 64});
  Sprite(root, FindSheet("World/shootSwitch.dds", 4, 3, 4));
  Animate(root, FindSheet("World/shootSwitch.dds", 4, 3, 4), 0.1f, {0, 2});
  // Listing only shot tags lets the switch hang out of reach: levels 7 and 9 put it four rows
  // above the row the player stands in.
  Box(root, {1.0f, 1.0f}, kShotTags, true);
  Sounds(root, {"SwitchHit"});
  root->AddComponent<ShootSwitch>();
  SavePrefab(root, "LevelObjects\\Switches\\ShootSwitch.pfb");
}

void TimerSwitch() {
  GameObject* root = Make("Timed Switch", {0, 0}, nullptr, "Switch", {64, 64});
  Sprite(root, FindSheet("World/timedSwitch.dds", 4, 2, 8));
  Animate(root, FindSheet("World/timedSwitch.dds", 4, 2, 8), 0.1f, {6});
  Box(root, {1.0f, 1.0f}, kBodyAndMask, true);
  TimedSwitch* timed = root->AddComponent<TimedSwitch>();
  // This time has to cover the way from the switch to the door. In level 8 the switch stands in
  // column 47 and the vine in column 58, which is 11 cells or 704 units, starting from the top of
  // a pillar. Check that walk before shortening it.
  timed->durationOpen_ = 6.0f;
  SavePrefab(root, "LevelObjects\\Switches\\TimedSwitch.pfb");
}

void PressureSwitch() {
  GameObject* root = Make("Weight Switch", {0, 0}, nullptr, "Switch", {128, 32});
  Sprite(root, FindSheet("World/weightSwitch.dds", 2, 1, 2));
  Animate(root, FindSheet("World/weightSwitch.dds", 2, 1, 2), 0.1f, {0, 1});
  // Unlike the other switches this one is solid, so a body rests on the plate instead of passing
  // through it. Enemies and rocks are listed too, because their weight can hold it down as well as
  // the player's.
  Box(root, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kEnemy, "Rock"}, false);
  Sounds(root, {"SwitchPress"});
  WeightSwitch* weight = root->AddComponent<WeightSwitch>();
  // The default threshold. Level 10 raises it to 2 on its own plate, so a change here does not
  // reach that level.
  weight->weightToTrigger_ = 1.0f;
  SavePrefab(root, "LevelObjects\\Switches\\WeightSwitch.pfb");
}

void PoisonValve() {
  GameObject* root = Make("Poison Switch", {0, 0}, nullptr, "Switch", {64, 96});
  Sprite(root, FindSheet("World/poisonSwitch.dds", 4, 2, 2));
  Animate(root, FindSheet("World/poisonSwitch.dds", 4, 2, 2), 0.1f, {0, 1});
  Box(root, {1.0f, 1.0f}, kShotTags, true);
  // The effect is a child of the valve, so it moves with a placed copy. Its centre is 64 above the
  // valve's; with half heights of 48 each, the two pictures overlap by 32.
  GameObject* effect = Make("Valve Effect", {0, 64}, root, "None", {96, 96});
  Sprite(effect, FindSheet("World/poisonBurst.dds", 4, 2, 2));
  Animate(effect, FindSheet("World/poisonBurst.dds", 4, 2, 2), 0.08f, {0, 1});
  root->AddComponent<PoisonSwitch>();
  SavePrefab(root, "LevelObjects\\Switches\\PoisonSwitch.pfb");
}

// ---- platforms and doors -----------------------------------------------------------------------

void Platforms() {
  GameObject* root = Make("Triggered Platform", {0, 0}, nullptr, "Platform", {192, 32});
  Sprite(root, FindSheet("World/movingPlatform.dds", 1, 2, 2));
  Box(root, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy});
  TriggeredMovingPlatform* platform = root->AddComponent<TriggeredMovingPlatform>();
  platform->timeToMove_ = 2.5f;
  // The target is a position in the world, not a distance: from the origin, where the prefab is
  // built, (0, 256) means 256 up. A copy placed elsewhere needs its own target, which Lift in
  // scenes.cpp writes as the start plus the travel. The same holds for the flower platform and the
  // petal column.
  platform->nextPos_ = {0.0f, 256.0f};
  SavePrefab(root, "LevelObjects\\Platforms\\TriggeredPlatform.pfb");

  GameObject* flower = Make("Flower Platform", {0, 0}, nullptr, "Platform", {192, 48});
  Sprite(flower, FindSheet("World/flowerPlatform.dds", 4, 2, 5));
  Animate(flower, FindSheet("World/flowerPlatform.dds", 4, 2, 5), 0.1f, {0, 1});
  Box(flower, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy});
  FlowerMovingPlatform* bloom = flower->AddComponent<FlowerMovingPlatform>();
  bloom->timeToMove_ = 3.0f;
  bloom->nextPos_ = {0.0f, 320.0f};
  SavePrefab(flower, "LevelObjects\\Platforms\\FlowerPlatform.pfb");
}

void Doors() {
  GameObject* log = Make("Log Door", {0, 0}, nullptr, "Door", {64, 256});
  Sprite(log, FindSheet("World/logDoor.dds"));
  Box(log, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy});
  Sounds(log, {"LogDoorMove"});
  LogDoor* door = log->AddComponent<LogDoor>();
  door->timeToMove_ = 1.2f;
  // Also a world position that suits only a door at the origin. Door in scenes.cpp replaces it
  // with the placed door's position plus its rise, 256 by default, which is the door's full
  // height.
  door->nextPos_ = {0.0f, 240.0f};
  SavePrefab(log, "LevelObjects\\Doors\\LogDoor.pfb");

  GameObject* vine = Make("Vine Door", {0, 0}, nullptr, "Door", {96, 256});
  Sprite(vine, FindSheet("World/vineDoor.dds", 6, 2, 3));
  Animate(vine, FindSheet("World/vineDoor.dds", 6, 2, 3), 0.12f, {1, 2});
  Box(vine, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy});
  Sounds(vine, {"VineOpen", "VineClose"});
  VineDoor* door2 = vine->AddComponent<VineDoor>();
  // The vine has no target position, only the time its change takes. Scenes can therefore set it
  // down with a plain Place and need no fix-up like the log door's.
  door2->changingTime_ = 1.0f;
  SavePrefab(vine, "LevelObjects\\Doors\\VineDoor.pfb");
}

// ---- poison and hazards ------------------------------------------------------------------------

void PoisonPieces() {
  GameObject* cloud = Make("Poison Cloud", {0, 0}, nullptr, "None", {160, 160}, 6);
  // The colour's alpha of 0 makes a new cloud invisible, and the component brings it in. Between
  // the limits of 0.35 and 0.8 lie 45 steps of alphaIncrement_.
  Sprite(cloud, FindSheet("World/poisonCloud1.dds"), {0.6f, 1.0f, 0.5f, 0.0f});
  PoisonCloud* puff = cloud->AddComponent<PoisonCloud>();
  puff->minAlpha_ = 0.35f;
  puff->maxAlpha_ = 0.8f;
  puff->alphaIncrement_ = 0.01f;
  puff->fadeOutDuration_ = 0.8f;
  SavePrefab(cloud, "LevelObjects\\Hazards\\PoisonCloud.pfb");

  GameObject* area = Make("Poison Area", {0, 0}, nullptr, "Poison", {256, 128});
    Box(area, {1.0f, 1.0f}, kBodyAndMask, true);
  Poison* poison = area->AddComponent<Poison>();
  // Only a default: PoisonPool in scenes.cpp gives each placed pool its own time and stretches the
  // area over the cells it should fill.
  poison->poisonTime_ = 8.0f;
  poison->poisonDamage_ = 5.0f;
  // With 5 damage at most every half second, a body that stays inside takes about 10 a second, so
  // a fog of 4 seconds costs it roughly 40. Change the damage and the interval with that product
  // in mind.
  poison->timeBetweenDamages_ = 0.5f;
  // The cloud has to be saved before this lookup, so that the area refers to the copy written in
  // this run. The same order of small piece first, user second holds for the smoke and the seed,
  // the spore and its spawner, and the petals and their column.
  poison->cloudPrefab_ = PrefabAt("LevelObjects\\Hazards\\PoisonCloud.pfb");
  SavePrefab(area, "LevelObjects\\Hazards\\PoisonArea.pfb");
}

void Hazards() {
  GameObject* spikes = Make("Spikes", {0, 0}, nullptr, "Hazard", {192, 48});
  Sprite(spikes, FindSheet("World/spikes.dds"));
  // The box is 0.8 of 48, or 38.4 high, so it is a little lower than the picture and a body has to
  // come properly into the spikes to be hurt.
  Box(spikes, {1.0f, 0.8f}, kBodyAndMask, true);
  Spike* spike = spikes->AddComponent<Spike>();
  spike->damage_ = 10.0f;
  spike->timeBetweenDamages_ = 0.75f;
  SavePrefab(spikes, "LevelObjects\\Hazards\\Spikes.pfb");

  GameObject* thorns = Make("Thorn Bush", {0, 0}, nullptr, "Hazard", {128, 96});
  Sprite(thorns, FindSheet("World/thornBush.dds"));
  PolygonCollider* bush = thorns->AddComponent<PolygonCollider>();
  // The corners are shares of the scale, in counter-clockwise order. On the 128 by 96 bush the
  // base is 0.9 of 128, or 115.2 wide, and the top edge is 76.8 wide at 33.6 above the centre, so
  // the sloping sides follow the bush more closely than a box would.
  bush->vertices = {{-0.45f, -0.5f}, {0.45f, -0.5f}, {0.3f, 0.35f}, {-0.3f, 0.35f}};
  // The collider keeps its counts beside the vectors, so each count must be taken after its vector
  // is filled. worldVertices starts as a copy to give it the same number of entries as vertices.
  // Anyone adding a corner only has to extend the list above.
  bush->vertexCount = bush->vertices.size();
  bush->worldVertices = bush->vertices;
  bush->isTrigger = true;
  for (const std::string& tag : kBodyAndMask) bush->tags.push_back(Tag(tag));
  bush->tagCount = static_cast<int64_t>(bush->tags.size());
  Obstacle* obstacle = thorns->AddComponent<Obstacle>();
  obstacle->damage_ = 5.0f;
  obstacle->timeBetweenDamages_ = 1.0f;
  SavePrefab(thorns, "LevelObjects\\Hazards\\ThornObstacle.pfb");

  GameObject* smoke = Make("Smoke Puff", {0, 0}, nullptr, "None", {32, 32}, 4);
  Sprite(smoke, FindSheet("Effects/particles.dds", 4, 1, 1));
  Animate(smoke, FindSheet("Effects/particles.dds", 4, 1, 1), 0.08f, {0});
  smoke->AddComponent<SmokeTrail>();
  // Saved inactive, so a copy does nothing until it is switched on. The turret seed below is saved
  // the same way, because the scenes keep it in a pool of idle bullets.
  smoke->SetActive(false, true);
  SavePrefab(smoke, "LevelObjects\\Hazards\\SmokePuff.pfb");

  GameObject* seed = Make("Turret Seed", {0, 0}, nullptr, "EnemyBullet", {28, 28}, 5);
  Sprite(seed, FindSheet("Effects/particles.dds", 4, 1));
  Body(seed, false, 0.1f, {900.0f, 900.0f});
  Box(seed, {1.0f, 1.0f}, kBodyAndMask, true);
  Sounds(seed, {"TurretShoot", "TurretHit"});
  FlowerTurretBullet* bullet = seed->AddComponent<FlowerTurretBullet>();
  bullet->speed_ = 420.0f;
  // A range of 900 at speed 420 gives a flight of about 2.1 seconds. The turret's box reaches 350
  // sideways and 210 up or down, so even its corner, about 408 away, is well within range.
  bullet->range_ = 900.0f;
  bullet->damage_ = 8.0f;
  bullet->collideWithTiles_ = true;
  bullet->smokeTrailPrefab_ = PrefabAt("LevelObjects\\Hazards\\SmokePuff.pfb");
  // Eight puffs set 24 apart make a trail of about 192 units behind the seed.
  bullet->distBetweenSmoke_ = 24.0f;
  bullet->maxNumOfSmokes_ = 8;
  seed->SetActive(false, true);
  SavePrefab(seed, "LevelObjects\\Hazards\\TurretSeed.pfb");

  GameObject* turret = Make("Flower Turret", {0, 0}, nullptr, "Hazard", {1, 1});
  // The root keeps a scale of 1, so this box is in world units: the region that the turret
  // watches, 700 by 420 around it. Giving the root a picture size would multiply the region by it.
  Box(turret, {700.0f, 420.0f}, kBodyAndMask, true);
  FlowerTurret* flower = turret->AddComponent<FlowerTurret>();
  // The turret itself does no damage, since its box is a wide watching region and not its body.
  // The harm comes from the seeds, 8 for each hit.
  flower->damage_ = 0.0f;
  flower->chargeTime_ = 0.6f;
  flower->timeBetweenShots_ = 1.6f;
  GameObject* stand = Make("TurretStand", {0, -40}, turret, "None", {96, 96});
  Sprite(stand, FindSheet("World/turretStand.dds"));
  // The barrel hangs on this pivot and not on the root, so turning the pivot swings the barrel
  // while the stand keeps still.
  GameObject* pivot = Make("EmptyChild", {0, 0}, turret, "None", {1, 1});
  // The aim line the barrel turns along; it meets nothing.
  pivot->AddComponent<LineCollider>()->end = {-300.0f, 0.0f};
  GameObject* barrel = Make("TurretBarrel", {0, 0}, pivot, "None", {96, 96}, 1);
  Sprite(barrel, FindSheet("World/turretHead.dds", 4, 2, 3));
  Animate(barrel, FindSheet("World/turretHead.dds", 4, 2, 3), 0.1f, {0});
  Weapon* weapon = barrel->AddComponent<Weapon>();
  // The turret holds no reference to the seed. The weapon type is the link: SharedPieces in
  // scenes.cpp puts TurretSeed.pfb into the bullet pool slot of this same type, so a scene with
  // turrets needs that pool.
  weapon->weaponType_ = WeaponFlowerTurret;
  weapon->damageMultiplier_ = 1.0f;
  SavePrefab(turret, "LevelObjects\\Hazards\\FlowerTurret.pfb");
}

// ---- spawner, animated pieces, petal columns ------------------------------------------------------

void Animated() {
  GameObject* lantern = Make("Floating Lantern", {0, 0}, nullptr, "None", {64, 96}, -1);
  Sprite(lantern, FindSheet("World/floatingLantern.dds"));
  TransformAnimator* bob = lantern->AddComponent<TransformAnimator>();
  bob->translate_ = true;
  bob->translateMode_ = TransformSine;
  // The velocity and its saved copy are set together here and for the spore below. Change both, or
  // the two fields will disagree in the saved prefab.
  bob->initialVelocity_ = bob->savedInitialVelocity_ = {0.0f, 20.0f};
  bob->rotate_ = true;
  bob->rotateSpeed_ = 6.0f;
  SavePrefab(lantern, "LevelObjects\\Animated\\FloatingLantern.pfb");

  GameObject* seed = Make("Drifting Spore", {0, 0}, nullptr, "None", {24, 24}, 3);
  Sprite(seed, FindSheet("Effects/particles.dds", 4, 1), {1, 1, 1, 0.9f});
  TransformAnimator* drift = seed->AddComponent<TransformAnimator>();
  drift->translate_ = true;
  drift->translateMode_ = TransformContinuous;
  drift->initialVelocity_ = drift->savedInitialVelocity_ = {0.0f, -60.0f};
  drift->rotate_ = true;
  drift->rotateMode_ = TransformContinuous;
  drift->rotateSpeed_ = 90.0f;
  SavePrefab(seed, "LevelObjects\\Animated\\DriftingSpore.pfb");

  GameObject* spawner = Make("Spore Spawner", {0, 0}, nullptr, "None", {1, 1});
  // The box has no tags because nothing is meant to touch it. It marks the 600 by 40 area that
  // BoxMode uses for spawning.
  Box(spawner, {600.0f, 40.0f}, {}, true);
  PrefabSpawner* spores = spawner->AddComponent<PrefabSpawner>();
  spores->defaultOn_ = true;
  spores->spawnFrequency_ = 0.8f;
  spores->spawnCount_ = 2;
  // At 60 a second a spore falls about 360 in its 6 seconds. In level 10 the spawner hangs in row
  // 1, 480 above the ground, so the spores vanish before they reach it. A longer life or a faster
  // fall needs that height checked again.
  spores->lifetime_ = 6.0f;
  spores->mode_ = PrefabSpawner::BoxMode;
  spores->prefab_ = PrefabAt("LevelObjects\\Animated\\DriftingSpore.pfb");
  SavePrefab(spawner, "LevelObjects\\Spawners\\SporeSpawner.pfb");

  // A petal column: a flower platform that grows a stalk of petals down to the ground as it rises.
  GameObject* bloomPiece = Make("Petal Bloom", {0, 0}, nullptr, "None", {96, 48}, -1);
  Sprite(bloomPiece, FindSheet("World/petalBloom.dds", 4, 2, 3));
  Animate(bloomPiece, FindSheet("World/petalBloom.dds", 4, 2, 3), 0.1f, {0, 1});
  PlatformBloomingController* blooming = bloomPiece->AddComponent<PlatformBloomingController>();
  blooming->lowerHeight_ = 0.0f;
  blooming->upperHeight_ = 64.0f;
  SavePrefab(bloomPiece, "Ambient\\PetalBloom.pfb");
  GameObject* stalk = Make("Petal Stalk", {0, 0}, nullptr, "None", {32, 64}, -2);
  Sprite(stalk, FindSheet("World/petalStalk.dds"));
  // The stalk piece carries no heights of its own. It is placed by the column's generator below,
  // which takes it as stalkPrefab_.
  stalk->AddComponent<DisplayAtHeightComponent>();
  SavePrefab(stalk, "Ambient\\PetalStalk.pfb");

  GameObject* column = Make("Petal Column", {0, 0}, nullptr, "Platform", {192, 48});
  Sprite(column, FindSheet("World/flowerPlatform.dds", 4, 2, 5));
  Animate(column, FindSheet("World/flowerPlatform.dds", 4, 2, 5), 0.1f, {0, 1});
  Box(column, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy});
  FlowerMovingPlatform* rising = column->AddComponent<FlowerMovingPlatform>();
  rising->timeToMove_ = 3.0f;
  rising->nextPos_ = {0.0f, 384.0f};
  DownwardPetalGenerator* petals = column->AddComponent<DownwardPetalGenerator>();
  petals->bloomingPrefab_ = PrefabAt("Ambient\\PetalBloom.pfb");
  petals->stalkPrefab_ = PrefabAt("Ambient\\PetalStalk.pfb");
  // The stalk pieces are 64 tall but sit only 48 apart, so neighbours overlap by 16 and leave no
  // gaps. A rise of 384, as here and in level 9, has room for 384 / 48 = 8 of them.
  petals->ySpacing_ = 48.0f;
  SavePrefab(column, "LevelObjects\\Platforms\\PetalColumn.pfb");

  // The glowing line from a switch to what it drives.
  GameObject* glow = Make("Link Glow", {0, 0}, nullptr, "None", {24, 24}, -1);
  // Alpha 0 keeps the line dark until the glower fades it in.
  Sprite(glow, FindSheet("World/linkGlow.dds"), {1, 1, 1, 0});
  SwitchToPlatformLinkGlower* glower = glow->AddComponent<SwitchToPlatformLinkGlower>();
  glower->fadeSpeed_ = 2.0f;
  SavePrefab(glow, "LevelObjects\\Switches\\LinkGlow.pfb");
}

// ---- ambience ------------------------------------------------------------------------------------

void Ambience() {
  GameObject* fly = Make("Butterfly", {0, 0}, nullptr, "None", {40, 40}, -3);
  Sprite(fly, FindSheet("Ambient/butterfly.dds", 4, 1, 1));
  Animate(fly, FindSheet("Ambient/butterfly.dds", 4, 1, 1), 0.08f);
  fly->AddComponent<RandomAnimationStarter>();
  fly->AddComponent<BackgroundButterflyComponent>();
  SavePrefab(fly, "Ambient\\Butterfly.pfb");

  GameObject* leaf = Make("Leaf", {0, 0}, nullptr, "None", {32, 32}, 3);
  Sprite(leaf, FindSheet("Ambient/leaf.dds", 4, 1, 1));
  Animate(leaf, FindSheet("Ambient/leaf.dds", 4, 1, 1), 0.12f);
  leaf->AddComponent<RandomAnimationStarter>();
  leaf->AddComponent<FallingLeafComponent>();
  SavePrefab(leaf, "Ambient\\Leaf.pfb");

  GameObject* wisp = Make("Wisp", {0, 0}, nullptr, "None", {28, 28}, -6);
  Sprite(wisp, FindSheet("Ambient/wisp.dds"), {1, 1, 1, 0.8f});
  wisp->AddComponent<RisingWispComponent>();
  SavePrefab(wisp, "Ambient\\Wisp.pfb");

  GameObject* flies = Make("Butterflies Manager", {0, 0}, nullptr, "None");
  BackgroundButterfliesManager* butterflies = flies->AddComponent<BackgroundButterfliesManager>();
  // The butterflies and the wisps take a list of prefabs, so another kind can be added here, while
  // the leaves take a single one. Each must be saved above before its manager looks it up.
  butterflies->prefabs_ = {PrefabAt("Ambient\\Butterfly.pfb")};
  // The strip is 1400 wide, a little more than the 1280 of a full-screen picture, so pieces can
  // also appear just outside the view.
  butterflies->generation_.xLength = 1400.0f;
  butterflies->yDistance_ = 300.0f;
  butterflies->generation_.storageNumber = 24;
  butterflies->generation_.generationTick = 0.5f;
  butterflies->generation_.generationChance = 30;
  butterflies->minSpeed_ = 60;
  butterflies->maxSpeed_ = 160;
  SavePrefab(flies, "Ambient\\ButterfliesManager.pfb");

  GameObject* leaves = Make("Falling Leaves Manager", {0, 0}, nullptr, "None");
  FallingLeavesManager* falling = leaves->AddComponent<FallingLeavesManager>();
  falling->leafPrefab_ = PrefabAt("Ambient\\Leaf.pfb");
  falling->generation_.xLength = 1400.0f;
  falling->yDistance_ = 900.0f;
  falling->generation_.storageNumber = 40;
  falling->generation_.generationTick = 0.3f;
  falling->generation_.generationChance = 35;
  falling->minFallSpeed_ = 60;
  falling->maxFallSpeed_ = 140;
  SavePrefab(leaves, "Ambient\\FallingLeavesManager.pfb");

  GameObject* wisps = Make("Rising Wisps Manager", {0, 0}, nullptr, "None");
  RisingWispsManager* rising = wisps->AddComponent<RisingWispsManager>();
  rising->prefabs_ = {PrefabAt("Ambient\\Wisp.pfb")};
  rising->generation_.xLength = 1400.0f;
  rising->minYDistance_ = 200.0f;
  rising->maxYDistance_ = 600.0f;
  rising->generation_.storageNumber = 40;
  rising->generation_.generationTick = 0.25f;
  rising->generation_.generationChance = 40;
  rising->minSpeed_ = 30.0f;
  rising->maxSpeed_ = 80.0f;
  rising->preloadTime_ = 4.0f;
  SavePrefab(wisps, "Ambient\\RisingWispsManager.pfb");
}

}  // namespace

// These two must stay outside the unnamed namespace. Declared inside it they would be separate
// functions private to this file, and the calls in BuildPrefabs would not link.
void BuildBossPrefabs();
void BuildCharacterPrefabs();

// Each builder defined above looks up only prefabs that it has saved itself, so those calls do not
// depend on one another's order. All of them must have run before BuildScenes, which places copies
// of what is saved here.
void BuildPrefabs() {
  ContactSwitch();
  ShotSwitch();
  TimerSwitch();
  PressureSwitch();
  PoisonValve();
  Platforms();
  Doors();
  PoisonPieces();
  Hazards();
  Animated();
  Ambience();
  BuildCharacterPrefabs();
  BuildBossPrefabs();
}

}  // namespace author
