/*
 * Drives the boss through a fight: a queue of moves and a few outside events write
 * requestedStateId_, and Update brings the matching state object into play. When that id differs
 * from activeStateId_, Update calls Exit on the old state and Enter on the new one, then runs the
 * requested state each tick. The action timer decides when the next move leaves the queue, and
 * taking one stops the timer until its flag is set again. Damage feeds the same path: half health
 * cuts the attack short and requests a roar, and no health ends in Die. OnInit builds the states
 * and looks up the scene objects the other methods work on.
 */
#include "gamefiles/boss/boss.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "components/animator.h"
#include "components/childkeyframeanimator.h"
#include "components/ikhandler.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundsoundplayer.h"
#include "gamefiles/boss/bossstateattack.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/boss/bossstateguard.h"
#include "gamefiles/boss/bossstatemove.h"
#include "gamefiles/boss/bossattackregion.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/boss/bossdoortrigger.h"
#include "gamefiles/boss/enemyswinginghand.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "graphics/camera.h"
#include "system/debugconsole.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "ui/bosshpui.h"

std::vector<Boss*> BossList;

namespace {

// Damage of 10 and up plays "HitEffect" instead of "SmallHitEffect"; from 50 the flash is also red
// and the sound is HurtBig. A hit of 30 gets "HitEffect" with a white flash.
constexpr float kBigHit = 10.0f;
constexpr float kHugeHit = 50.0f;
constexpr float kStartMoveSpeed = 100.0f;
constexpr float kAnimationSwitchSlack = 0.1f;
// Room kept between the boss and the left vine, so the swing does not reach through the doorway.
constexpr float kArenaEdgeGap = 160.0f;

// Null stands for a missing object as well as a missing component, so callers need one test on the
// stored pointer.
template <class T>
T* FirstOfObjectNamed(const char* name) {
  GameObject* object = GameObject::Find(name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Switches an animator to a state at once, the change timer armed as for a fresh switch.
void SwitchAnimator(Animator* animator, int32_t state) {
  animator->pendingState = state;
  animator->playing = true;
  animator->delayTimer = animator->stateChangeDelay + kAnimationSwitchSlack;
  // Asking for the state that is already current still sets the flag and the timer, but applies
  // nothing.
  if (state != animator->currentState) animator->ApplyPendingState();
}

void SetAlpha(Renderer* renderer, float alpha) {
  if (renderer != nullptr) renderer->colour_.w = alpha;
}

// Guards and attacks only; a scripted roar or an unknown number in a list would find no steps.
void KeepKnownActionTypes(std::vector<BossActionData>& list) {
  for (BossActionData& action : list) {
    // Types 0 to 3 pass. From 4 up, the scripted roars included, the type becomes 0 while
    // duration, damage and interval stay.
    if (action.type < kBossActionNameCount) continue;
    LogDebugConsole("Boss: unknown action type " + std::to_string(action.type) +
                    " read as Forward Swing");
    action.type = BossForwardSwing;
  }
}

bool EditAttackPattern(const std::string& title, BossActionData& action) {
  ImGui::Text("%s", title.c_str());
  bool changed = false;
  // ImGui tells widgets apart by the text after "##". The suffix includes the list's label while
  // EditActionList runs, so element 0 of one list does not share an id with element 0 of the
  // other.
  const std::string prefix = inspectorIdSuffix + title;
  // A type beyond the names is shown as entry 0, since indexing with it would read past the array;
  // the stored value changes only when an entry is picked.
  const int shown = action.type < kBossActionNameCount ? static_cast<int>(action.type) : 0;
  ImGui::Text("  Type");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - 10.0f);
  if (ImGui::BeginCombo(("##" + prefix + "type").c_str(), BossActionNames[shown])) {
    for (int i = 0; i < kBossActionNameCount; ++i) {
      if (ImGui::Selectable(BossActionNames[i], i == shown)) {
        action.type = static_cast<uint32_t>(i);
        changed = true;
      }
    }
    ImGui::EndCombo();
  }
  ImGui::Text("  Duration");
  ImGui::SameLine();
  changed |= ImGui::InputFloat(("##" + prefix + "duration").c_str(), &action.duration, 0.0f, 0.0f,
                               "%.3f");
  ImGui::Text("  Damage");
  ImGui::SameLine();
  changed |= ImGui::InputFloat(("##" + prefix + "damage").c_str(), &action.damage, 0.0f, 0.0f,
                               "%.3f");
  ImGui::Text("  Interval");
  ImGui::SameLine();
  changed |= ImGui::InputFloat(("##" + prefix + "interval").c_str(), &action.interval, 0.0f, 0.0f,
                               "%.3f");
  return changed;
}

bool EditActionList(const char* label, std::vector<BossActionData>& list) {
  if (inspectorIdSuffix.empty()) return false;
  bool changed = false;
  ImGui::Text("%s", label);
  ImGui::SameLine();
  // InputInt needs an int. The result is held at 0 or above before it becomes a size_t, because -1
  // would turn into a huge size. Elements gained by growing are default moves: Forward Swing with
  // zero duration, damage and interval.
  int count = static_cast<int>(list.size());
  if (ImGui::InputInt(("##" + inspectorIdSuffix + label).c_str(), &count, 1, 100)) {
    // No longer than a file can hold.
    list.resize(std::min(static_cast<size_t>(std::max(count, 0)), kMaxListCount));
    changed = true;
  }
  // The suffix outlives this function, so the label added for this list has to be taken off again
  // or later widgets would get other ids.
  const std::string savedSuffix = inspectorIdSuffix;
  inspectorIdSuffix += label;
  for (size_t i = 0; i < list.size(); ++i)
    changed |= EditAttackPattern("  Element " + std::to_string(i), list[i]);
  inspectorIdSuffix = savedSuffix;
  return changed;
}

}  // namespace

void TriggerArenaSwitchTargets(ShootSwitch* arenaSwitch, bool atStart) {
  if (arenaSwitch == nullptr) return;
  // Keeps only the result of the latest matching target: results true then false leave the group
  // unnotified, false then true notify it.
  bool last = false;
  bool any = false;
  for (TriggerableInterface* target : arenaSwitch->triggerables_) {
    if (target == nullptr || target->IsAtStart() != atStart) continue;
    last = target->Trigger();
    any = true;
  }
  if (any && last) arenaSwitch->NotifyGroup();
}

// Adds from the back of the deque: samples 1, 4, 2, 5 with a window of 3 give 5 + 2 + 4 = 11. A
// window longer than the deque sums all of it, and a window of zero or less gives 0.
float DamageTakenInWindow(const std::deque<float>& damageSamples, int32_t samples) {
  float sum = 0.0f;
  int32_t taken = 0;
  for (auto sample = damageSamples.rbegin(); sample != damageSamples.rend() && taken < samples;
       ++sample, ++taken)
    sum += *sample;
  return sum;
}

Boss::Boss() { states_.reserve(8); }

// The state objects, the state ids and the pointers FindParts sets one by one stay at their
// defaults. Copying states_ would make two destructors delete the same objects. A new setting has
// to be added here by hand, or clones lose it.
Boss::Boss(const Boss& source)
    : Character(source),
      PlatformerCharacter(source),
      CanPlaySound(source),
      TriggerableInterface(source) {
  // Settings, references and lists copy member by member; the states are made again by OnInit.
  soundPlayer_ = source.soundPlayer_;
  actionTimer_ = source.actionTimer_;
  maxInvulnerableTime_ = source.maxInvulnerableTime_;
  moveMaxSpeed_ = source.moveMaxSpeed_;
  followDistance_ = source.followDistance_;
  damageBeforeGuard_ = source.damageBeforeGuard_;
  timeReqBeforeGuard_ = source.timeReqBeforeGuard_;
  guardDuration_ = source.guardDuration_;
  hpLerpSpeed_ = source.hpLerpSpeed_;
  scriptedActionRunning_ = source.scriptedActionRunning_;
  flinchDuration_ = source.flinchDuration_;
  staggerDuration_ = source.staggerDuration_;
  initialWait_ = source.initialWait_;
  startPosition_ = source.startPosition_;
  currentAction_ = source.currentAction_;
  doingAction_ = source.doingAction_;
  actionTimerRunning_ = source.actionTimerRunning_;
  hpBarFading_ = source.hpBarFading_;
  hpBarFadeDirection_ = source.hpBarFadeDirection_;
  armDamage_ = source.armDamage_;
  hpBarRenderers_ = source.hpBarRenderers_;
  isDead_ = source.isDead_;
  fightStarted_ = source.fightStarted_;
  phase1Attack_ = source.phase1Attack_;
  phase2Attack_ = source.phase2Attack_;
  actionQueue_ = source.actionQueue_;
  // The phase pointer names one of the copy's own lists.
  currentPhaseList_ = source.currentPhaseList_ == &source.phase2Attack_ ? &phase2Attack_
                      : source.currentPhaseList_ == nullptr        ? nullptr
                                                                   : &phase1Attack_;
}

Boss::~Boss() { DeleteStates(); }

// states_ owns the objects. The three named pointers refer to entries of the same map, so they are
// cleared along with it and cannot dangle.
void Boss::DeleteStates() {
  for (auto& entry : states_) delete entry.second;
  states_.clear();
  attackState_ = nullptr;
  guardState_ = nullptr;
  controlledState_ = nullptr;
}

std::string Boss::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + PlatformerCharacter::Serialize();
}

