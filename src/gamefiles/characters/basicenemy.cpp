/*
 * Drives a walking enemy that patrols, chases, attacks, dies and can be steered by the mask. Much
 * of the work is handed to EnemyBody functions that take the enemy itself; what stays here is the
 * ownership of the AI states, sounds, input and the order of each step. Reset builds the states
 * and OnInit picks the starting one, so Reset has to come first. Damage adds up in damageTaken_,
 * and the hit points worked out from it decide when the enemy dies; from then on Update fades the
 * body instead of letting it attack again.
 */
#include "gamefiles/characters/basicenemy.h"

#include <imgui.h>

#include <algorithm>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/enemyaggrostate.h"
#include "gamefiles/characters/enemydyingstate.h"
#include "gamefiles/characters/enemypatrolstate.h"
#include "gamefiles/characters/enemystunnedstate.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/characters/enemybody.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/rideable.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

// Plain pointers, owned elsewhere: OnInit adds an enemy and OnFree takes it out, so OnFree has to
// run before the enemy is deleted.
std::vector<BasicEnemy*> BasicEnemyList;

namespace {

// The bound is included: a hit of 10 gets the large effect and the flash, a hit of 9.9 gets the
// small effect and no flash.
constexpr float kBigHit = 10.0f;
constexpr float kFlashTime = 0.2f;
constexpr float kBlindAfterReturn = 0.1f;  // a few steps: past the pass that still sees the old boxes
// Windows virtual-key codes. Letter keys have no constant because their code equals the capital
// letter, as in 'A'.
constexpr uint8_t kKeyShift = 0x10;
constexpr uint8_t kKeySpace = 0x20;
constexpr uint8_t kKeyLeft = 0x25;
constexpr uint8_t kKeyRight = 0x27;

// Keeps the order of the remaining entries, and leaves the list as it is when the entry is absent.
template <class T>
void RemoveFirst(std::vector<T*>& list, T* entry) {
  auto found = std::find(list.begin(), list.end(), entry);
  if (found != list.end()) list.erase(found);
}

}  // namespace

BasicEnemy::~BasicEnemy() { DeleteStates(); }

// Called from both Reset and the destructor, so the pointers are nulled to make a repeated call
// harmless. currentState_ only points at one of the four states and is cleared, not deleted.
void BasicEnemy::DeleteStates() {
  delete aggroState_;
  delete patrolState_;
  delete stunnedState_;
  delete dyingState_;
  aggroState_ = patrolState_ = stunnedState_ = dyingState_ = nullptr;
  currentState_ = nullptr;
}

std::string BasicEnemy::Serialize() { return EnemyBody::Serialize(*this); }

bool BasicEnemy::Deserialize(std::istream& stream) { return EnemyBody::Deserialize(*this, stream); }

Component* BasicEnemy::Clone() {
  // The member-wise copy shares the state pointers at first; if they were kept, both destructors
  // would delete the same objects.
  BasicEnemy* copy = new BasicEnemy(*this);
  // The states belong to this enemy; a copy runs without any until it is reset.
  copy->currentState_ = copy->patrolState_ = copy->aggroState_ = nullptr;
  copy->stunnedState_ = copy->dyingState_ = nullptr;
  return copy;
}

void BasicEnemy::Reset() {
  ResetCharacter();
  ridingPlatform_ = nullptr;
  platformContactTimer_ = 0.0f;
  grounded_ = true;
  // Has to come before the body check, so that an enemy without a body ends up with null states
  // rather than old ones.
  DeleteStates();
  externallyDriven_ = false;
  // The states check for the body and end the program without one; an enemy added in the editor
  // to an object that has no body yet must not take the editor down with it.
  if (rigidBody_ == nullptr) {
    LogDebugConsole("BasicEnemy on \"" + owner->name +
                    "\" has no RigidBody2D: it gets no AI states");
    return;
  }
  aggroState_ = new EnemyAggroState(owner);
  patrolState_ = new EnemyPatrolState(owner);
  stunnedState_ = new EnemyStunnedState(owner);
  dyingState_ = new EnemyDyingState(owner);
  aggroState_->Initialize();
  patrolState_->Initialize();
  stunnedState_->Initialize();
  dyingState_->Initialize();
}

