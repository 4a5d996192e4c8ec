// The boss and its arena pieces: the body with its head, swipe, arm chain, hit zones and control
// area; thrown and falling rocks; the core; the HP bar; the arena music player.
#include <string>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/fixedtransform.h"
#include "components/ikhandler.h"
#include "components/iksegment.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundsoundplayer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/boss/bossfallingrock.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/boss/bossrockthrower.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "gamefiles/levelobjects/obstacle.h"
#include "gamefiles/levelobjects/prefabspawner.h"
#include "gamefiles/levelobjects/transformanimator.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "gamefiles/combat/weapon.h"
#include "graphics/rendermanager.h"
#include "kit.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "pieces.h"
#include "system/soundplayer.h"
#include "system/soundsystem.h"
#include "ui/bosshpui.h"

namespace author {
namespace {

using namespace tags;
// Tag list shared by the vine trigger and the forward swing's hit zone, so both react to the
// player's body in any of its three tags and to the mask on its own.
const std::vector<std::string> kBodyAndMask = {kPlayer, kFacedPlayer, kFacelessPlayer, kMask};
// State count shared by the body, shoulder, claw and link sheets, and by the arm's pose table and
// frame offsets. These are indexed side by side, so a new state has to be added to the artwork and
// this number together.
constexpr int kBossStates = 18;
// Sets both the IK chain's segment count and the number of chain points in each rest pose. Five
// links of 46 give a chain 230 long, which limits how far the rest pose may reach.
constexpr int kArmLinks = 5;
constexpr float kLinkLength = 46.0f;
// Used as the body's scale and again as the divisor for the shoulder's key frame, so both follow a
// change made here.
constexpr float kBossSize = 420.0f;
constexpr float kShoulderSize = 90.0f;

// Builds an emitter that stays quiet until something starts it, since playOnAwake is off. With 6
// particles every 0.15 s and a 1.2 s lifetime, about 8 waves or 48 particles are alive together,
// well below maxCount. The returned pointer lets a caller adjust it further.
ParticleEmitter* Sparkles(GameObject* object, vec4 colour, float radius) {
  ParticleEmitter* emitter = object->AddComponent<ParticleEmitter>();
  emitter->emitterType = Circle;
  emitter->isLooping = true;
  emitter->playOnAwake = false;
  emitter->lifetime = 1.2f;
  emitter->duration = 100000.0f;
  emitter->interval = 0.15f;
  emitter->startSpeed = 60.0f;
  emitter->endSpeed = 10.0f;
  emitter->startSize = {18.0f, 18.0f};
  emitter->endSize = {4.0f, 4.0f};
  emitter->startColor = colour;
  // Keeps the start colour and drops only alpha, so particles fade out without shifting in hue or
  // darkening.
  emitter->endColor = {colour.x, colour.y, colour.z, 0.0f};
  emitter->maxCount = 120;
  emitter->numberOfParticlePerWave = 6;
  emitter->startZoneArea = radius;
  emitter->renderInfo_.texture = TextureAt(FindSheet("Effects/particles.dds", 4, 1).texturePath);
  return emitter;
}

// Saves the three prefabs that BossBody hands to the IKHandler by path. Each segment root keeps
// scale 1 and carries the length, while its artwork sits on a child with its own size, so resizing
// the art leaves the segment alone.
void ArmPieces() {
  Sheet claw = FindSheet("Characters/bossarm_claw.dds", 4, 1, kBossStates);
  GameObject* head = Make("Boss Arm Claw", {0, 0}, nullptr, "IKSegment", {1, 1}, 6);
  IKSegment* first = head->AddComponent<IKSegment>();
  // Must equal the segmentLength given to the IKHandler in BossBody; both read kLinkLength for
  // that reason.
  first->length = kLinkLength;
  GameObject* clawSprite = Make("Claw Sprite", {0, 0}, head, "None", {96, 96}, 6);
  Sprite(clawSprite, claw);
  Animate(clawSprite, claw, 0.1f);
  SavePrefab(head, "Boss\\BossArmClaw.pfb");

  Sheet link = FindSheet("Characters/bossarm_segment.dds", 4, 1, kBossStates);
  GameObject* tail = Make("Boss Arm Link", {0, 0}, nullptr, "IKSegment", {1, 1}, 6);
  IKSegment* segment = tail->AddComponent<IKSegment>();
  segment->length = kLinkLength;
  GameObject* linkSprite = Make("Link Sprite", {0, 0}, tail, "None", {64, 64}, 6);
  Sprite(linkSprite, link);
  Animate(linkSprite, link, 0.1f);
  SavePrefab(tail, "Boss\\BossArmLink.pfb");

  GameObject* lock = Make("Boss Arm Lock", {0, 0}, nullptr, "None", {1, 1});
  lock->AddComponent<ChildKeyFrameAnimator>();
  SavePrefab(lock, "Boss\\BossArmLock.pfb");
}

// Builds two kinds of rock that move differently: the falling one is driven by a TransformAnimator
// and has no rigid body, while the thrown one has a rigid body and a BossRock. The falling rock is
// saved before the spawner, which refers to it by path.
void Rocks() {
  Sheet falling = FindSheet("World/rock.dds", 4, 2, 2);
  GameObject* rock = Make("Falling Rock", {0, 0}, nullptr, "Rock", {80, 80}, 6);
  Sprite(rock, falling);
  Animate(rock, falling, 0.08f, {1});
  // Box sizes are fractions of the object's scale: 0.8 of 80 gives a 64 unit collider, a little
  // inside the sprite's edge.
  Box(rock, {0.8f, 0.8f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, "ArenaFloor"}, true);
  Sounds(rock, {"RockBreak"});
  TransformAnimator* fall = rock->AddComponent<TransformAnimator>();
  fall->translate_ = true;
  fall->translateMode_ = TransformContinuous;
  // Both the working velocity and its saved copy are set, so the two agree from the start.
  // Negative y is downward, and the acceleration below has the same sign, so the rock speeds up as
  // it falls.
  fall->initialVelocity_ = fall->savedInitialVelocity_ = {0.0f, -120.0f};
  fall->acceleration_ = {0.0f, -12.0f};
  rock->AddComponent<BossFallingRock>();
  Obstacle* hurt = rock->AddComponent<Obstacle>();
  hurt->damage_ = 10.0f;
  hurt->timeBetweenDamages_ = 1.0f;
  SavePrefab(rock, "Boss\\FallingRock.pfb");

  Sheet thrown = FindSheet("World/rock.dds", 4, 2, 2);
  GameObject* boulder = Make("Thrown Rock", {0, 0}, nullptr, "Rock", {64, 64}, 6);
  Sprite(boulder, thrown);
  Animate(boulder, thrown, 0.08f, {1});
  RigidBody2D* body = Body(boulder, false, 0.5f, {900.0f, 900.0f});
  // The 620 launch speed set below stays under the 900 limit on each axis, so the cap does not
  // slow a normal throw. Raising speed_ past 900 would need a higher limit too.
  body->cappedVelocity = true;
  Box(boulder, {0.8f, 0.8f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, "ArenaFloor", "MaskShield"}, true);
  Sounds(boulder, {"RockBreak"});
  BossRock* bullet = boulder->AddComponent<BossRock>();
  bullet->speed_ = 620.0f;
  // The same 12 is repeated on the Obstacle below; change both when tuning the rock's damage.
  bullet->damage_ = 12.0f;
  bullet->collideWithTiles_ = true;
  Obstacle* hurt2 = boulder->AddComponent<Obstacle>();
  hurt2->damage_ = 12.0f;
  hurt2->timeBetweenDamages_ = 1.0f;
  // Saved inactive, so whatever takes a rock from this prefab has to activate it before it can fly
  // or hit.
  boulder->SetActive(false, true);
  SavePrefab(boulder, "Boss\\ThrownRock.pfb");

  GameObject* spawner = Make("FallingRocksSpawner", {0, 0}, nullptr, "FallingRocksSpawner", {1, 1});
  // The spawner's scale is 1, so these are plain units: a strip 1500 wide and 40 high. Its tag
  // list is empty because the box serves as the area for BoxMode rather than as something to
  // touch.
  Box(spawner, {1500.0f, 40.0f}, {}, true);
  PrefabSpawner* rocks = spawner->AddComponent<PrefabSpawner>();
  // Starts switched off, so placing the spawner in a level does not bring rocks down until it is
  // turned on.
  rocks->defaultOn_ = false;
  rocks->spawnFrequency_ = 0.45f;
  rocks->spawnCount_ = 1;
  rocks->lifetime_ = 4.0f;
  rocks->mode_ = PrefabSpawner::BoxMode;
  rocks->prefab_ = PrefabAt("Boss\\FallingRock.pfb");
  SavePrefab(spawner, "Boss\\FallingRocksSpawner.pfb");
}

void Core() {
  Sheet sheet = FindSheet("World/bossCore.dds", 4, 2, 2);
  GameObject* core = Make("Core", {0, 0}, nullptr, "Core", {120, 120}, 4);
  Sprite(core, sheet);
  Animate(core, sheet, 0.12f, {3});
  // The mask's tag is left out, unlike on the rocks, so the core answers to the player's body and
  // not to a mask on its own.
  Box(core, {0.8f, 0.8f}, {kPlayer, kFacedPlayer, kFacelessPlayer}, true);
  // Index 1 is L_CorePulse, the second name in the list; reordering the names would give the type
  // to the wrong sound.
  Sounds(core, {"CoreShatter", "L_CorePulse"})->entries_[1].type = Interruptible;
  BossCore* win = core->AddComponent<BossCore>();
  win->timeBeforeWin_ = 2.5f;
  win->maxSoundDist_ = 900.0f;
  win->minSoundDist_ = 120.0f;
  GameObject* e1 = Make("Emitter1", {0, 0}, core, "None", {1, 1}, 5);
  // The two emitters form nested rings, an inner one of radius 60 and an outer one of 120 in a
  // different colour.
  Sparkles(e1, {0.62f, 1.0f, 0.78f, 1.0f}, 60.0f);
  GameObject* e2 = Make("Emitter2", {0, 0}, core, "None", {1, 1}, 5);
  Sparkles(e2, {1.0f, 0.86f, 0.45f, 1.0f}, 120.0f);
  SavePrefab(core, "Boss\\BossCore.pfb");
}

// Below the UI Manager, which follows the camera; at the bottom of the view, as the top holds
// the player's own HUD.
constexpr float kBarY = -300.0f;

// The parent has scale 1 so that the frame and the bar each keep their own size. At 760 by 56
// around 700 by 28, the frame leaves a margin of 30 at each end and 14 above and below.
void HpBar() {
  GameObject* parent = Make("Boss HP Bar Parent", {0, kBarY}, nullptr, "None", {1, 1}, 9);
  GameObject* frame = Make("Boss HP Frame", {0, kBarY}, parent, "None", {760, 56}, 9);
  // Alpha 0 here and in the bar's colour_ below keeps the whole display invisible until its alpha
  // is raised at run time.
  Sprite(frame, FindSheet("UI/bossBarFrame.dds"), {1, 1, 1, 0});
  // The frame keeps its proportions whatever the view's fitting does to the UI's scale.
  frame->AddComponent<FixedTransform>()->fixAspectRatio = true;
  GameObject* bar = Make("Boss HP Bar", {0, kBarY}, parent, "None", {700, 28}, 9);
  BossHPUI* hp = bar->AddComponent<BossHPUI>();
  hp->material_ = RenderManager::GetMaterial(BossHPUI::kMaterialPath);
  hp->texture_ = TextureAt(FindSheet("UI/bossBarFill.dds").texturePath);
  hp->colour_ = {1, 1, 1, 0};
  SavePrefab(parent, "Boss\\BossHPBar.pfb");
}

void ArenaDoors() {
  Sheet vineSheet = FindSheet("World/bossDoor.dds", 6, 2, 3);
  // The vine that closes behind the player once the fight starts; the trigger opens it again
  // when both body and mask stand at it.
  GameObject* entry = Make("Left Vine", {0, 0}, nullptr, "Door", {96, 320}, 3);
  Sprite(entry, vineSheet);
  Animate(entry, vineSheet, 0.12f, {1, 2});
  // The boss and enemies are listed along with the player's tags, so a closed vine holds them in
  // the arena as well.
  AABBCollider* wall = Box(entry, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy, "Boss"});
  wall->enabled = true;
  Sounds(entry, {"VineOpen", "VineClose"});
  VineDoor* door = entry->AddComponent<VineDoor>();
  door->changingTime_ = 0.8f;
  door->state_ = VineDoor::Open;
  // Pairs are keyed on the owner's tag: a trigger left at "None" would meet nothing.
  GameObject* trigger = Make("Boss Vine Trigger", {120, 0}, entry, "DoorTrigger", {160, 320});
  // Placed 120 to the right and 160 wide, the trigger covers x from 40 to 200 while the door
  // covers -48 to 48. They overlap by 8, so no gap is left between the vine and its trigger.
  Box(trigger, {1.0f, 1.0f}, kBodyAndMask, true);
  trigger->AddComponent<BossDoorTrigger>();
  SavePrefab(entry, "Boss\\BossVineDoor.pfb");