bool Boss::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // Comes before the failure test, so lists filled by a read that failed later hold known types
  // too.
  KeepKnownActionTypes(phase1Attack_);
  KeepKnownActionTypes(phase2Attack_);
  if (!ok) return false;
  std::string line;
  // The next line names the block that follows. If it is not the platformer's, that part keeps its
  // present values and the read still counts as successful.
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  if (line == PlatformerCharacter::TypeName) return PlatformerCharacter::Deserialize(stream);
  return true;
}

Component* Boss::Clone() { return new Boss(*this); }

void Boss::Reset() { ResetCharacter(); }

void Boss::OnInit() {
  Character::OnInit();
  JoinPlatformerList();

  // On a repeated OnInit the new states would otherwise overwrite the map's pointers and leak the
  // old objects.
  DeleteStates();
  states_[BossStateMoveId] = new BossStateMove(owner);
  guardState_ = new BossStateGuard(owner);
  states_[BossStateGuardId] = guardState_;
  attackState_ = new BossStateAttack(owner);
  attackState_->boss_ = this;
  states_[BossStateAttackId] = attackState_;
  controlledState_ = new BossStateControlled(owner);
  controlledState_->boss_ = this;
  Transform* head = transform->FindByName("Boss Head");
  controlledState_->head_ = head != nullptr ? head->owner : nullptr;
  if (controlledState_->head_ != nullptr) controlledState_->head_->SetActive(false, true);
  controlledState_->flinchTime_ = flinchDuration_;
  controlledState_->staggerTime_ = staggerDuration_;
  controlledState_->bossAnimator_ = animator_;
  controlledState_->step_ = 4;
  states_[BossStateControlledId] = controlledState_;
  // The pointers and times above are handed over first, so a state can use them in Initialize.
  // FindParts runs only afterwards, so on a first OnInit parts such as hpBar_ and swingingHand_
  // are still null here.
  for (auto& entry : states_) entry.second->Initialize();

  FindParts();

  requestedStateId_ = BossStateMoveId;
  // With None as the active id, the first Update of the fight calls Enter without an Exit. By then
  // Trigger has normally replaced the Move request with the intro roar.
  activeStateId_ = BossStateNone;
  isDead_ = false;
  toPlayer_ = toMask_ = vec2{0.0f, 0.0f};
  moveMaxSpeed_ = kStartMoveSpeed;
  doingAction_ = false;
  actionTimer_ = initialWait_;
  scriptedActionRunning_ = false;
  currentPhaseList_ = &phase1Attack_;
  // A clone arrives with its source's queue, so old moves are dropped before the refill. The phase
  // list has to be set by now, because the refill copies from it.
  actionQueue_.clear();
  RefillActionQueue();
  // Needs swingingHand_ from FindParts; with that pointer null the call does nothing.
  SetArmAnimation(0);
  fightStarted_ = false;
  facing_ = -1.0f;
  startPosition_ = transform->globalPosition;
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  BossList.push_back(this);
}

