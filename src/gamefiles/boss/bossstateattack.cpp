/*
 * Plays one boss action at a time, with free functions as its steps. SetAction copies the action
 * and picks a row of stepTable_, so it has to run before Enter, which takes its timer and wind-up
 * from them. Update then moves step_ forward: the row's own test ends the wind-up, while a stopped
 * body animation ends both strike and recovery. The steps share the state object, through which
 * they reach the boss, hit zone, rocks and camera shake. After recovery the boss is asked to go to
 * Move.
 */
#include "gamefiles/boss/bossstateattack.h"

#include <cmath>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bossrockthrower.h"
#include "gamefiles/levelobjects/prefabspawner.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "system/programstate.h"

namespace {

constexpr float kRoarShake = 5.0f;
// The comparison is strict: a duration of 0.9 gets the short charge sound, 1.0 already the long
// one.
constexpr float kShortChargeLimit = 1.0f;

void Animate(BossStateAttack& attack, int32_t state) {
  attack.boss_->SetBodyAnimation(state);
  attack.boss_->SetArmAnimation(state);
}

// A missing animator counts as stopped, so the steps that wait for an animation still move on
// without one.
bool BodyStopped(BossStateAttack& attack) {
  return attack.bossAnimator_ == nullptr || !attack.bossAnimator_->playing;
}

// Clearing the flag makes BodyStopped true at the next check, which is how a timer cuts an
// animation short.
void StopBody(BossStateAttack& attack) {
  if (attack.bossAnimator_ != nullptr) attack.bossAnimator_->playing = false;
}

// Takes the magnitude first, so a boss already mirrored is not flipped back: x scales of 2 and -2
// both end as -2.
void FaceLeft(BossStateAttack& attack) {
  Transform* transform = attack.boss_->transform;
  transform->SetScale(-std::fabs(transform->globalScale.x), transform->globalScale.y);
}

// Winds up for the action's duration; then the strike may last another duration.
bool TimedWindUp(BossStateAttack& attack) {
  attack.stepTimer_ -= fixedDeltaTime;
  if (attack.stepTimer_ > 0.0f) return false;
  // The strike follows within the same Update and sets its own animation, so the wind-up's is
  // ended here.
  StopBody(attack);
  attack.stepTimer_ = attack.action_.duration;
  // Rock throws share this test, hence the check of the type. Exit disarms the zone again.
  if (attack.actionType_ == BossForwardSwing && attack.hitZone_ != nullptr) attack.hitZone_->Arm();
  return true;
}

// Discards what is still queued from the former list and points at the new one before the refill
// is requested.
void PhaseSwitch(BossStateAttack& attack, bool phase2) {
  Boss* boss = attack.boss_;
  boss->scriptedActionRunning_ = false;
  boss->actionQueue_.clear();
  boss->currentPhaseList_ = phase2 ? &boss->phase2Attack_ : &boss->phase1Attack_;
  boss->RefillActionQueue();
}

void RoarShake(BossStateAttack& attack) {
  Camera::Shake(kRoarShake, attack.action_.duration, ShakeMode::Timed);
}

// Forward swing.
void SwingWindUp(BossStateAttack& attack) {
  Animate(attack, 12);
  attack.boss_->PlaySound(attack.action_.duration < kShortChargeLimit
                              ? BossSound::AttackChargeShort
                              : BossSound::AttackChargeLong);
}
// The swipe effect is shown by setting its alpha to 1 and hidden in SwingRecover by setting it to
// 0.
void SwingStrike(BossStateAttack& attack) {
  Animate(attack, 3);
  if (attack.boss_->swipeRenderer_ != nullptr)
    attack.boss_->swipeRenderer_->colour_ = vec4{1.0f, 1.0f, 1.0f, 1.0f};
  if (attack.boss_->swipeAnimator_ != nullptr) attack.boss_->swipeAnimator_->Play();
  attack.boss_->PlaySound(BossSound::Attack);
}
void SwingRecover(BossStateAttack& attack) {
  if (attack.boss_->swipeRenderer_ != nullptr)
    attack.boss_->swipeRenderer_->colour_ = vec4{1.0f, 1.0f, 1.0f, 0.0f};
}

// Rock throw.
void ThrowWindUp(BossStateAttack& attack) {
  Animate(attack, 15);
  if (attack.throwerRenderer_ != nullptr) attack.throwerRenderer_->visible_ = true;
}
void ThrowStrike(BossStateAttack& attack) {
  Animate(attack, 17);
  if (attack.rockThrower_ != nullptr) attack.rockThrower_->ThrowRocks();
  attack.boss_->PlaySound(BossSound::Throw);
}
void ThrowRecover(BossStateAttack& attack) {
  if (attack.throwerRenderer_ != nullptr) attack.throwerRenderer_->visible_ = false;
}

// Roars.
void RoarWindUp(BossStateAttack& attack) { Animate(attack, 5); }
void FacingRoarWindUp(BossStateAttack& attack) {
  FaceLeft(attack);
  Animate(attack, 5);
}
void SetFallingRocks(BossStateAttack& attack, bool on) {
  if (attack.fallingRocks_ != nullptr) attack.fallingRocks_->defaultOn_ = on;
}
void RoarStrike(BossStateAttack& attack) {
  Animate(attack, 6);
  attack.boss_->PlaySound(BossSound::Roar);
  RoarShake(attack);
}
void ArenaRoarStrike(BossStateAttack& attack) {
  Animate(attack, 6);
  SetFallingRocks(attack, true);
  TriggerArenaSwitchTargets(attack.shootSwitch_, false);
  attack.boss_->PlaySound(BossSound::Roar);
  RoarShake(attack);
}
void RoarRecover(BossStateAttack& attack) {
  Animate(attack, 8);
  // The strike can end with its animation before the timed shake has run out, so the shake is
  // stopped explicitly.
  Camera::StopShake();
  SetFallingRocks(attack, false);
}
void PhaseChangeRecover(BossStateAttack& attack) {
  Animate(attack, 8);
  PhaseSwitch(attack, true);
  Camera::StopShake();
}
void IntroRecover(BossStateAttack& attack) {
  Animate(attack, 8);
  PhaseSwitch(attack, false);
  Camera::StopShake();
}
// Unlike the other roars this one starts no shake, so RestartRecover has none to stop.
void RestartStrike(BossStateAttack& attack) {
  Animate(attack, 6);
  attack.boss_->PlaySound(BossSound::Roar);
}
void RestartRecover(BossStateAttack& attack) {
  Animate(attack, 8);
  // A damageTaken_ of 0 selects the phase 1 list, any other value the phase 2 list.
  PhaseSwitch(attack, attack.boss_->damageTaken_ != 0.0f);
  attack.boss_->hpBarFading_ = true;
  attack.boss_->hpBarFadeDirection_ = 1.0f;
}

// Gives null when no object has the tag or the one found lacks the component; only that one object
// is asked.
template <class T>
T* FirstOfTagged(const char* tag) {
  GameObject* object = GameObject::FindWithTag(tag);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void BossStateAttack::Initialize() {
  actionType_ = BossForwardSwing;
  stepTable_.reserve(8);
  // Entries follow the field order of BossAttackSteps: wind-up, strike, wind-up test, recovery.
  // The test stands third although it runs before the strike.
  stepTable_[BossForwardSwing] = {SwingWindUp, SwingStrike, TimedWindUp, SwingRecover};
  stepTable_[BossThrowRock] = {ThrowWindUp, ThrowStrike, TimedWindUp, ThrowRecover};
  // Roars end their wind-up on the animation and leave stepTimer_ alone, so their strike still has
  // the full duration set by Enter.
  stepTable_[BossRoar] = {RoarWindUp, ArenaRoarStrike, BodyStopped, RoarRecover};
  stepTable_[BossPhaseChangeRoar] = {RoarWindUp, RoarStrike, BodyStopped, PhaseChangeRecover};
  stepTable_[BossIntroRoar] = {FacingRoarWindUp, RoarStrike, BodyStopped, IntroRecover};
  stepTable_[BossRestartRoar] = {FacingRoarWindUp, RestartStrike, BodyStopped, RestartRecover};
  steps_ = stepTable_[BossForwardSwing];
  if (boss_ == nullptr) boss_ = parentObj_->GetComponent<Boss>();
  bossAnimator_ = boss_ != nullptr ? boss_->animator_ : nullptr;
  fallingRocks_ = FirstOfTagged<PrefabSpawner>("FallingRocksSpawner");
  rockThrower_ = FirstOfTagged<BossRockThrower>("ThrownRocksSpawner");
  shootSwitch_ = FirstOfTagged<ShootSwitch>("ShootSwitch");
  // This lookup goes by object name while the one for rockThrower_ goes by tag, so the scene
  // object needs the same string as both.
  GameObject* thrower = GameObject::Find("ThrownRocksSpawner");
  throwerRenderer_ = thrower != nullptr ? thrower->GetComponent<Renderer>() : nullptr;
  hitZone_ = FirstOfTagged<BossAttackRegion>("Forward Swing Hit Zone");
}

void BossStateAttack::SetAction(uint32_t type, const BossActionData& action) {
  actionType_ = type;
  action_ = action;
  auto entry = stepTable_.find(type);
  // An unknown type gets empty steps rather than those of the previous action; Update then passes
  // through without calling any.
  steps_ = entry != stepTable_.end() ? entry->second : BossAttackSteps{};
}

// Leaves step_ and the timer untouched. A cut-short BossRoar depends on it to turn off the falling
// rocks and the shake, because Exit only disarms the hit zone and restarts the action timer.
void BossStateAttack::RunRecovery() {
  if (steps_.onRecover != nullptr) steps_.onRecover(*this);
}

void BossStateAttack::Enter() {
  boss_->actionTimerRunning_ = false;
  stepTimer_ = action_.duration;
  step_ = 0;
  if (steps_.onWindUp != nullptr) steps_.onWindUp(*this);
  step_ = 1;
}

void BossStateAttack::Exit() {
  boss_->actionTimerRunning_ = true;
  if (hitZone_ != nullptr) hitZone_->Disarm();
}

void BossStateAttack::Update() {
  if (step_ == 1) {
    // An action without steps moves straight on to its strike.
    if (steps_.windUpDone == nullptr || steps_.windUpDone(*this)) {
      step_ = 2;
      if (steps_.onStrike != nullptr) steps_.onStrike(*this);
    }
  } else if (step_ == 2) {
    // The strike ends at whichever comes first, the animation's own end or the timer. With a
    // duration of 1.5, a 0.6 second animation leads to recovery after about 0.6 seconds, a 3
    // second one after about 1.5.
    stepTimer_ -= fixedDeltaTime;
    if (stepTimer_ <= 0.0f) StopBody(*this);
    if (BodyStopped(*this)) {
      step_ = 3;
      RunRecovery();
    }
  } else if (step_ == 3) {
    // Swing and throw recoveries set no animation, so they finish on the next Update; the roars
    // wait here for animation 8.
    if (BodyStopped(*this)) {
      boss_->requestedStateId_ = BossStateMoveId;
      boss_->doingAction_ = false;
    }
  }
}
