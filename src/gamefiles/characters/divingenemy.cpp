#include "gamefiles/characters/divingenemy.h"

#include <imgui.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/objectregistry.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"

namespace {

constexpr float kBigHit = 10.0f;
constexpr float kHitCooldown = 1.0f;
constexpr float kFlashTime = 1.0f;
constexpr float kFadeStep = 0.1f;
constexpr uint8_t kKeyShift = 0x10;

bool PadHeld(int input) { return !controllers.empty() && controllers[0].held[input] != 0; }
bool PadPressed(int input) { return !controllers.empty() && controllers[0].pressed[input] != 0; }
bool PadReleased(int input) { return !controllers.empty() && controllers[0].released[input] != 0; }

}  // namespace

std::string DivingEnemy::Serialize() {
  return std::string(TypeName) + "\n" +
         WriteFields(unusedStrings_, unusedFloat_, damage_, patrolRandomTimeMin_,
                     patrolRandomTimeMax_, aggroCooldown_, attackRange_, attackInterval_,
                     walkSpeed_, chaseSpeed_) +
         WriteTagList(targets_) +
         WriteFields(attackDelay_, playerFaced_, playerFaceless_, leftLimit_, rightLimit_) +
         PlatformerCharacter::Serialize();
}

bool DivingEnemy::Deserialize(std::istream& stream) {
  if (!ReadFields(stream, unusedStrings_, unusedFloat_, damage_, patrolRandomTimeMin_,
                  patrolRandomTimeMax_, aggroCooldown_, attackRange_, attackInterval_,
                  walkSpeed_, chaseSpeed_, targets_, attackDelay_, playerFaced_,
                  playerFaceless_, leftLimit_, rightLimit_))
    return false;
  std::string line;
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  if (line == PlatformerCharacter::TypeName) return PlatformerCharacter::Deserialize(stream);
  return true;
}

// A copy starts from a new component's defaults: the settings are not carried over.
Component* DivingEnemy::Clone() { return new DivingEnemy(); }

void DivingEnemy::Reset() {
  ResetCharacter();
  ridingPlatform_ = nullptr;
  platformContactTimer_ = 0.0f;
  grounded_ = true;
}

void DivingEnemy::OnInit() {
  ControllableCharacter::OnInit();
  JoinPlatformerList();
  currentState_ = patrolState_;
  attackTimer_ = attackInterval_;
  canAttack_ = true;
  dead_ = false;
  busy_ = false;
  renderer_ = owner->GetComponent<Renderer>();
}

void DivingEnemy::OnFree() { LeavePlatformerList(); }

void DivingEnemy::LateUpdate() { ControllableCharacter::LateUpdate(); }

void DivingEnemy::SwitchState(BehaviourBaseState* next) { SwitchBehaviourState(currentState_, next); }

void DivingEnemy::SetAnimationState(int index) {
  if (animator_ != nullptr && index >= 0 && index < animator_->stateCount) {
    const bool noLoop = index < static_cast<int>(animator_->states.size()) &&
                        animator_->states[index].style == AnimationStyleNoLoop;
    if (noLoop) {
      if (grounded_ || (index != EnemyAnimation::ForwardAttack &&
                        index != EnemyAnimation::UpwardAttack))
        busy_ = true;
      else
        airborneAttack_ = true;
    }
    animator_->QueueState(index);
  }
  previousAnimation_ = currentAnimation_;
  currentAnimation_ = index;
}

void DivingEnemy::OnTargetSighted(GameObject* object, std::string tagName) {
  if (currentState_ != patrolState_ || object == nullptr) return;
  if (tagName == "Player") {
    Player* player = object->GetComponent<Player>();
    const bool counted = player != nullptr && (player->faced_ ? playerFaced_ : playerFaceless_);
    if (!counted) return;
  } else if (tagName == "Mask") {
    Mask* mask = object->GetComponent<Mask>();
    const std::vector<GameObject*>& players = objectsByTag[Tag("Player")];
    if (mask != nullptr && mask->merged_ && mask->currentBodyControl_ != nullptr &&
        !players.empty() && mask->currentBodyControl_->owner == players.front())
      return;
  }
  if (aggro_) return;
  aggro_ = true;
  targetGO_ = object;
  SwitchState(aggroState_);
  state_ = 0;
}

void DivingEnemy::EnterDying() {
  if (currentState_ != nullptr) currentState_->Exit();
  if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
  currentState_ = dyingState_;
  canAttack_ = false;
  dead_ = true;
}

void DivingEnemy::TakeDamage(float amount, GameObject* source, bool forwardToMask) {
  if (faced_ && forwardToMask && mask_ != nullptr) mask_->TakeDamage(amount, source, false);
  if (hitCooldown_ > 0.0f) return;
  damageTaken_ += amount;
  hitCooldown_ = kHitCooldown;
  if (HitPointsLeft() <= 0.0f)
    EnterDying();
  else if (amount >= kBigHit && animator_ != nullptr)
    animator_->Flash(kFlashTime);
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect",
                           transform->globalPosition, 0);
  if (source != nullptr) {
    SwitchState(aggroState_);
    targetGO_ = source;
    aggro_ = true;
  }
  aggroTimer_ = 0.0f;
}

void DivingEnemy::TakeDirectDamage(float amount) {
  damageTaken_ += amount;
  if (HitPointsLeft() <= 0.0f) EnterDying();
}