// A lookup leaves null when the scene lacks the object or its component, and the methods here test
// these pointers before using them.
void Boss::FindParts() {
  playerObject_ = GameObject::Find("Player");
  player_ = playerObject_ != nullptr ? playerObject_->GetComponent<Player>() : nullptr;
  maskObject_ = GameObject::Find("Mask");
  mask_ = maskObject_ != nullptr ? maskObject_->GetComponent<Mask>() : nullptr;
  hpBar_ = FirstOfObjectNamed<BossHPUI>("Boss HP Bar");
  swingingHand_ = FirstOfObjectNamed<EnemySwingingHand>("IKTest");
  swipeAnimator_ = nullptr;
  swipeRenderer_ = nullptr;
  // The swipe may be a direct child or lie below one. The first child that is or holds it ends the
  // search, even if its animator or renderer is missing.
  for (Transform* child : transform->children) {
    Transform* swipe = child->owner != nullptr && child->owner->name == "Forward Swing Swipe"
                           ? child
                           : child->FindByName("Forward Swing Swipe");
    if (swipe == nullptr || swipe->owner == nullptr) continue;
    swipeAnimator_ = swipe->owner->GetComponent<Animator>();
    swipeRenderer_ = swipe->owner->GetComponent<Renderer>();
    break;
  }
  if (hpBar_ != nullptr) {
    hpBar_->fullPercentRight_ = 1.0f;
    hpBar_->partialPercentRight_ = 1.0f;
    hpBar_->rightAnimating_ = 0.0f;
  }
  rightVine_ = FirstOfObjectNamed<VineDoor>("Right Vine");
  leftVine_ = FirstOfObjectNamed<VineDoor>("Left Vine");
  GameObject* switchObject = GameObject::FindWithTag("ShootSwitch");
  shootSwitch_ = switchObject != nullptr ? switchObject->GetComponent<ShootSwitch>() : nullptr;
  doorTrigger_ = FirstOfObjectNamed<BossDoorTrigger>("Boss Vine Trigger");
  core_ = FirstOfObjectNamed<BossCore>("Core");
  // The list may already be filled, by the copy constructor or an earlier OnInit. A renderer
  // listed twice would fade at double speed.
  hpBarRenderers_.clear();
  if (GameObject* barParent = GameObject::Find("Boss HP Bar Parent")) {
    for (Transform* child : barParent->transform.children)
      if (child->owner != nullptr && child->owner->renderer != nullptr)
        hpBarRenderers_.push_back(child->owner->renderer);
  }
  backgroundSound_ = FirstOfObjectNamed<BackgroundSoundPlayer>("BackgroundSoundPlayer");
}

