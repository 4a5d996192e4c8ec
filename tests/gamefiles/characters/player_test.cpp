/*
 * Checks the player's body and its mask as a pair: modes and forms, shared hit points, cooldowns,
 * merging, death and respawn, and what a new level takes over. MakeLevel builds both and links
 * them through OnInit, after which a change on one can show on the other. The world is not
 * stepped; tests supply contacts, keys, cursor and timers and call Update, LateUpdate or single
 * actions. Key pointers, mode data, lists and pools are global, so the fixture or the test puts
 * them back.
 */
#include "gamefiles/characters/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/maskreticle.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/characters/persistentmodedata.h"
#include "support/prefabcopy.h"
#include "gamefiles/levelobjects/unlockmodeswitch.h"
#include "gamefiles/effects/vfxplayer.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/combat/weapon.h"
#include "ui/bosshpui.h"
#include "ui/levelfadetransitor.h"
#include "ui/userinterface.h"
#include "components/animator.h"
#include "objects/scenelist.h"
#include "physics/physicsworld.h"
#include "system/input.h"
#include "system/programstate.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Takes the place of a dialogue box and counts how often it is opened.
class CountingBox : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class CountingBox";
  int opened = 0;
  bool Trigger() override {
    ++opened;
    return true;
  }
  Component* Clone() override { return new CountingBox(*this); }
};

// A level's player body and mask, initialised in scene order (mask first, then player).
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = kStep;
    currentSceneIndex = -1;  // no scene of the list: no config write, no tutorial rules
    // These maps are static, and OnInit reads them. Data left by one test would start the next one
    // in another mode.
    PersistentModeData::maskValues.clear();
    PersistentModeData::maskSwitches.clear();
    PersistentModeData::playerValues.clear();
    PersistentModeData::playerActions.clear();
    PersistentModeData::weaponTypes.clear();
  }
  void TearDown() override {
    // Both lists are global and would keep pointers to characters that go with the world.
    PlatformerCharacterList.clear();
    PlayerList.clear();
  }

  // A test can call this again to build a following level; the pointers then show the new objects.
  // Mask and player have separate lock flags, so disableOffence is written to both.
  void MakeLevel(bool disableOffence = false) {
    playerObject = world.MakeBox("Player", "Player", {0, 0}, {2, 4});
    world.AddBody(playerObject, true, 1.0f, 0.5f, 0.0f, {500, 1000});
    playerObject->AddComponent<Weapon>()->damageMultiplier_ = 1.0f;
    player = playerObject->AddComponent<Player>();
    player->Reset();
    // The sums in the tests come from these values: a pool of 100, 5 off a hit on the iron body,
    // and twice the cooldown while the mask is off. They follow Reset so that it cannot replace
    // them.
    player->maxHp_ = 100.0f;
    player->invulnerableTime_ = 1.0f;
    player->defence_ = 5.0f;
    player->cooldownMultiplier_ = 2.0f;
    player->disableOffence_ = disableOffence;

    maskObject = world.MakeCircle("Mask", "Mask", {0, 3}, 1.0f);
    world.AddBody(maskObject, false, 1.0f, 0.0f, 0.0f, {500, 500});
    maskObject->AddComponent<Weapon>();
    mask = maskObject->AddComponent<Mask>();
    mask->Reset();
    mask->invulnerableTime_ = 0.5f;
    mask->disableOffence_ = disableOffence;

    mask->OnInit();
    player->OnInit();
  }

  PhysicsWorld world;
  GameObject* playerObject = nullptr;
  GameObject* maskObject = nullptr;
  Player* player = nullptr;
  Mask* mask = nullptr;
};

TEST_F(PlayerTest, BlockKeepsItsNineteenValuesAndAddsEmptyChargeSlots) {
  Player source;
  source.maxHp_ = 100.0f;
  source.numberOfCharges_ = 3;
  source.attackCooldown_ = 0.4f;
  source.disableUtility_ = true;
  source.hpLerpSpeed_ = 2.0f;
  const std::string text = source.Serialize();
  std::istringstream in(text.substr(std::string("class Player\n").size()));
  Player read;
  EXPECT_TRUE(read.Deserialize(in));
  EXPECT_FLOAT_EQ(read.maxHp_, 100.0f);
  EXPECT_EQ(read.numberOfCharges_, 3u);
  EXPECT_TRUE(read.disableUtility_);
  EXPECT_FLOAT_EQ(read.hpLerpSpeed_, 2.0f);
  // The cooldown maximum follows the attack cooldown that was read. The three charges become three
  // slots with the value 3, which stands for empty.
  EXPECT_FLOAT_EQ(read.attackCooldownMax_, 0.4f);
  EXPECT_EQ(read.charges_, (std::vector<int>{3, 3, 3}));
}

TEST_F(PlayerTest, FreshGameStartsInTheFirstEnabledFormWithMatchingWeapons) {
  MakeLevel();
  EXPECT_EQ(mask->mode_, MaskOffence);
  EXPECT_EQ(player->currentForm_, FormOffence);
  EXPECT_EQ(player->formAction_, PlayerOperation::OffenceAttack);
  EXPECT_EQ(playerObject->GetComponent<Weapon>()->weaponType_, WeaponPlayerOffence);
  EXPECT_EQ(maskObject->GetComponent<Weapon>()->weaponType_, WeaponMaskOffence);
  EXPECT_EQ(mask->player_, player);
  EXPECT_EQ(player->mask_, mask);
  // The body takes input from the start, although the mask is not on it.
  EXPECT_TRUE(player->controlled_);
}

TEST_F(PlayerTest, MaskModesAndPlayerFormsFollowEachOther) {
  MakeLevel();
  mask->SwitchToUtility();
  EXPECT_EQ(mask->mode_, MaskUtility);
  EXPECT_EQ(player->currentForm_, FormUtility);
  EXPECT_EQ(maskObject->GetComponent<Weapon>()->weaponType_, WeaponMaskUtility);
  EXPECT_EQ(playerObject->GetComponent<Weapon>()->weaponType_, WeaponNone);
  // With Utility current, the two directions of the wheel lead to the two other modes.
  EXPECT_EQ(mask->upSwitch_, MaskSwitch::Offence);
  EXPECT_EQ(mask->downSwitch_, MaskSwitch::Defence);

  // The same link in the other direction: a change that starts at the player reaches the mask.
  player->SwitchToDefence();
  EXPECT_EQ(player->currentForm_, FormDefence);
  EXPECT_EQ(mask->mode_, MaskDefence);
  EXPECT_EQ(maskObject->GetComponent<Weapon>()->weaponType_, WeaponNone);

  // A disabled mode is skipped by the wheel's callbacks.
  mask->disableOffence_ = true;
  player->disableOffence_ = true;
  mask->RunSwitch(mask->downSwitch_);  // Defence -> Offence, disabled: on to Utility
  EXPECT_EQ(mask->mode_, MaskUtility);
  EXPECT_EQ(player->currentForm_, FormUtility);
}