  GameObject* exit = Make("Right Vine", {0, 0}, nullptr, "Door", {96, 320}, 3);
  Sprite(exit, vineSheet);
  Animate(exit, vineSheet, 0.12f, {1, 2});
  Box(exit, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kEnemy, "Boss"});
  Sounds(exit, {"VineOpen", "VineClose"});
  // Unlike the entry vine, this one has no trigger child and keeps VineDoor's default state_, so
  // opening it is left to other code.
  VineDoor* door2 = exit->AddComponent<VineDoor>();
  door2->changingTime_ = 1.0f;
  SavePrefab(exit, "Boss\\BossExitVine.pfb");

  GameObject* music = Make("BackgroundSoundPlayer", {0, 0}, nullptr, "None");
  SoundPlayer* player = Sounds(music, {"L_BossTheme", "L_BossTheme"}, Interruptible);
  // The same track is listed twice so that each entry can have its own type: entry 0 stays
  // Interruptible and entry 1 becomes Background.
  player->entries_[1].type = Background;
  music->AddComponent<BackgroundSoundPlayer>();
  SavePrefab(music, "Boss\\ArenaMusic.pfb");
}

// The arm's rest pose for every state and cell. The key frames are local positions: points 0 to
// kArmLinks - 1 (the claw, which the head object "IKhead" also takes, and the lock points) under the
// shoulder "IKTest", scaled by its size; the last point is the shoulder's own place on the boss.
std::vector<std::vector<std::vector<vec2>>> HangingArmPoses(int cells, vec2 shoulderOnBoss) {
  // The chain hangs down and forward, the claw clear of the boss's body box.
  const vec2 reach{-110.0f, -190.0f};
  // Holds kArmLinks + 1 points, six in all, ordered from the claw inward with the shoulder last.
  std::vector<vec2> pose;
  for (int i = 0; i < kArmLinks; ++i) {
    // Runs from 1 at the claw down to 0.2 at the innermost link, never 0. The claw becomes
    // (-110/90, -190/90), about (-1.22, -2.11). The full reach is about 220, just inside the
    // chain's 230, so the links can span it without overstretching.
    const float share = static_cast<float>(kArmLinks - i) / kArmLinks;
    pose.push_back(vec2{reach.x * share / kShoulderSize, reach.y * share / kShoulderSize});
  }
  // Divided by the boss's size and not the shoulder's, because the shoulder is a child of the
  // boss: -60/420 is about -0.14.
  pose.push_back(vec2{shoulderOnBoss.x / kBossSize, shoulderOnBoss.y / kBossSize});
  // Indexed by state, then cell, then point. The same pose is copied everywhere, so the arm's rest
  // position does not change from one animation frame to the next.
  std::vector<std::vector<std::vector<vec2>>> frames(
      kBossStates, std::vector<std::vector<vec2>>(static_cast<size_t>(cells), pose));
  return frames;
}