void Boss::OnFree() {
  LeavePlatformerList();
  // A boss freed before OnInit is not in the list, hence the test before erasing.
  auto found = std::find(BossList.begin(), BossList.end(), this);
  if (found != BossList.end()) BossList.erase(found);
}

void Boss::PlaySound(int index) {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(index);
}

// Appends a copy of the phase list and clears nothing, so moves still queued from an earlier phase
// run first unless the caller empties the queue.
void Boss::RefillActionQueue() {
  if (currentPhaseList_ == nullptr) return;
  for (const BossActionData& action : *currentPhaseList_) actionQueue_.push_back(action);
}

void Boss::SetBodyAnimation(int32_t state) {
  if (animator_ != nullptr && state >= 0 && state < animator_->stateCount)
    SwitchAnimator(animator_, state);
  // These two record the request even when the animator has no such state and keeps its present
  // one. Asking twice for the same state makes both numbers equal.
  previousBodyAnimation_ = bodyAnimation_;
  bodyAnimation_ = state;
}

void Boss::SetArmAnimation(int32_t state) {
  // Unlike the body's version, a repeated request ends here and does not rearm the animator's
  // timer.
  if (swingingHand_ == nullptr || state == swingingHand_->armState_) return;
  swingingHand_->armState_ = state;
  IKHandler* arm = swingingHand_->armIK_;
  if (arm == nullptr) return;
  // Arm states beyond the arm animator's list are refused rather than indexed.
  if (arm->ownAnimator != nullptr && state >= 0 && state < arm->ownAnimator->stateCount)
    SwitchAnimator(arm->ownAnimator, state);
  for (ChildKeyFrameAnimator* keyFramer : arm->childKeyFrameAnimators)
    if (keyFramer != nullptr) keyFramer->currentState = state;
}