// A switch to a disabled mode goes on to the third mode (neither the asked nor the current one)
// when that one is allowed.
TEST_F(PlayerTest, DisabledModeHandsTheSwitchOnToTheThirdMode) {
  MakeLevel();
  struct Case {
    int from, asked;
    bool offence, utility, defence;  // disabled
    int expected;
  };
  // In the first row Offence is asked from Utility but locked, so Defence, the one left over, is
  // taken. In the seventh row Defence is locked as well, and the mode stays at Utility.
  const Case cases[] = {
      {MaskUtility, MaskOffence, true, false, false, MaskDefence},
      {MaskDefence, MaskOffence, true, false, false, MaskUtility},
      {MaskDefence, MaskUtility, false, true, false, MaskOffence},
      {MaskOffence, MaskUtility, false, true, false, MaskDefence},
      {MaskUtility, MaskDefence, false, false, true, MaskOffence},
      {MaskOffence, MaskDefence, false, false, true, MaskUtility},
      {MaskUtility, MaskOffence, true, false, true, MaskUtility},   // the third is disabled too
      {MaskOffence, MaskOffence, true, false, false, MaskOffence},  // already there
  };
  auto switchTo = [this](int mode) {
    if (mode == MaskOffence) mask->SwitchToOffence();
    if (mode == MaskUtility) mask->SwitchToUtility();
    if (mode == MaskDefence) mask->SwitchToDefence();
  };
  for (const Case& c : cases) {
    // The locks are lifted before the start mode is set, or those of the row before could divert
    // that switch. The row's own locks follow once the mode is reached.
    mask->disableOffence_ = mask->disableUtility_ = mask->disableDefence_ = false;
    switchTo(c.from);
    ASSERT_EQ(mask->mode_, c.from);
    mask->disableOffence_ = c.offence;
    mask->disableUtility_ = c.utility;
    mask->disableDefence_ = c.defence;
    switchTo(c.asked);
    EXPECT_EQ(mask->mode_, c.expected) << "from " << c.from << " asked " << c.asked;
  }
}

TEST_F(PlayerTest, PoolIsSharedAndAnExactHitKillsWithTheInvulnerabilityWindow) {
  MakeLevel();
  mask->maskDamage_ = 30.0f;
  player->TakeDamage(20.0f, nullptr, true);
  EXPECT_FLOAT_EQ(player->damageTaken_, 20.0f);
  // The pool is maxHp_ less the damage of both: 100 - 20 on the body - 30 on the mask = 50.
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 50.0f);
  EXPECT_FLOAT_EQ(player->invulnerableTimer_, 1.0f);

  player->TakeDamage(5.0f, nullptr, true);  // inside the window: nothing
  EXPECT_FLOAT_EQ(player->damageTaken_, 20.0f);

  // No Update runs to count the window down, so the test ends it by hand.
  player->invulnerableTimer_ = 0.0f;
  // A hit of just the 50 that are left is taken in full, so it starts the window like any normal
  // hit, and it kills as well. The death passes to the mask, which is also frozen.
  player->TakeDamage(50.0f, nullptr, true);  // exactly what is left
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 0.0f);
  EXPECT_FLOAT_EQ(player->invulnerableTimer_, 1.0f);
  EXPECT_TRUE(player->dead_);
  EXPECT_TRUE(mask->dead_);
  EXPECT_TRUE(mask->frozen_);
  EXPECT_EQ(player->animState_, Player::AnimDeath);

  player->TakeDamage(10.0f, nullptr, true);  // dead: ignored
  EXPECT_FLOAT_EQ(player->damageTaken_, 70.0f);
}

TEST_F(PlayerTest, BiggerHitThanLeftAppliesOnlyWhatIsLeftAndIronBodyReduces) {
  MakeLevel();
  player->ironBody_ = true;
  // 15 - 5 = 10 gets through here, and 16 / 2 = 8 from the next hit, which makes 18.
  player->TakeDamage(15.0f, nullptr, true);  // up to 15: loses "Defence"
  EXPECT_FLOAT_EQ(player->damageTaken_, 10.0f);
  player->invulnerableTimer_ = 0.0f;
  player->TakeDamage(16.0f, nullptr, true);  // above 15: halved
  EXPECT_FLOAT_EQ(player->damageTaken_, 18.0f);
  player->ironBody_ = false;

  player->invulnerableTimer_ = 0.0f;
  // 82 of the 100 are left, so 82 of the 500 count and the damage stops at 100.
  player->TakeDamage(500.0f, nullptr, true);
  EXPECT_FLOAT_EQ(player->damageTaken_, 100.0f);
  EXPECT_FLOAT_EQ(player->invulnerableTimer_, 0.0f);  // the window does not start
  EXPECT_TRUE(player->dead_);
}

TEST_F(PlayerTest, MaskDamageComesOffThePoolButNotWhileItRides) {
  MakeLevel();
  mask->merged_ = true;
  mask->TakeDamage(40.0f, nullptr, true);
  EXPECT_FLOAT_EQ(mask->maskDamage_, 0.0f);
  mask->merged_ = false;

  mask->TakeDamage(8.0f, nullptr, true);
  EXPECT_FLOAT_EQ(mask->maskDamage_, 8.0f);
  EXPECT_FLOAT_EQ(mask->invulnerableTimer_, 0.5f);
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 92.0f);

  mask->invulnerableTimer_ = 0.0f;
  // 50 on the body and 8 on the mask leave 42. The hit takes that exactly and brings the mask's
  // own damage to 50.
  player->damageTaken_ = 50.0f;
  mask->TakeDamage(42.0f, nullptr, true);  // exactly the hit points left
  EXPECT_TRUE(mask->dead_);
  EXPECT_TRUE(player->dead_);
  EXPECT_FLOAT_EQ(mask->maskDamage_, 50.0f);
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 0.0f);

  // A negative amount clears the whole damage.
  mask->RestoreHealth(-1.0f);
  EXPECT_FLOAT_EQ(mask->maskDamage_, 0.0f);
}