// Assembles the boss as one tree and saves it as a single prefab. Child positions passed to Make
// are measured from the boss's centre even for grandchildren, and the attack pieces lie at
// negative x, the side the boss strikes towards.
void BossBody() {
  Sheet sheet = FindSheet("Characters/boss.dds", 8, 8, kBossStates);
  GameObject* boss = Make("Boss", {0, 0}, nullptr, "Boss", {kBossSize, kBossSize}, 8);
  Sprite(boss, sheet);
  Animate(boss, sheet, 0.1f, {2, 3, 5, 7, 8, 10, 11, 12, 13, 15, 17});
  RigidBody2D* body = Body(boss, true, 20.0f, {100.0f, 1600.0f});
  body->friction = 6.0f;
  // On a 420 body this is about 176 wide and 294 high, lowered by about 59. Its left edge is near
  // x = -88 and its bottom near -206, close to the sprite's lower edge at -210. BossHitZone is the
  // tag of the claw's own zone below.
  Box(boss, {0.42f, 0.7f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kMaskBullet, kPlayerBullet, "BossHitZone"},
      false, {0.0f, -0.14f});
  Sounds(boss, {"BossAttack", "BossHit", "BossDeath", "BossThrow", "BossGuard", "BossPossessed", "BossRoar",
                "BossStep", "BossHurt", "BossHurtBig", "BossChargeShort", "BossChargeLong"});
  Boss* fighter = boss->AddComponent<Boss>();
  fighter->maxHp_ = 300.0f;
  fighter->moveForce_ = 2600.0f;
  fighter->jumpForce_ = 0.0f;
  fighter->followDistance_ = 240.0f;
  fighter->maxInvulnerableTime_ = 0.4f;
  fighter->damageBeforeGuard_ = 40.0f;
  fighter->timeReqBeforeGuard_ = 7;
  fighter->guardDuration_ = 3.5f;
  fighter->hpLerpSpeed_ = 1.5f;
  // A fifth of maxHp_, so changing either value changes how many arm hits a full bar is worth.
  fighter->armDamage_ = 60.0f;
  fighter->flinchDuration_ = 0.5f;
  fighter->staggerDuration_ = 1.5f;
  fighter->initialWait_ = 1.5f;
  fighter->phase1Attack_ = {BossActionData(BossForwardSwing, 0.6f, 15.0f, 1.2f),
                            BossActionData(BossThrowRock, 0.8f, 12.0f, 1.5f),
                            BossActionData(BossGuard, 3.5f, 0.0f, 1.0f)};
  // The second phase adds the roar and makes the swing quicker and stronger: its first number
  // drops from 0.6 to 0.45 and its damage rises from 15 to 20.
  fighter->phase2Attack_ = {BossActionData(BossForwardSwing, 0.45f, 20.0f, 0.8f),
                            BossActionData(BossRoar, 2.5f, 0.0f, 1.0f),
                            BossActionData(BossThrowRock, 0.6f, 14.0f, 1.0f),
                            BossActionData(BossGuard, 3.0f, 0.0f, 0.8f)};

  GameObject* glow = Make("Boss Head", {0, 150}, boss, "None", {180, 120}, 6);
  Sprite(glow, FindSheet("Characters/bosshead.dds", 4, 1, 1), {1, 1, 1, 0.85f});
  GameObject* attach = Make("Mask Attach Point", {10, 175}, boss, "None", {1, 1});
  (void)attach;

  Sheet swipeSheet = FindSheet("World/bossSwipe.dds", 1, 1, 1);
  GameObject* swipe = Make("Forward Swing Swipe", {-220, -20}, boss, "None", {360, 300}, 7);
  // Starts fully transparent, so the swipe does not show until its alpha is raised.
  Sprite(swipe, swipeSheet, {1, 1, 1, 0});
  Animate(swipe, swipeSheet, 0.06f, {0});

  GameObject* zone = Make("Forward Swing Hit Zone", {-230, -60}, boss, "Forward Swing Hit Zone", {1, 1});
  // Covers x from -360 to -100, starting just outside the body box's edge near -88, and lies
  // within the width of the swipe art.
  Box(zone, {260.0f, 260.0f}, kBodyAndMask, true);
  zone->AddComponent<BossAttackRegion>();

  Sheet shoulder = FindSheet("Characters/bossarm_shoulder.dds", 1, 1, kBossStates);
  // IKhead's position below is this point plus the reach in HangingArmPoses: -60 - 110 = -170 and
  // 60 - 190 = -130. Move the shoulder or the reach and those literals must follow.
  const vec2 shoulderAt{-60.0f, 60.0f};
  GameObject* arm = Make("IKTest", shoulderAt, boss, "None", {kShoulderSize, kShoulderSize}, 6);
  Sprite(arm, shoulder);
  // Repeats the state list given to the body's animator, so that the shoulder and the body treat
  // the same states alike.
  Animate(arm, shoulder, 0.1f, {2, 3, 5, 7, 8, 10, 11, 12, 13, 15, 17});
  arm->AddComponent<ChildKeyFrameAnimator>();
  IKHandler* ik = arm->AddComponent<IKHandler>();
  ik->headPrefab = PrefabAt("Boss\\BossArmClaw.pfb");
  ik->tailPrefab = PrefabAt("Boss\\BossArmLink.pfb");
  ik->lockingPrefab = PrefabAt("Boss\\BossArmLock.pfb");
  ik->numSegments = kArmLinks;
  ik->segmentLength = kLinkLength;
  ik->headObjectName = "IKhead";
  // Both names are matched as text against objects made in this function, so renaming "Boss" or
  // "IKhead" means changing these too.
  ik->parentAnimatorObjectName = "Boss";
  // Takes the cell count from the body's sheet, 8 by 8 or 64, because the poses follow the boss's
  // animator and not the shoulder's single-cell sheet.
  ik->keyFrames = HangingArmPoses(sheet.cols * sheet.rows, shoulderAt);
  ik->frameOffsets.assign(kBossStates, 0);
  arm->AddComponent<EnemySwingingHand>();

  // Under the shoulder, so that its key frames are in the same units as the lock points'.
  GameObject* head = Make("IKhead", {-170, -130}, arm, "None", {1, 1});
  head->AddComponent<ChildKeyFrameAnimator>();
  GameObject* hitZone = Make("Boss Hit Zone", {-170, -130}, head, "BossHitZone", {1, 1});
  // Lists no tags of its own; the boss's body box names BossHitZone instead.
  Box(hitZone, {70.0f, 70.0f}, {}, true);

  Sheet areaSheet = FindSheet("World/controlGlow.dds");
  GameObject* area = Make("Boss Control Area", {20, 200}, boss, "Boss Control Area", {220, 160}, 7);
  Sprite(area, areaSheet, {1, 1, 1, 0});
  // Reacts to the mask alone. The area spans x from -90 to 130 and y from 120 to 280, so the
  // mask's attach point at (10, 175) lies inside it.
  Box(area, {1.0f, 1.0f}, {kMask}, true);
  BossControls* controls = area->AddComponent<BossControls>();
  controls->lerpSpeed_ = 300.0f;
  controls->controllerLerpSpeed_ = 60.0f;
  controls->fadeSpeed_ = 2.0f;
  controls->timeBeforeKnockback_ = 5.0f;

  GameObject* thrower = Make("ThrownRocksSpawner", {-120, 120}, boss, "ThrownRocksSpawner", {90, 90}, 6);
  Sprite(thrower, FindSheet("World/rock.dds", 4, 2, 2));
  thrower->AddComponent<BossRockThrower>();
  GameObject* spawn = Make("ThrownRockSpawnPoint", {-160, 140}, thrower, "None", {1, 1});
  Weapon* weapon = spawn->AddComponent<Weapon>();
  weapon->weaponType_ = WeaponBossRockThrow;
  weapon->damageMultiplier_ = 1.0f;
  // As placed, the target is about 558 from the spawn point, roughly 0.9 s of straight flight at
  // the thrown rock's speed of 620.
  Make("ThrownRocksTargetLocation", {-700, 0}, thrower, "None", {1, 1});

  SavePrefab(boss, "Boss\\Boss.pfb");
}

}  // namespace

// Entry point that writes all the boss prefabs. ArmPieces has to come before BossBody, which looks
// up the claw, link and lock prefabs by path; the other steps do not depend on one another.
void BuildBossPrefabs() {
  ArmPieces();
  Rocks();
  Core();
  HpBar();
  ArenaDoors();
  BossBody();
}

}  // namespace author