// Requests the attack state with a given roar and holds the queue back through both the timer flag
// and scriptedActionRunning_. If the attack state is already active, Update sees no change of id
// and calls neither Exit nor Enter, so the new action arrives through SetAction alone.
void Boss::StartScriptedAction(const BossActionData& action) {
  actionTimerRunning_ = false;
  currentAction_ = action;
  if (attackState_ != nullptr) attackState_->SetAction(action.type, currentAction_);
  requestedStateId_ = BossStateAttackId;
  doingAction_ = false;
  scriptedActionRunning_ = true;
}

// Turns the action timer on, so a caller that wants a roar next calls StartScriptedAction
// afterwards, which turns it off again. In the opposite order the timer flag would stay on and the
// recovery would run after the roar had been set.
void Boss::StopRunningAttack() {
  actionTimerRunning_ = true;
  if (attackState_ == nullptr) return;
  if (attackState_->hitZone_ != nullptr) attackState_->hitZone_->Disarm();
  attackState_->RunRecovery();
}

bool Boss::Trigger() {
  if (fightStarted_) return false;
  fightStarted_ = true;
  // The roar holds the queue back, so the first queued move waits until the roar is over and
  // initialWait_ has run down.
  if (!scriptedActionRunning_) StartScriptedAction(IntroRoar);
  if (backgroundSound_ != nullptr && backgroundSound_->owner != nullptr) {
    SoundPlayer* music = backgroundSound_->owner->GetComponent<SoundPlayer>();
    if (music != nullptr && !music->entries_.empty()) {
      // Entry 0 is paused, not stopped, and only if it is Interruptible, has a channel and FMOD is
      // there. Entry 1 is started in either case.
      SoundEntry& level = music->entries_[0];
      if (level.type == Interruptible && !level.channel.IsNone() && fmodSystem != nullptr)
        fmodSystem->SetPaused(level.channel, true);
      music->Play(1);
    }
  }
  hpBarFading_ = true;
  hpBarFadeDirection_ = 1.0f;
  if (doorTrigger_ != nullptr) doorTrigger_->disabled_ = false;
  return true;
}

void Boss::FadeHpBar() {
  if (!hpBarFading_) return;
  const bool up = hpBarFadeDirection_ == 1.0f;
  for (Renderer* renderer : hpBarRenderers_) {
    if (renderer == nullptr) continue;
    // Alpha moves by 2 per second, so a full fade takes half a second: with a step of 0.02 s it
    // changes by 0.04 a tick, 25 ticks in all. The flag drops when a renderer reaches its end, but
    // the loop still steps the others in that tick.
    float alpha = renderer->colour_.w + (up ? 2.0f : -2.0f) * fixedDeltaTime;
    if (up && alpha >= 1.0f) {
      alpha = 1.0f;
      hpBarFading_ = false;
    } else if (!up && alpha <= 0.0f) {
      alpha = 0.0f;
      hpBarFading_ = false;
    }
    renderer->colour_.w = alpha;
  }
}

void Boss::TakeNextAction() {
  actionTimerRunning_ = false;
  if (actionQueue_.empty()) return;  // an empty phase list: no action, the timer stays stopped
  currentAction_ = actionQueue_.front();
  actionQueue_.pop_front();
  // Refilled as soon as the last move leaves, so the pattern repeats: a list of A and B gives A,
  // B, A, B.
  if (actionQueue_.empty()) RefillActionQueue();
  if (currentAction_.type == BossGuard) {
    requestedStateId_ = BossStateGuardId;
    doingAction_ = true;
  } else {
    if (attackState_ != nullptr) attackState_->SetAction(currentAction_.type, currentAction_);
    requestedStateId_ = BossStateAttackId;
    doingAction_ = false;
  }
  // The timer is stopped now, so this rest counts from when its flag is set again. If the end of a
  // 3 s move sets it, an interval of 2 brings the next move about 5 s after this one began.
  actionTimer_ = currentAction_.interval;
}