TEST_F(PlayerTest, HitsWithTheShieldTouchedWaitForLateUpdateAndAreBlockedFromTheFront) {
  MakeLevel();
  GameObject* shieldObject = world.MakeBox("MaskShield", "Shield", {0, 3}, {1, 1});
  MaskShield* shield = shieldObject->AddComponent<MaskShield>();
  mask->shield_ = shield;
  GameObject* enemy = world.MakeBox("Enemy", "Enemy", {10, 3}, {1, 1});

  // With this flag set, TakeDamage puts the hit aside, and LateUpdate decides from the aim whether
  // it counts.
  shield->touchedThisStep_ = true;
  shield->aim_ = {1.0f, 0.0f};  // facing the enemy on the right
  // The mask is at x 0 and the enemy at 10, so (0 - 10) x 1 = -10 and the hit is blocked. With the
  // aim turned round below, the product is +10 and the damage lands.
  mask->TakeDamage(10.0f, enemy, true);
  EXPECT_FLOAT_EQ(mask->maskDamage_, 0.0f);
  mask->frozen_ = true;  // keep the input out of LateUpdate
  mask->LateUpdate();
  EXPECT_FLOAT_EQ(mask->maskDamage_, 0.0f);  // (mask - source) . aim < 0: blocked

  shield->aim_ = {-1.0f, 0.0f};  // facing away
  mask->TakeDamage(10.0f, enemy, true);
  mask->LateUpdate();
  EXPECT_FLOAT_EQ(mask->maskDamage_, 10.0f);
}

TEST_F(PlayerTest, ChargeOrderingsFollowTheForm) {
  MakeLevel();
  // Five charges in mixed order, one of them lit. Without a form they come out unlit and
  // ascending, with the empty one, 3, at the end.
  player->charges_ = {ChargeEmpty, ChargeDefence, ChargeUtilityLit, ChargeOffence, ChargeUtility};
  player->SortCharges(FormNone);
  EXPECT_EQ(player->charges_, (std::vector<int>{0, 1, 1, 2, 3}));
  player->SortCharges(FormOffence);
  // The form's own charges come first and lit: 0 becomes 4 here, 1 becomes 5 for Utility and 2
  // becomes 6 for Defence. The others follow in the circle 0, 1, 2, and the empty one stays last.
  // Each call works on the result of the one before, so lit values have to be turned back first.
  EXPECT_EQ(player->charges_, (std::vector<int>{4, 1, 1, 2, 3}));
  player->SortCharges(FormUtility);
  EXPECT_EQ(player->charges_, (std::vector<int>{5, 5, 2, 0, 3}));
  player->SortCharges(FormDefence);
  EXPECT_EQ(player->charges_, (std::vector<int>{6, 0, 1, 1, 3}));
}

TEST_F(PlayerTest, FacelessBodyWaitsLongerAfterItsActions) {
  MakeLevel();
  player->attackCooldown_ = 0.5f;
  player->defenseCooldown_ = 1.0f;
  // The body has no mask on it, so the multiplier of 2 turns the 0.5 s into 1 s.
  player->OffenceAttack();  // the mask flies free: faceless
  EXPECT_FLOAT_EQ(player->attackTimer_, 1.0f);
  player->DefenceIronBody();
  EXPECT_TRUE(player->ironBody_);
  // Iron body is held, so its cooldown starts at the end of the action: 1 s x 2.
  player->EndHeldAction();
  EXPECT_FALSE(player->ironBody_);
  EXPECT_FLOAT_EQ(player->defenceCooldownTimer_, 2.0f);

  // Puts the mask on this body without going through a merge, so the body no longer counts as
  // faceless. Timer and animation state are cleared to let the second attack start.
  mask->merged_ = true;
  mask->currentBody_ = playerObject;
  player->attackTimer_ = 0.0f;
  player->animState_ = 0;
  player->OffenceAttack();
  EXPECT_FLOAT_EQ(player->attackTimer_, 0.5f);
}

TEST_F(PlayerTest, ModeDataCarriesToTheNextLevel) {
  MakeLevel();
  mask->SwitchToUtility();
  player->SaveModeData();
  EXPECT_EQ(PersistentModeData::maskValues["Mask Mode Data"], MaskUtility);
  EXPECT_EQ(PersistentModeData::weaponTypes["Mask Weapon Data"], WeaponMaskUtility);
  EXPECT_EQ(PersistentModeData::weaponTypes["Player Weapon Data"], WeaponNone);
  // Emptied as for a change of level, so that the lists do not mix the old characters with the new
  // ones.
  PlatformerCharacterList.clear();
  PlayerList.clear();

  PhysicsWorld next;
  // After the swap the old objects stay alive until the test ends, while MakeLevel starts in a
  // world without them.
  world.roots.swap(next.roots);  // the old level's objects go with `next`
  MakeLevel();
  EXPECT_EQ(mask->mode_, MaskUtility);
  EXPECT_EQ(mask->upSwitch_, MaskSwitch::Offence);
  EXPECT_EQ(player->currentForm_, FormUtility);
  EXPECT_EQ(player->formAction_, PlayerOperation::UtilityDash);
  EXPECT_EQ(playerObject->GetComponent<Weapon>()->weaponType_, WeaponNone);

  // The reset stores starting values under these keys, so the next level finds them instead of the
  // Utility data.
  Player::ResetModeData();
  EXPECT_EQ(PersistentModeData::maskSwitches["Mask Up Switch Data"], MaskSwitch::Defence);
  EXPECT_EQ(PersistentModeData::playerActions["Player Curr Switch Data"], PlayerOperation::SwitchToOffence);
  EXPECT_EQ(PersistentModeData::weaponTypes["Player Weapon Data"], WeaponNone);
}