void BasicEnemy::OnInit() {
  collider_ = owner->GetComponent<Collider>();
  ControllableCharacter::OnInit();
  JoinPlatformerList();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  // Null when Reset found no body; the enemy then starts without any state.
  currentState_ = patrolState_;
  attackTimer_ = attackInterval_;
  canAttack_ = true;
  dead_ = false;
  busy_ = false;
  frozen_ = false;
  renderer_ = owner->GetComponent<Renderer>();
  // Reset clears the flag, so whoever sets it must do so after Reset and before this point.
  if (externallyDriven_) currentState_ = nullptr;
  post_ = transform->globalPosition;
  BasicEnemyList.push_back(this);
}

void BasicEnemy::OnFree() {
  LeavePlatformerList();
  RemoveFirst(BasicEnemyList, this);
}

void BasicEnemy::LateUpdate() { ControllableCharacter::LateUpdate(); }

void BasicEnemy::PlaySound(int index) {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(index);
}

void BasicEnemy::SwitchState(BehaviourBaseState* next) { SwitchBehaviourState(currentState_, next); }

bool BasicEnemy::HasTarget(const std::string& tagName) const {
  for (const Tag& tag : targets_)
    if (tag.name == tagName) return true;
  return false;
}

// Does not test canAttack_ itself; the caller decides whether an attack is due. State 5 makes
// ForMovement choose the attack animation. Without an attack region the sound and the state change
// still happen, but nothing is armed.
void BasicEnemy::StartAttack(int kind) {
  if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
  state_ = 5;
  canAttack_ = false;
  attackKind_ = kind;
  PlaySound(EnemySound::Attack);
  if (attackRegion_ == nullptr) return;
  if (kind == 0) attackRegion_->offset_ = vec2{0.0f, 100.0f};
  attackRegion_->Arm(attackDelay_);
}

void BasicEnemy::SetAnimationState(int index) { EnemyBody::SetAnimationState(*this, index); }

void BasicEnemy::Provoke(GameObject* source) { EnemyBody::Provoke(*this, source); }

void BasicEnemy::ReturnToPost() {
  if (dead_ || controlled_ || faced_ || externallyDriven_) return;
  transform->SetPosition(post_);
  // Stops the speed left from the chase, which would otherwise carry the enemy off its post again.
  if (rigidBody_ != nullptr) {
    rigidBody_->ignoreFriction = false;
    rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
  }
  aggro_ = false;
  targetGO_ = nullptr;
  aggroTimer_ = 0.0f;
  blindAfterReturn_ = kBlindAfterReturn;
  // A jump (2) or a fall (3) is left to finish; any other state, such as an attack (5), goes back
  // to idle.
  if (state_ != 2 && state_ != 3) state_ = 0;
  if (patrolState_ != nullptr) SwitchState(patrolState_);
}

// Sightings count only while patrolling, so one that arrives during a chase or a stun does not
// change the target. A mask that sits on a body is ignored as well.
void BasicEnemy::OnTargetSighted(GameObject* object, std::string tagName) {
  if (currentState_ != patrolState_ || object == nullptr || blindAfterReturn_ > 0.0f) return;
  if (tagName == "Mask") {
    Mask* mask = object->GetComponent<Mask>();
    if (mask != nullptr && mask->merged_) return;
  }
  EnemyBody::ChaseSighted(*this, object);
}

void BasicEnemy::EnterDying() {
  PlaySound(EnemySound::Death);
  PlaySound(EnemySound::Hit);
  EnemyBody::EnterDying(*this);
}