void Boss::Update() {
  owner->AddDebugInfo("isDead_: ", isDead_);
  owner->AddDebugInfo("HP: ", HitPoints());
  owner->AddDebugInfo("Dmg taken in last 7 seconds: ",
                      guardState_ != nullptr
                          ? DamageTakenInWindow(guardState_->damageSamples_, timeReqBeforeGuard_)
                          : 0.0f);
  owner->AddDebugInfo("Doing Action: ", doingAction_);
  // Stands before the early return so that the bar can still fade out once isDead_ is set.
  FadeHpBar();
  if (!fightStarted_ || isDead_) return;

  PlatformerCharacter::Update();
  auto lookup = states_.find(requestedStateId_);
  // BossStateDead has no object in states_, so the lookup can fail and the pointer is tested
  // before each use.
  BehaviourBaseState* requested = lookup != states_.end() ? lookup->second : nullptr;
  // Runs from the player to the boss: boss at x 500 and player at 300 give +200, so a positive x
  // means the player is on the left. Set before the state runs, so the state sees this tick's
  // distance.
  if (playerObject_ != nullptr)
    toPlayer_ = transform->globalPosition - playerObject_->transform.globalPosition;
  if (maskObject_ != nullptr)
    toMask_ = transform->globalPosition - maskObject_->transform.globalPosition;
  if (activeStateId_ != requestedStateId_) {
    auto active = states_.find(activeStateId_);
    if (activeStateId_ != BossStateNone && active != states_.end()) active->second->Exit();
    if (requestedStateId_ != BossStateNone && requested != nullptr) requested->Enter();
    // Takes the id as it is after Enter. A request made inside Exit or Enter would be marked
    // active here without its own Enter having run.
    activeStateId_ = requestedStateId_;
  }
  // Runs the state looked up above, so a change of state it requests takes effect in the next
  // tick.
  if (requested != nullptr) requested->Update();

  // No new move while the body is out of the arena: the boss goes back to its post and waits.
  if (actionTimerRunning_ && !scriptedActionRunning_ && BodyInArena()) {
    actionTimer_ -= fixedDeltaTime;
    if (actionTimer_ <= 0.0f) TakeNextAction();
  }
}

// The line is the vine's centre, not its edge: with the vine at x 100, a body at exactly 100 is
// still outside. With no player object the answer is true.
bool Boss::BodyInArena() const {
  if (leftVine_ == nullptr || playerObject_ == nullptr) return true;
  return playerObject_->transform.globalPosition.x > leftVine_->transform->globalPosition.x;
}

bool Boss::CanBeHurt() const { return fightStarted_ && !isDead_ && BodyInArena(); }

float Boss::OffsetToWalkTarget() const {
  // Both offsets run from the target to the boss, so the sign reads the same way in either case:
  // positive means the target is on the left.
  return BodyInArena() ? toPlayer_.x : transform->globalPosition.x - startPosition_.x;
}

bool Boss::AtArenaEdge() const {
  if (leftVine_ == nullptr) return false;
  // The absolute value allows for a mirrored, negative scale. A vine at x 100 and 40 wide ends at
  // 120, so with the gap of 160 the answer is true once the boss's left side is at 280 or less.
  const float vineRight =
      leftVine_->transform->globalPosition.x + 0.5f * std::fabs(leftVine_->transform->globalScale.x);
  const auto* box = dynamic_cast<const AABBCollider*>(collider_);
  // Without a box collider the boss's own position stands in for its left side.
  const float bossLeft = box != nullptr ? box->worldMin.x : transform->globalPosition.x;
  return bossLeft <= vineRight + kArenaEdgeGap;
}