TEST_F(PlayerTest, PickupUnlocksItsModeFreezesAndOpensTheDialogueOnce) {
  MakeLevel(true);
  // Leaves Offence locked and makes Utility the current mode, so the later switch to Offence has
  // to come from the pickup.
  mask->SwitchToUtility();
  EXPECT_EQ(mask->mode_, MaskUtility);
  GameObject* hint = world.MakeObject("Hint", "None", {0, 0});
  CountingBox* box = hint->AddComponent<CountingBox>();
  GameObject* pickupObject = world.MakeBox("Pickup", "Pickup", {20, 0}, {1, 1});
  pickupObject->AddComponent<Renderer>();
  UnlockModeSwitch* pickup = pickupObject->AddComponent<UnlockModeSwitch>();
  pickup->modeToUnlock_ = MaskOffence;
  pickup->dialogueBoxName_ = "Hint";
  pickup->OnInit();
  const int& opened = box->opened;

  EXPECT_TRUE(pickup->IsAtStart());
  // The first call unlocks, switches and freezes. The second finds the pickup used and returns
  // false.
  EXPECT_TRUE(pickup->Trigger());
  EXPECT_FALSE(pickup->Trigger());
  EXPECT_FALSE(mask->disableOffence_);
  EXPECT_FALSE(player->disableOffence_);
  EXPECT_EQ(mask->mode_, MaskOffence);
  EXPECT_EQ(player->currentForm_, FormOffence);
  EXPECT_TRUE(player->frozen_);
  // The pickup vanishes from view but stays active, because its own Update still has to count the
  // time to the dialogue.
  EXPECT_FALSE(pickupObject->renderer->enabled);

  // 71 steps are 1.183 s. 1.2 s would be 72 steps exactly, and the loop below leaves room for
  // rounding in the summed time.
  for (int i = 0; i < 71; ++i) pickup->Update();  // just under 1.2 s
  EXPECT_EQ(opened, 0);
  int steps = 71;
  while (opened == 0 && steps < 100) {
    pickup->Update();
    ++steps;
  }
  EXPECT_LE(steps, 74);  // the first step at or after 1.2 s
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(pickupObject->isActive);
  // The pickup has switched itself off by now, and one more Update must not open the dialogue a
  // second time.
  pickup->Update();
  EXPECT_EQ(opened, 1);
}

TEST_F(PlayerTest, UtilityPickupLeavesTheModeAndFormAsTheyAre) {
  MakeLevel();
  // Locked after the level has started in Offence. The pickup lifts the locks on mask and player,
  // but unlike the Offence pickup it does not switch.
  mask->disableUtility_ = true;
  player->disableUtility_ = true;
  GameObject* pickupObject = world.MakeBox("Pickup", "Pickup", {20, 0}, {1, 1});
  pickupObject->AddComponent<Renderer>();
  UnlockModeSwitch* pickup = pickupObject->AddComponent<UnlockModeSwitch>();
  pickup->modeToUnlock_ = MaskUtility;
  pickup->OnInit();
  EXPECT_TRUE(pickup->Trigger());
  EXPECT_FALSE(mask->disableUtility_);
  EXPECT_FALSE(player->disableUtility_);
  EXPECT_EQ(mask->mode_, MaskOffence);
  EXPECT_EQ(player->currentForm_, FormOffence);
}

TEST_F(PlayerTest, JumpAndWalkInOneStepStartsTheJumpThenPushesRightInTheAir) {
  MakeLevel();
  // Input is read through two global pointers, the keys of this step and of the one before. They
  // are aimed at local arrays here and must be put back before the test returns, as those arrays
  // end with it.
  uint8_t* const savedCurrent = currentKeys;
  uint8_t* const savedPrevious = previousKeys;
  uint8_t now[256] = {};
  uint8_t before[256] = {};
  currentKeys = now;
  previousKeys = before;
  const bool hadFocus = inputHasFocus;
  inputHasFocus = true;
  player->moveForce_ = 250.0f;
  player->jumpForce_ = 800.0f;
  // Faces left, so that the turn to the right is visible.
  player->facing_ = -1.0f;
  currentKeys[0x20] = 0x80;  // Space pressed
  currentKeys['D'] = 0x80;   // D pressed this step
  player->HandleControlInput();
  // Both forces are set in one step. The jump is handled first; the walk then finds the body in
  // the air, so it pushes and turns but leaves the jump state alone.
  const TimedForce* forces = player->rigidBody_->forceRecord.forces;
  EXPECT_EQ(player->state_, PlatformerJump);
  EXPECT_FALSE(player->grounded_);
  EXPECT_FLOAT_EQ(forces[1].force.y, 800.0f);
  EXPECT_FLOAT_EQ(forces[0].force.x, 250.0f);
  EXPECT_FLOAT_EQ(player->facing_, 1.0f);

  // Frozen: no input acts, the body stops.
  now[0x20] = 0;
  now['D'] = 0;
  player->frozen_ = true;
  // Sliding right with the left key down: frozen, the body loses its speed and does not turn.
  player->rigidBody_->velocity = {120.0f, 0.0f};
  currentKeys['A'] = 0x80;
  player->HandleControlInput();
  EXPECT_FLOAT_EQ(player->rigidBody_->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(player->facing_, 1.0f);
  currentKeys = savedCurrent;
  previousKeys = savedPrevious;
  inputHasFocus = hadFocus;
}

TEST_F(PlayerTest, HealthBarShowsTheBodysShareRightAndTheMasksLeft) {
  GameObject* barObject = world.MakeObject("Inner Bar", "UI", {0, 0});
  // The bar exists before MakeLevel, so that it can be found when mask and player initialise.
  BossHPUI* bar = barObject->AddComponent<BossHPUI>();
  MakeLevel();
  player->hpLerpSpeed_ = 3.0f;
  mask->hpLerpSpeed_ = 4.0f;
  player->TakeDamage(25.0f, nullptr, true);
  // 25 of 100 taken leaves the right side at 0.75. The left side grows with the mask's damage, 10
  // of 100 = 0.1. Each side moves at the speed of the half that was hit.
  EXPECT_FLOAT_EQ(bar->fullPercentRight_, 0.75f);
  EXPECT_FLOAT_EQ(bar->rightRate_, 3.0f);
  EXPECT_FLOAT_EQ(bar->rightAnimating_, 1.0f);
  mask->TakeDamage(10.0f, nullptr, true);
  EXPECT_FLOAT_EQ(bar->fullPercentLeft_, 0.1f);
  EXPECT_FLOAT_EQ(bar->leftRate_, 4.0f);

  // Restoring the player also clears the mask's 10, as the pool is full again. The bar jumps to
  // its new values without an animation.
  player->RestoreHealth();
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 100.0f);
  EXPECT_FLOAT_EQ(bar->fullPercentRight_, 1.0f);
  EXPECT_FLOAT_EQ(bar->partialPercentRight_, 1.0f);
  EXPECT_FLOAT_EQ(bar->fullPercentLeft_, 0.0f);
  EXPECT_FLOAT_EQ(bar->leftAnimating_, 0.0f);
}