// With 30 maximum hit points and 25 damage taken, a hit of 10 brings the total to 35 and the hit
// points to -5: the enemy starts dying, with the large effect and the flash. The total is not
// clamped, hence the test for zero or less.
void BasicEnemy::TakeDamage(float amount, GameObject* source, bool forwardToMask) {
  if (dead_) return;
  // Passes false so that the same hit, if it were handed back here, would not be forwarded again.
  if (faced_ && forwardToMask && mask_ != nullptr) mask_->TakeDamage(amount, source, false);
  damageTaken_ += amount;
  PlaySound(EnemySound::Hit);
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect",
                           transform->globalPosition, 0);
  if (HitPoints() <= 0.0f) {
    EnterDying();
    deathPosition_ = transform->globalPosition;
  }
  if (amount >= kBigHit && animator_ != nullptr) animator_->Flash(kFlashTime);
  Provoke(source);
}

// Damage without a source: it is not forwarded to the mask, shows no hit effect object and
// provokes nobody.
void BasicEnemy::TakeDirectDamage(float amount) {
  damageTaken_ += amount;
  if (HitPoints() <= 0.0f)
    EnterDying();
  else
    PlaySound(EnemySound::Hit);
  PlaySound(EnemySound::HitEffect);
}

void BasicEnemy::Possess() {
  ControllableCharacter::Possess();
  EnemyBody::TakeControl(*this);
  // The two colliders are exchanged as a pair, and Release reverses it; changing one side alone
  // would leave the enemy with both boxes or neither.
  if (facedCollider_ != nullptr) facedCollider_->enabled = true;
  if (ownCollider_ != nullptr) ownCollider_->enabled = false;
}

void BasicEnemy::Release() {
  ControllableCharacter::Release();
  // The mask leaves a dead body too (its own Update unmerges it); that body stays dying.
  EnemyBody::GiveBackControl(*this);
  // A living enemy may attack at once after release, whatever its attack timer says.
  canAttack_ = !dead_;
  if (facedCollider_ != nullptr) facedCollider_->enabled = false;
  if (ownCollider_ != nullptr) ownCollider_->enabled = true;
}

void BasicEnemy::HandleControlInput() {
  if (busy_ || dead_) return;
  using Input::IsKeyHeld;
  using Input::IsKeyPressed;
  using Input::IsKeyReleased;
  using Input::IsPadHeld;
  using Input::IsPadPressed;
  using Input::IsPadReleased;
  // Right is tested first and wins when both directions are held.
  if (IsKeyHeld(kKeyRight) || IsKeyHeld('D') || IsPadHeld(ControllerInput::LeftStickRight))
    MoveRight();
  else if (IsKeyHeld(kKeyLeft) || IsKeyHeld('A') || IsPadHeld(ControllerInput::LeftStickLeft))
    MoveLeft();
  // Comes after the movement above, so letting go of one direction stops the walk even if the
  // other is still held; the held key starts it again on the next call.
  if (IsKeyReleased(kKeyLeft) || IsKeyReleased('A') || IsKeyReleased(kKeyRight) ||
      IsKeyReleased('D') || IsPadReleased(ControllerInput::LeftStickLeft) ||
      IsPadReleased(ControllerInput::LeftStickRight)) {
    EnemyBody::StopWalking(*this);
  }
  if ((IsKeyPressed('W') || IsKeyPressed(kKeySpace) || IsPadPressed(ControllerInput::LeftStickUp) ||
       IsPadPressed(ControllerInput::A)) &&
      grounded_)
    Jump();
  if ((IsKeyPressed(kKeyShift) || IsPadPressed(ControllerInput::LeftTrigger)) && canAttack_)
    StartAttack(1);
}

void BasicEnemy::FadeOut() {
  if (EnemyBody::FadeStep(*this)) owner->SetActive(false, true);
}

void BasicEnemy::FollowOneShotAnimations() {
  EnemyBody::EndOneShotAnimations(*this, !frozen_);
  // The comparison is strict: with an interval of 2 seconds, a timer at exactly 2 does not yet
  // allow an attack. A frozen enemy does not regain it at all.
  if (attackTimer_ > attackInterval_ && !frozen_) canAttack_ = true;
}