void Boss::TakeDamage(float amount, GameObject* source, bool forwardToMask) {
  // Shots from the waiting room, before the stone or through the closed vine, do nothing.
  if (!CanBeHurt() || requestedStateId_ == BossStateGuardId) return;
  // Damage is counted upwards and HitPoints derives the rest, so a reset only has to set this one
  // number.
  damageTaken_ += amount;
  if (hpBar_ != nullptr && maxHp_ != 0.0f) {
    // The bar works in fractions: 30 damage out of 200 lowers it by 0.15. The test on maxHp_ keeps
    // the division from hitting zero.
    hpBar_->fullPercentRight_ -= amount / maxHp_;
    hpBar_->rightRate_ = hpLerpSpeed_;
    hpBar_->rightAnimating_ = 1.0f;
  }
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect",
                           transform->globalPosition, 0);
  const vec4 flashColour = amount >= kHugeHit ? vec4{1.0f, 0.0f, 0.0f, 1.0f}
                                              : vec4{1.0f, 1.0f, 1.0f, 1.0f};
  if (animator_ != nullptr) {
    animator_->Flash(maxInvulnerableTime_);
    if (owner->renderer != nullptr) owner->renderer->colour_ = flashColour;
  }
  PlaySound(amount >= kHugeHit ? BossSound::HurtBig : BossSound::HurtNormal);
  // Leaves before the phase test below, since a roar started after Die would overwrite the request
  // for BossStateDead.
  if (HitPoints() <= 0.0f) {
    Die();
    return;
  }
  if (swingingHand_ != nullptr) {
    for (Animator* arm : swingingHand_->segmentAnimators_) {
      if (arm == nullptr) continue;
      arm->Flash(maxInvulnerableTime_);
      if (arm->owner != nullptr && arm->owner->renderer != nullptr)
        arm->owner->renderer->colour_ = flashColour;
    }
  }
  // currentPhaseList_ does not change here, so scriptedActionRunning_ is what keeps further hits
  // during the roar from starting it again. With 200 health the roar comes once 100 damage has
  // been taken.
  if (currentPhaseList_ == &phase1Attack_ && !scriptedActionRunning_ &&
      damageTaken_ >= 0.5f * maxHp_) {
    StopRunningAttack();
    StartScriptedAction(PhaseChangeRoar);
  }
}

void Boss::Die() {
  if (isDead_) return;
  // Disarms the hit zone and runs the recovery. The timer flag this turns on has no effect, as
  // Update returns early for a dead boss.
  StopRunningAttack();
  state_ = 6;  // the boss's own "dead" platformer state
  PlaySound(BossSound::Death);
  requestedStateId_ = BossStateDead;
  SetBodyAnimation(2);
  SetArmAnimation(2);
  if (swingingHand_ != nullptr)
    for (Animator* arm : swingingHand_->segmentAnimators_)
      if (arm != nullptr) arm->playing = false;
  if (rightVine_ != nullptr) rightVine_->Trigger();
  isDead_ = true;
  if (core_ != nullptr) {
    core_->state_ = CoreAwake;
    core_->PlaySound(1);
  }
  // Update no longer reaches the platformer code after death, so leftover force and velocity are
  // cleared by hand.
  if (rigidBody_ != nullptr) {
    rigidBody_->forceRecord.forces[0].Clear();
    rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
  }
  hpBarFadeDirection_ = 0.0f;
  hpBarFading_ = true;
  if (collider_ != nullptr) collider_->enabled = false;
  if (swipeRenderer_ != nullptr) swipeRenderer_->colour_ = vec4{1.0f, 1.0f, 1.0f, 0.0f};
}

void Boss::OnCollide(CollisionInfo& info) {
  PlatformerCharacter::OnCollide(info);
  // The boss hurts itself only while the controlled state is requested and the thing it touches is
  // named "Boss Hit Zone"; other contacts end with the platformer's handling.
  if (requestedStateId_ != BossStateControlledId || info.other == nullptr ||
      info.other->owner == nullptr || info.other->owner->name != "Boss Hit Zone")
    return;
  if (controlledState_ != nullptr) {
    controlledState_->step_ = 2;
    controlledState_->timer_ = controlledState_->staggerTime_;
  }
  if (controlledState_ != nullptr && controlledState_->controls_ != nullptr)
    controlledState_->controls_->Release(false);
  // The poses are set before the damage because TakeDamage may call Die, which sets pose 2. In the
  // other order, 10 would replace the death pose.
  SetBodyAnimation(10);
  SetArmAnimation(10);
  TakeDamage(armDamage_, nullptr, true);
}

void Boss::ResetFight(Boss* boss) {
  if (boss != nullptr) boss->ResetFight();
}