TEST_F(PlayerTest, DeathFadesTheLevelAndFullBlackBringsThePlayerBack) {
  GameObject* fadeObject = world.MakeObject("Fade", "UI", {0, 0});
  LevelFadeTransitor* fade = fadeObject->AddComponent<LevelFadeTransitor>();
  // The player finds the fade through this global list. The test enters it by hand and clears the
  // list at the end, before the fade goes with the world.
  LevelFadeTransitorList.push_back(fade);
  Animator* animator = nullptr;
  MakeLevel();
  animator = playerObject->AddComponent<Animator>();
  animator->SetUp(24, 1, 1, 0.02f);
  // OnInit ran before the animator was added, so the link is made by hand.
  player->animator_ = animator;
  player->TakeDamage(200.0f, nullptr, true);
  ASSERT_TRUE(player->dead_);
  animator->playing = true;
  player->Update();
  EXPECT_NE(fade->state_, FadeDeathFadeIn);  // the death animation still plays

  animator->playing = false;
  player->Update();
  EXPECT_EQ(fade->state_, FadeDeathFadeIn);
  EXPECT_TRUE(player->dead_);

  // An alpha of 1 is full black. The fade itself is not updated here, so the test sets it, and the
  // player's next Update restores the hit points and moves the fade on to the hold.
  fade->alpha_ = 1.0f;
  player->Update();
  EXPECT_EQ(fade->state_, FadeDeathHold);
  EXPECT_FALSE(player->dead_);
  EXPECT_TRUE(player->respawning_);
  EXPECT_FLOAT_EQ(player->damageTaken_, 0.0f);
  // The respawn animation starts once, as the hold ends and the level shows again: started at full
  // black as well, it ended under the hold and the hold's start left the body respawning for good.
  EXPECT_NE(player->animState_, Player::AnimRespawn);
  // Takes the hold to its end. It is the fade's Update, not the player's, that then starts the
  // respawn animation.
  fade->timer_ = fade->deathHoldTime_;
  fade->Update();
  EXPECT_EQ(player->animState_, Player::AnimRespawn);
  EXPECT_EQ(animator->currentState, Player::AnimRespawn);
  EXPECT_TRUE(animator->playing);
  LevelFadeTransitorList.clear();
}

TEST_F(PlayerTest, FullBlackMovesBodyAndMaskToTheCheckpointAndRestartsTheBossFight) {
  GameObject* fadeObject = world.MakeObject("Fade", "UI", {0, 0});
  LevelFadeTransitor* fade = fadeObject->AddComponent<LevelFadeTransitor>();
  LevelFadeTransitorList.push_back(fade);
  MakeLevel();
  Animator* animator = playerObject->AddComponent<Animator>();
  animator->SetUp(24, 1, 1, 0.02f);
  player->animator_ = animator;
  // The checkpoint keeps its data in static members. They are filled directly instead of by
  // touching a checkpoint, and the pointers are cleared at the end because their objects go with
  // the test.
  Checkpoint::player = player;
  Checkpoint::mask = mask;
  Checkpoint::playerRespawnPos = {40.0f, 5.0f};
  Checkpoint::maskRespawnPos = {40.0f, 9.0f};
  GameObject* bossObject = world.MakeObject("Boss", "Boss", {900, 0});
  // The boss is away from its start, at 900 instead of 500, and has lost 30, so both the return
  // and the healing can be seen.
  Boss* boss = bossObject->AddComponent<Boss>();
  boss->maxHp_ = 100.0f;
  boss->damageTaken_ = 30.0f;
  boss->startPosition_ = {500.0f, 0.0f};
  Checkpoint::boss = boss;
  mask->maskDamage_ = 20.0f;
  player->TakeDamage(200.0f, nullptr, true);
  // With the animation over and the screen already black, one Update goes the whole way from death
  // to the restored level.
  animator->playing = false;
  fade->alpha_ = 1.0f;
  player->Update();
  EXPECT_FLOAT_EQ(playerObject->transform.globalPosition.x, 40.0f);
  EXPECT_FLOAT_EQ(maskObject->transform.globalPosition.y, 9.0f);
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 100.0f);
  EXPECT_FLOAT_EQ(bossObject->transform.globalPosition.x, 500.0f);
  EXPECT_FLOAT_EQ(boss->HitPoints(), 100.0f);
  EXPECT_TRUE(boss->scriptedActionRunning_);  // the restart roar
  Checkpoint::player = nullptr;
  Checkpoint::mask = nullptr;
  Checkpoint::boss = nullptr;
  LevelFadeTransitorList.clear();
}

TEST_F(PlayerTest, RespawnEndShowsTheMaskWithAnEffectThatFollowsIt) {
  PoolScene scene;
  GameObject* source = new GameObject("MaskInEffect");
  source->AddComponent<Animator>()->SetUp(3, 3, 1, 0.0f);
  source->AddComponent<VfxPlayer>();
  Prefab* effect = MakePrefabFrom(source, "Resource Files\\Prefabs\\MaskInEffect.pfb");
  VfxPlayerManager* effects = world.MakeObject("Effects", "Untagged", {0, 0})->AddComponent<VfxPlayerManager>();
  // The count and the three lists describe the same entries: here one prefab with one copy, found
  // by its name. OnInit builds the pool from them, so they are filled first.
  effects->prefabCount_ = 1;
  effects->prefabs_ = {effect};
  effects->quantities_ = {1};
  effects->names_ = {"MaskInEffect"};
  effects->OnInit();
  MakeLevel();
  Animator* animator = playerObject->AddComponent<Animator>();
  animator->SetUp(24, 1, 1, 0.02f);
  player->animator_ = animator;
  // Sets up the last moment of a respawn: the respawn animation is chosen but no longer plays, and
  // the mask is still dead.
  player->respawning_ = true;
  player->animState_ = Player::AnimRespawn;
  animator->playing = false;
  mask->dead_ = true;
  mask->mode_ = MaskOffence;
  player->Update();  // the blocked input asks for idle first; the respawn end still runs
  EXPECT_FALSE(player->respawning_);
  EXPECT_FALSE(mask->dead_);
  // The first pool belongs to the only prefab, and it holds one copy.
  GameObject* copy = VfxPlayerManager::objectPools[0][0];
  EXPECT_TRUE(copy->isActive);
  EXPECT_EQ(copy->GetComponent<VfxPlayer>()->followed_, &maskObject->transform);
  EXPECT_EQ(copy->GetComponent<Animator>()->currentState, 1);  // Offence
  // The manager lets go of its pool while the prefab still exists. The prefab belongs to the test,
  // which deletes it afterwards.
  effects->OnFree();
  delete effect;
}