int EnemyAnimation::ForMovement(int platformerState, int previousAnimation, int attackKind) {
  switch (platformerState) {
    case 0: return Idle;
    case 1: return Walk;
    case 2: return Jump;
    case 3: return Fall;
    // Landing plays only straight after a fall: a previous Fall gives Land, while a previous Jump
    // gives -1 and keeps the current animation.
    case 4: return previousAnimation == Fall ? Land : -1;
    case 5: return attackKind == 1 ? ForwardAttack : UpwardAttack;
    default: return -1;
  }
}

void BasicEnemy::Update() {
  // Stops at zero, which is the value OnTargetSighted takes as able to see again.
  blindAfterReturn_ = std::max(0.0f, blindAfterReturn_ - fixedDeltaTime);
  EnemyBody::StepMovementAndState(*this);
  // Read after the movement step, so a death that happens in it is handled in this same update.
  if (dead_) {
    if (faced_ && mask_ != nullptr) {
      mask_->Unmerge();
      // Set after Unmerge so that this position is the one that stands: the place TakeDamage
      // recorded, not where the body has moved since.
      mask_->transform->SetPosition(deathPosition_);
    }
    FadeOut();
  } else {
    FollowOneShotAnimations();
  }
  EnemyBody::StepAnimationAndTimer(*this);
  owner->AddDebugInfo("CanAttack: ", canAttack_);
}

void BasicEnemy::OnCollide(CollisionInfo& info) {
  PlatformerCharacter::OnCollide(info);
  if (controlled_ || info.other == nullptr || info.other->owner == nullptr) return;
  GameObject* other = info.other->owner;
  if (other->GetComponent<Rideable>() == nullptr ||
      other->GetComponent<AABBCollider>() == nullptr)
    return;
  // Without states both pointers are null and compare equal, so the null test is what protects the
  // cast. The cast relies on Reset storing an EnemyPatrolState here.
  if (info.contact.y < transform->globalPosition.y && currentState_ == patrolState_ &&
      patrolState_ != nullptr)
    static_cast<EnemyPatrolState*>(patrolState_)->TurnAround();
}

void BasicEnemy::Fields(FieldVisitor& v) { EnemyBody::Fields(*this, v, true); }

void BasicEnemy::DrawInspector() {
  Character::DrawInspector();
  DrawPlatformerFields();
  ImGui::Text("Aggro Settings");
  ImGui::Separator();
  bool changed = InspectFieldRowsOf(*this, {"Damage", "Attack Range (px)", "Attack Interval (sec)",
                                            "Attack Delay (sec)", "Aggro Cooldown (sec)"});
  ImGui::NewLine();
  ImGui::Text("Targets");
  ImGui::Separator();
  // The |= operator still calls its right side when changed is already true, so an edit in one
  // group does not hide the groups below it.
  changed |= InspectFieldRowsOf(*this, {"Targets", "Player faced?", "Player faceless?"});
  ImGui::NewLine();
  ImGui::Text("Movement Settings");
  ImGui::Separator();
  changed |= InspectFieldRowsOf(*this, {"Walk Speed", "Chase Speed"});
  ImGui::NewLine();
  ImGui::Text("Patrol limits (0 = no limit)");
  ImGui::Separator();
  changed |= InspectFieldRowsOf(*this, {"Left limit", "Right limit"});
  ImGui::NewLine();
  ImGui::Text("Patrol Random Time");
  ImGui::Text("Min");
  ImGui::SameLine();
  // Equal bounds of 0 mean no limits in ImGui. The ## prefix hides the label, and the suffix keeps
  // the widget's ID distinct.
  ImGui::DragFloat(("##Min" + inspectorIdSuffix).c_str(), &patrolRandomTimeMin_, 0.1f, 0.0f, 0.0f,
                   "%.3f");
  ImGui::SameLine();
  ImGui::Text("Max");
  ImGui::SameLine();
  ImGui::DragFloat(("##Max" + inspectorIdSuffix).c_str(), &patrolRandomTimeMax_, 0.1f, 0.0f, 0.0f,
                   "%.3f");
  if (changed) OnInspectorChanged();
}