void DivingEnemy::Possess() {
  ControllableCharacter::Possess();
  if (rigidBody_ != nullptr) {
    rigidBody_->ignoreFriction = false;
    rigidBody_->maxSpeed.x = chaseSpeed_;
  }
  if (state_ != 2 && state_ != 3) state_ = 0;
  if (currentState_ != nullptr) currentState_->Exit();
  currentState_ = nullptr;
  SetAnimationState(EnemyAnimation::Idle);
  aggro_ = false;
  busy_ = false;
  canAttack_ = true;
}

void DivingEnemy::Release() {
  ControllableCharacter::Release();
  SwitchState(aggro_ ? aggroState_ : stunnedState_);
  state_ = 0;
  busy_ = false;
  airborneAttack_ = false;
}

void DivingEnemy::HandleControlInput() {
  if (dead_) return;
  using Input::IsKeyHeld;
  using Input::IsKeyPressed;
  using Input::IsKeyReleased;
  if (IsKeyHeld('D') || PadHeld(ControllerInput::LeftStickRight))
    MoveRight();
  else if (IsKeyHeld('A') || PadHeld(ControllerInput::LeftStickLeft))
    MoveLeft();
  if (IsKeyReleased('A') || IsKeyReleased('D') || PadReleased(ControllerInput::LeftStickLeft) ||
      PadReleased(ControllerInput::LeftStickRight)) {
    if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
    if (state_ != 2 && state_ != 3) state_ = 0;
  }
  if ((IsKeyPressed(kKeyShift) || PadPressed(ControllerInput::LeftTrigger)) && canAttack_) {
    if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
    state_ = 5;
    // No code links a region to this body; an attack without one only plays its animation.
    if (attackRegion_ != nullptr) attackRegion_->Arm(attackDelay_);
    canAttack_ = false;
    attackKind_ = 1;
  }
}

void DivingEnemy::FollowOneShotAnimations() {
  const bool playing = animator_ != nullptr && animator_->playing;
  auto backToMovement = [this]() {
    SetAnimationState(state_ == 2 ? EnemyAnimation::Jump
                                  : state_ == 3 ? EnemyAnimation::Fall : EnemyAnimation::Idle);
    canAttack_ = true;
  };
  if (airborneAttack_) {
    airborneAttack_ = playing;
    if (!airborneAttack_) backToMovement();
  }
  if (busy_) {
    busy_ = playing;
    if (!busy_) backToMovement();
  }
  if (hitCooldown_ > 0.0f) hitCooldown_ -= fixedDeltaTime;
}

void DivingEnemy::ChooseAnimation() {
  if (airborneAttack_) {
    airborneAttack_ = !busy_;
    return;
  }
  if (dead_) {
    SetAnimationState(EnemyAnimation::Death);
    return;
  }
  const int animation = EnemyAnimation::ForMovement(state_, previousAnimation_, attackKind_);
  if (animation >= 0) SetAnimationState(animation);
}

void DivingEnemy::Update() {
  if (controlled_) HandleControlInput();
  PlatformerCharacter::Update();
  if (currentState_ != nullptr) currentState_->Update();
  if (dead_) {
    if (AABBCollider* box = owner->GetComponent<AABBCollider>()) box->enabled = false;
    if ((animator_ == nullptr || !animator_->playing) && renderer_ != nullptr) {
      vec4 colour = renderer_->GetColour();
      if (colour.w > 0.0f) {
        colour.w -= kFadeStep;
        renderer_->colour_ = colour;
      } else {
        if (faced_ && mask_ != nullptr) mask_->Unmerge();
        owner->SetActive(false, true);
      }
    }
  } else {
    FollowOneShotAnimations();
  }
  ChooseAnimation();
  attackTimer_ += fixedDeltaTime;
  owner->AddDebugInfo("HP: ", HitPointsLeft());
  owner->AddDebugInfo("AttackTime: ", attackTimer_);
  AddStateDebugLines();
}

void DivingEnemy::AddStateDebugLines() {
  if (currentState_ == patrolState_) {
    owner->AddDebugInfo("State: ", "Patrolling");
  } else if (currentState_ == aggroState_) {
    owner->AddDebugInfo("State: ", "Aggro");
    if (targetGO_ != nullptr) owner->AddDebugInfo("targetGO_->name", targetGO_->name);
  } else if (currentState_ == stunnedState_) {
    owner->AddDebugInfo("State: ", "Stunned");
  } else {
    owner->AddDebugInfo("State: ", HitPointsLeft() <= 0.0f ? "Dead" : "Controlled");
  }
}

void DivingEnemy::DrawInspector() {
  Character::DrawInspector();
  DrawPlatformerFields();
  ImGui::Text("Aggro Settings");
  ImGui::Separator();
  bool changed = InspectFloat("Damage", damage_);
  ImGui::NewLine();
  ImGui::Text("Targets");
  ImGui::Separator();
  changed |= InspectTagList("Targets", targets_);
  for (const Tag& tag : targets_) {
    if (tag.name != "Player") continue;
    changed |= InspectBool("Player faced?", playerFaced_);
    changed |= InspectBool("Player faceless?", playerFaceless_);
    break;
  }
  ImGui::NewLine();
  ImGui::Text("Movement Settings");
  ImGui::Separator();
  changed |= InspectFloat("Walk Speed", walkSpeed_);
  if (changed) OnInspectorChanged();
}