TEST_F(PlayerTest, EachStepShowsTheBodyAndMaskCooldownsOnTheHud) {
  MakeLevel();
  GameObject* hud = world.MakeObject("HUD", "UI", {0, 0});
  UserInterface* ui = hud->AddComponent<UserInterface>();
  ui->playerCooldownCircle_ = world.MakeObject("PlayerCooldown", "UI", {0, 0})->AddComponent<PartialCircleRenderer>();
  ui->maskCooldownCircle_ = world.MakeObject("MaskCooldown", "UI", {0, 0})->AddComponent<PartialCircleRenderer>();
  // Linked by hand, as both halves were initialised before this HUD existed.
  player->userInterface_ = ui;
  mask->userInterface_ = ui;

  player->currentForm_ = FormOffence;
  // Update counts the timer down before it shows it, so one extra step leaves exactly 0.5 of 1 s.
  // The mask's timer below gets the same extra step.
  player->attackTimer_ = 0.5f + kStep;
  player->attackCooldownMax_ = 1.0f;
  player->Update();
  EXPECT_FLOAT_EQ(ui->playerCooldownCircle_->amountFilled_, 0.5f);

  mask->mode_ = MaskOffence;
  mask->offenceCooldown_ = 1.0f;
  mask->shotTimer_ = 0.25f + kStep;
  mask->Update();
  EXPECT_FLOAT_EQ(ui->maskCooldownCircle_->amountFilled_, 0.25f);
}

TEST_F(PlayerTest, CooldownFillIsTheShareOfTheFormsCooldownLeft) {
  MakeLevel();
  player->attackCooldown_ = 0.5f;
  player->OffenceAttack();  // faceless: 1 s
  EXPECT_FLOAT_EQ(player->CooldownFill(), 1.0f);
  // The divisor is the faceless cooldown of 1 s that was started, so 0.25 s left shows as 0.25,
  // not as 0.5.
  player->attackTimer_ = 0.25f;
  EXPECT_FLOAT_EQ(player->CooldownFill(), 0.25f);
  // The timer can run below zero; the fill is held at 0. Without a form it is 0 too, whatever the
  // timer says.
  player->attackTimer_ = -0.1f;
  EXPECT_FLOAT_EQ(player->CooldownFill(), 0.0f);
  player->currentForm_ = FormNone;
  player->attackTimer_ = 0.5f;
  EXPECT_FLOAT_EQ(player->CooldownFill(), 0.0f);
}

// A body other than the player's for the mask to take over. It ignores the keys, so they act on
// the mask alone.
class EnemyBody : public ControllableCharacter {
 public:
  static constexpr const char* TypeName = "class EnemyBody";
  void HandleControlInput() override {}
  Component* Clone() override { return new EnemyBody(*this); }
};

// Key arrays of its own for one test, with the window focused.
class KeyState {
 public:
  // The global pointers aim into this object, so it has to stay in place as long as the test reads
  // keys. The destructor puts the old ones back, also when an ASSERT ends the test early.
  KeyState() : savedCurrent_(currentKeys), savedPrevious_(previousKeys), hadFocus_(inputHasFocus) {
    currentKeys = now;
    previousKeys = before;
    inputHasFocus = true;
  }
  ~KeyState() {
    currentKeys = savedCurrent_;
    previousKeys = savedPrevious_;
    inputHasFocus = hadFocus_;
  }
  // Moves to the next step with the key down or up.
  void Step(uint8_t key, bool down) {
    // The current keys become the previous ones before the key changes. One step down after up is
    // a press, two steps down in a row are a hold, and a step up after that is a release. Other
    // keys keep their state.
    std::copy(now, now + 256, before);
    now[key] = down ? 0x80 : 0;
  }
  uint8_t now[256] = {};
  uint8_t before[256] = {};

 private:
  uint8_t* savedCurrent_;
  uint8_t* savedPrevious_;
  bool hadFocus_;
};

// The mouse buttons share the key array: 1 is the left one, 2 the right one.
constexpr uint8_t kRightButton = 2;

TEST_F(PlayerTest, HoldingOnAnotherHeadMergesAfterTheTimeAndAReleaseRestartsIt) {
  MakeLevel();
  // 0.05 s are three steps, so the third contact in a row completes the merge.
  mask->timeNeededToMerge_ = 0.05f;
  GameObject* enemy = world.MakeBox("FacelessEnemy", "Enemy", {10, 0}, {2, 2});
  GameObject* head = world.MakeBox("Head", "CharacterHead", {10, 1.5f}, {1, 1});
  // The contact is with the head, and the mask then takes over the parent that carries the body.
  world.Parent(enemy, head);
  world.AddBody(enemy, true, 1.0f, 0.0f, 0.0f, {100, 100});
  EnemyBody* body = enemy->AddComponent<EnemyBody>();
  body->Reset();
  body->OnInit();
  KeyState keys;
  CollisionInfo touch;
  touch.self = maskObject->collider;
  touch.other = head->collider;

  // The first step is the press, the second makes it a hold.
  keys.Step(kRightButton, true);
  keys.Step(kRightButton, true);  // held
  mask->OnCollide(touch);
  EXPECT_FLOAT_EQ(mask->mergeTimer_, kStep);
  EXPECT_TRUE(mask->mergeHeld_);
  mask->Update();
  keys.Step(kRightButton, false);  // released before the time
  // The two flags are set as if a contact had just come in. That leaves the released button as the
  // reason for the timer to restart.
  mask->mergeHeld_ = true;
  mask->mergeContact_ = true;
  mask->Update();
  EXPECT_FLOAT_EQ(mask->mergeTimer_, 0.0f);

  keys.Step(kRightButton, true);
  keys.Step(kRightButton, true);
  for (int i = 0; i < 2; ++i) {
    mask->OnCollide(touch);
    EXPECT_FALSE(mask->merged_);
  }
  mask->OnCollide(touch);  // 0.05 s of holding
  EXPECT_TRUE(mask->merged_);
  // Control moves as a whole: the enemy's body gets the face and the input, the player's body
  // loses its input, and the mask hangs under its new owner.
  EXPECT_EQ(mask->currentBodyControl_, body);
  EXPECT_TRUE(body->faced_);
  EXPECT_TRUE(body->controlled_);
  EXPECT_FALSE(player->controlled_);
  EXPECT_EQ(maskObject->transform.parent, &enemy->transform);

  // The release that ends the merging press only arms the unmerge; the next one unmerges.
  keys.Step(kRightButton, false);
  mask->HandleInput();
  EXPECT_TRUE(mask->merged_);
  keys.Step(kRightButton, true);
  mask->HandleInput();
  keys.Step(kRightButton, false);
  mask->HandleInput();
  EXPECT_FALSE(mask->merged_);
  EXPECT_TRUE(mask->justUnmerged_);
  EXPECT_FALSE(body->faced_);
  EXPECT_FALSE(body->controlled_);
  EXPECT_TRUE(player->controlled_);
  EXPECT_EQ(mask->currentBodyControl_, player);
  EXPECT_EQ(maskObject->transform.parent, nullptr);
}