void Boss::ResetFight() {
  // These two calls come before the test for death, so the switch targets and the camera shake are
  // reset after a won fight as well.
  TriggerArenaSwitchTargets(shootSwitch_, true);
  Camera::StopShake();
  if (isDead_) return;
  toPlayer_ = toMask_ = vec2{0.0f, 0.0f};
  requestedStateId_ = BossStateMoveId;
  // Forces a fresh Enter on the next Update even if the attack state was active when the fight
  // broke off; that state gets no Exit. The Move request above gives way to the roar set further
  // down.
  activeStateId_ = BossStateNone;
  transform->SetPosition(startPosition_);
  moveMaxSpeed_ = kStartMoveSpeed;
  if (swipeRenderer_ != nullptr) swipeRenderer_->colour_ = vec4{1.0f, 1.0f, 1.0f, 0.0f};
  // After a fall the boss keeps its phase: whole in phase one, at half in phase two.
  const bool phase2 = currentPhaseList_ == &phase2Attack_;
  // Damage and bar have to agree, because TakeDamage lowers the bar step by step from its present
  // value. With 200 health, phase two resumes at 100 damage and a bar of 0.5.
  damageTaken_ = phase2 ? 0.5f * maxHp_ : 0.0f;
  if (hpBar_ != nullptr) {
    hpBar_->fullPercentRight_ = hpBar_->partialPercentRight_ = phase2 ? 0.5f : 1.0f;
    hpBar_->rightAnimating_ = 0.0f;
  }
  // The body comes back in the waiting room: the vine shuts behind it until body and mask open
  // it again.
  if (leftVine_ != nullptr && leftVine_->state_ == VineDoor::Open) leftVine_->Trigger();
  if (doorTrigger_ != nullptr) doorTrigger_->playerClose_ = doorTrigger_->maskClose_ = true;
  actionTimer_ = initialWait_;
  SetArmAnimation(0);
  // Ends the old attack before the roar is set; StartScriptedAction then stops the timer that this
  // call turns on.
  StopRunningAttack();
  StartScriptedAction(RestartRoar);
  for (Renderer* renderer : hpBarRenderers_) SetAlpha(renderer, 0.0f);
  // Set directly, so the fight runs on without a new Trigger, which returns false from here on.
  fightStarted_ = true;
  facing_ = -1.0f;
}

// The two attack lists, then the settings; the platformer block follows. The lists are edited by
// their own rows (EditActionList).
void Boss::Fields(FieldVisitor& v) {
  RecordsOf(v, "Phase 1 Attack", phase1Attack_, BossActionFields, {.inspected = false});
  RecordsOf(v, "Phase 2 Attack", phase2Attack_, BossActionFields, {.inspected = false});
  // These labels are repeated as strings in DrawInspector, so a renamed field has to change in
  // both places.
  v.Field("BossFollowDistance", followDistance_);
  v.Field("Max Invulnerable Time", maxInvulnerableTime_);
  v.Field("Damage before guard", damageBeforeGuard_);
  v.Field("Time req before guard", timeReqBeforeGuard_);
  v.Field("Guard Duration", guardDuration_);
  v.Field("Boss HP Lerp Speed", hpLerpSpeed_);
  v.Field("Boss Arm Damage", armDamage_);
  v.Field("Flinch Duration", flinchDuration_);
  v.Field("Stagger Duration", staggerDuration_);
  v.Field("Initial Wait", initialWait_);
}

void Boss::DrawInspector() {
  Character::DrawInspector();
  DrawPlatformerFields();
  // Collected with |=, which still calls the right-hand side when the flag is already true. A
  // short-circuiting || would leave out the rows after the first change.
  bool changed = false;
  auto section = [](const char* title) {
    ImGui::NewLine();
    ImGui::Text("%s", title);
    ImGui::Separator();
  };
  section("General Settings");
  changed |= InspectFieldRowsOf(
      *this, {"BossFollowDistance", "Max Invulnerable Time", "Boss HP Lerp Speed", "Initial Wait"});
  section("Guard Settings");
  changed |= InspectFieldRowsOf(*this, {"Guard Duration", "Damage before guard", "Time req before guard"});
  section("Stun Settings");
  changed |= InspectFieldRowsOf(*this, {"Flinch Duration", "Stagger Duration"});
  section("Boss Arm Settings");
  changed |= InspectFieldRowsOf(*this, {"Boss Arm Damage"});
  section("Attack Pattern Settings");
  changed |= EditActionList("Phase 1 Attack", phase1Attack_);
  ImGui::Separator();
  changed |= EditActionList("Phase 2 Attack", phase2Attack_);
  ImGui::Separator();
  if (changed) OnInspectorChanged();
}