TEST_F(PlayerTest, PressingOnTheOwnHeadMergesAtOnce) {
  MakeLevel();
  GameObject* head = world.MakeBox("PlayerHead", "CharacterHead", {0, 2}, {1, 1});
  // The head is a child of the player, and for the own body the press is enough, with no time of
  // holding.
  world.Parent(playerObject, head);
  KeyState keys;
  CollisionInfo touch;
  touch.self = maskObject->collider;
  touch.other = head->collider;
  mask->OnCollide(touch);  // no press: nothing
  EXPECT_FALSE(mask->merged_);
  keys.Step(kRightButton, true);
  mask->OnCollide(touch);
  EXPECT_TRUE(mask->merged_);
  EXPECT_TRUE(player->faced_);
  EXPECT_TRUE(player->controlled_);
  EXPECT_FALSE(player->Faceless());
  // Mask and head hang under the same body, so equal local positions place the mask exactly on the
  // head.
  EXPECT_FLOAT_EQ(maskObject->transform.localPosition.x, head->transform.localPosition.x);
  EXPECT_FLOAT_EQ(maskObject->transform.localPosition.y, head->transform.localPosition.y);
  mask->Unmerge();  // back under no parent: the test world deletes roots only
  EXPECT_EQ(maskObject->transform.parent, nullptr);
  // The body's list of children must drop the mask as well. An entry left there would have the
  // mask deleted once with the body and once as a root.
  EXPECT_EQ(std::count(playerObject->transform.children.begin(), playerObject->transform.children.end(),
                       &maskObject->transform), 0);
}

TEST_F(PlayerTest, RaisedShieldTakesOneContactThenCoolsDown) {
  MakeLevel();
  GameObject* shieldObject = world.MakeBox("MaskShield", "Shield", {0, 3}, {1, 1});
  MaskShield* shield = shieldObject->AddComponent<MaskShield>();
  shield->shieldCooldown_ = 0.75f;
  // OnInit links the shield to the mask and hides it until it is raised.
  shield->OnInit();
  EXPECT_EQ(mask->shield_, shield);
  EXPECT_FALSE(shieldObject->isActive);

  shield->Raise();
  EXPECT_TRUE(shield->up_);
  EXPECT_TRUE(shieldObject->isActive);
  // The contact is left empty; that something touched the shield is enough here.
  CollisionInfo hit;
  shield->OnCollide(hit);
  EXPECT_FALSE(shield->up_);
  EXPECT_TRUE(shield->lowering_);
  EXPECT_TRUE(shield->touchedThisStep_);
  // The cooldown is kept on the mask, both the time still to run and the full length.
  EXPECT_FLOAT_EQ(mask->shieldTimer_, 0.75f);
  EXPECT_FLOAT_EQ(mask->shieldCooldownMax_, 0.75f);

  // A second contact during the lowering changes nothing.
  shield->touchedThisStep_ = false;
  // Both values are changed first, so that a second start of the cooldown would show. The shield
  // is still lowering and ignores the contact.
  mask->shieldTimer_ = 0.5f;
  shield->OnCollide(hit);
  EXPECT_FALSE(shield->touchedThisStep_);
  EXPECT_FLOAT_EQ(mask->shieldTimer_, 0.5f);
}

TEST_F(PlayerTest, ReticleFadesInOverTwentyStepsOfHoldingFireInUtility) {
  MakeLevel();
  GameObject* reticleObject = world.MakeObject("MaskReticle", "None", {0, 3});
  GameObject* image = world.MakeObject("Image", "None", {0, 3});
  // The reticle draws through the renderer of a child, so the child has to be attached before
  // OnInit looks for it.
  world.Parent(reticleObject, image);
  Renderer* imageRenderer = image->AddComponent<Renderer>();
  imageRenderer->colour_.w = 0.0f;
  MaskReticle* reticle = reticleObject->AddComponent<MaskReticle>();
  reticle->OnInit();
  ASSERT_EQ(reticle->image_, imageRenderer);
  mask->SwitchToUtility();

  KeyState keys;
  keys.Step(1, true);
  keys.Step(1, true);  // left button held
  // The fade the mode asks for; the image shows it only on a head in reach (the looks test).
  for (int i = 0; i < 19; ++i) reticle->Update();
  EXPECT_LT(reticle->modeAlpha_, 1.0f);
  // The twentieth step completes the fade. The margin in the checks absorbs rounding in the sum.
  reticle->Update();
  EXPECT_NEAR(reticle->modeAlpha_, 1.0f, 1e-5f);
  keys.Step(1, false);
  keys.Step(1, false);
  for (int i = 0; i < 20; ++i) reticle->Update();
  EXPECT_NEAR(reticle->modeAlpha_, 0.0f, 1e-5f);
  EXPECT_NEAR(imageRenderer->colour_.w, 0.0f, 1e-5f);

  mask->SwitchToDefence();
  // Made fully visible, so that hiding it shows: outside Utility the image goes at once, without
  // the fade.
  imageRenderer->colour_.w = 1.0f;
  reticle->Update();
  EXPECT_FLOAT_EQ(imageRenderer->colour_.w, 0.0f);
}

TEST_F(PlayerTest, MouseFlightStopsShortOfTheCursorAndHoldingFireInUtilityHovers) {
  MakeLevel();
  maskObject->transform.SetPosition(vec2{0.0f, 0.0f});
  mask->approachRadius_ = 20.0f;
  RigidBody2D* body = maskObject->GetComponent<RigidBody2D>();
  // With a speed of 2 the velocity is twice the distance still to fly.
  body->movementSpeed = {2.0f, 2.0f};
  KeyState keys;
  const IntPoint savedCursor = cursorPosition;
  // Without a window the cursor's world point is its pixel position.
  cursorPosition = IntPoint{100, 0};
  mask->Update();
  EXPECT_FLOAT_EQ(body->velocity.x, 160.0f);  // (100 - 20) x "Movement Speed"
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
  EXPECT_FLOAT_EQ(mask->aimDirection_.x, 160.0f);

  // The offset (-10, 5) is about 11 long, inside the radius of 20. The aim is then the plain
  // offset, and the negative scale mirrors the mask to the left.
  cursorPosition = IntPoint{-10, 5};  // within the radius: stop and only turn
  mask->Update();
  EXPECT_FLOAT_EQ(body->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(mask->aimDirection_.x, -10.0f);
  EXPECT_LT(maskObject->transform.globalScale.x, 0.0f);

  mask->SwitchToUtility();
  // The cursor is outside the radius again, so it is the held fire button that keeps the mask in
  // place.
  cursorPosition = IntPoint{100, 0};
  keys.Step(1, true);
  keys.Step(1, true);  // fire held
  mask->Update();
  EXPECT_FLOAT_EQ(body->velocity.x, 0.0f);
  cursorPosition = savedCursor;
}

TEST_F(PlayerTest, OffenceFiresOnThePressUtilityOnTheReleaseBothAfterTheCooldown) {
  MakeLevel();
  mask->offenceCooldown_ = 0.5f;
  // The pools are indexed by bullet type; Offence takes from pool 0 and Utility from pool 1. With
  // one inactive bullet in each, the bullet that becomes active shows which mode fired.
  BulletManager::componentPools.assign(2, {});
  for (int type = 0; type < 2; ++type) {
    GameObject* shot = world.MakeBox("Shot", "Bullet", {0, 0}, {1, 1});
    world.AddBody(shot, false, 1.0f, 0.0f, 0.0f, {1000, 1000});
    Bullet* bullet = shot->AddComponent<Bullet>();
    bullet->range_ = -1.0f;
    shot->SetActive(false, true);
    BulletManager::componentPools[type].push_back(bullet);
  }
  GameObject* pulse = BulletManager::componentPools[0][0]->owner;
  GameObject* utility = BulletManager::componentPools[1][0]->owner;
  KeyState keys;

  keys.Step(1, true);  // pressed
  mask->HandleInput();
  EXPECT_TRUE(pulse->isActive);
  EXPECT_FLOAT_EQ(mask->shotTimer_, 0.5f);
  // Returned to the pool, so that the second press would have a bullet to fire. It is the cooldown
  // that stops it.
  pulse->SetActive(false, true);
  keys.Step(1, false);
  keys.Step(1, true);  // pressed again inside the cooldown
  mask->HandleInput();
  EXPECT_FALSE(pulse->isActive);

  // Ends the cooldown by hand, since no Update counts it down.
  mask->shotTimer_ = 0.0f;
  mask->SwitchToUtility();
  keys.Step(1, false);
  keys.Step(1, true);  // a press does not fire in Utility
  mask->HandleInput();
  EXPECT_FALSE(utility->isActive);
  keys.Step(1, false);  // the release does
  mask->HandleInput();
  EXPECT_TRUE(utility->isActive);
  // The pools are static and their bullets go with the world.
  BulletManager::componentPools.clear();
}

TEST_F(PlayerTest, GodModeKeyTogglesBothAndBringsTheSavedCooldownsBack) {
  MakeLevel();
  mask->offenceCooldown_ = 0.3f;
  // God mode sets the cooldowns to 0 and takes them back from the saved copies. The copies are
  // filled here because the values were written after OnInit.
  mask->savedOffenceCooldown_ = 0.3f;
  mask->godModeDamageMultiplier_ = 5.0f;
  player->attackCooldown_ = 0.4f;
  player->dashCooldown_ = 0.8f;
  player->godModeDamageMultiplier_ = 10.0f;
  player->savedAttackCooldown_ = 0.4f;
  player->savedDashCooldown_ = 0.8f;
  KeyState keys;
  // Control (0x11) and Shift (0x10) are down in both steps, so the 2 is the one new press.
  keys.now[0x11] = keys.now[0x10] = 0x80;
  keys.before[0x11] = keys.before[0x10] = 0x80;
  keys.now['2'] = 0x80;
  // The player's input switches the mask too, which then uses its own multiplier of 5.
  player->HandleControlInput();
  EXPECT_TRUE(player->godMode_);
  EXPECT_TRUE(mask->godMode_);
  EXPECT_FLOAT_EQ(playerObject->GetComponent<Weapon>()->damageMultiplier_, 10.0f);
  EXPECT_FLOAT_EQ(maskObject->GetComponent<Weapon>()->damageMultiplier_, 5.0f);
  EXPECT_FLOAT_EQ(player->attackCooldown_, 0.0f);
  EXPECT_FLOAT_EQ(mask->offenceCooldown_, 0.0f);
  // In god mode neither hit counts, so the shared pool stays full.
  player->TakeDamage(50.0f, nullptr, true);
  mask->TakeDamage(50.0f, nullptr, true);
  EXPECT_FLOAT_EQ(player->HitPointsOfPool(), 100.0f);

  // The toggle needs a new press, so the 2 goes up and down again. Control and Shift stay held,
  // because Step carries the other keys over.
  keys.Step('2', false);
  keys.Step('2', true);
  player->HandleControlInput();
  EXPECT_FALSE(player->godMode_);
  EXPECT_FALSE(mask->godMode_);
  // The weapon returns to the factor of 1 it had at the start.
  EXPECT_FLOAT_EQ(playerObject->GetComponent<Weapon>()->damageMultiplier_, 1.0f);
  EXPECT_FLOAT_EQ(player->attackCooldown_, 0.4f);
  EXPECT_FLOAT_EQ(player->dashCooldown_, 0.8f);
  EXPECT_FLOAT_EQ(mask->offenceCooldown_, 0.3f);
}

}  // namespace
