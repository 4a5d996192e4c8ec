#pragma once
// What the walking enemy (BasicEnemy) and the diving enemy do alike. Each is a
// ControllableCharacter and a PlatformerCharacter of its own with the same fields, so these take
// either one.
#include <istream>
#include <string>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/basicenemy.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "physics/rigidbody2d.h"

namespace EnemyBody {

constexpr float kFadeStep = 0.1f;

// The settings both share, in file order. The diving enemy shows only some of them: the rest
// are kept with its text.
template <class Enemy>
void Fields(Enemy& enemy, FieldVisitor& v, bool showsAll) {
  enemy.targetsPlayer_ = false;
  for (const Tag& tag : enemy.targets_) enemy.targetsPlayer_ |= tag.name == "Player";
  const FieldOptions walkerOnly{.inspected = showsAll};
  const FieldOptions drawnByClass{.inspected = false};  // the patrol time pair, or never shown
  v.Field("Unused texts", enemy.unusedStrings_, drawnByClass);
  v.Field("Unused number", enemy.unusedFloat_, drawnByClass);
  v.Field("Damage", enemy.damage_);
  v.Field("Patrol Random Time Min", enemy.patrolRandomTimeMin_, drawnByClass);
  v.Field("Patrol Random Time Max", enemy.patrolRandomTimeMax_, drawnByClass);
  v.Field("Aggro Cooldown (sec)", enemy.aggroCooldown_, walkerOnly);
  v.Field("Attack Range (px)", enemy.attackRange_, walkerOnly);
  v.Field("Attack Interval (sec)", enemy.attackInterval_, walkerOnly);
  v.Field("Walk Speed", enemy.walkSpeed_);
  v.Field("Chase Speed", enemy.chaseSpeed_, walkerOnly);
  v.Field("Targets", enemy.targets_);
  v.Field("Attack Delay (sec)", enemy.attackDelay_, walkerOnly);
  v.Field("Player faced?", enemy.playerFaced_, {.shownWhen = &enemy.targetsPlayer_});
  v.Field("Player faceless?", enemy.playerFaceless_, {.shownWhen = &enemy.targetsPlayer_});
  v.Field("Left limit", enemy.leftLimit_, walkerOnly);
  v.Field("Right limit", enemy.rightLimit_, walkerOnly);
}

// The settings text, then the platformer block.
template <class Enemy>
std::string Serialize(Enemy& enemy) {
  return std::string(Enemy::TypeName) + "\n" + WriteFieldsOf(enemy) + enemy.PlatformerCharacter::Serialize();
}

template <class Enemy>
bool Deserialize(Enemy& enemy, std::istream& stream) {
  if (!ReadFieldsOf(stream, enemy)) return false;
  std::string line;
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  if (line == PlatformerCharacter::TypeName) return enemy.PlatformerCharacter::Deserialize(stream);
  return true;
}

// Queues the animation; a one-shot one makes the body busy, or marks an attack in the air.
template <class Enemy>
void SetAnimationState(Enemy& enemy, int index) {
  Animator* animator = enemy.animator_;
  if (animator != nullptr && index >= 0 && index < animator->stateCount) {
    const bool noLoop = index < static_cast<int>(animator->states.size()) &&
                        animator->states[index].style == AnimationStyleNoLoop;
    if (noLoop) {
      if (enemy.grounded_ || (index != EnemyAnimation::ForwardAttack &&
                              index != EnemyAnimation::UpwardAttack))
        enemy.busy_ = true;
      else
        enemy.airborneAttack_ = true;
    }
    animator->QueueState(index);
  }
  enemy.previousAnimation_ = enemy.currentAnimation_;
  enemy.currentAnimation_ = index;
}

// When a one-shot animation has stopped, back to the movement's own; the body may attack again
// when mayAttack says so.
template <class Enemy>
void EndOneShotAnimations(Enemy& enemy, bool mayAttack) {
  const bool playing = enemy.animator_ != nullptr && enemy.animator_->playing;
  auto backToMovement = [&enemy, mayAttack]() {
    SetAnimationState(enemy, enemy.state_ == 2   ? EnemyAnimation::Jump
                             : enemy.state_ == 3 ? EnemyAnimation::Fall
                                                 : EnemyAnimation::Idle);
    if (mayAttack) enemy.canAttack_ = true;
  };
  if (enemy.airborneAttack_) {
    enemy.airborneAttack_ = playing;
    if (!enemy.airborneAttack_) backToMovement();
  }
  if (enemy.busy_) {
    enemy.busy_ = playing;
    if (!enemy.busy_) backToMovement();
  }
}

template <class Enemy>
void ChooseAnimation(Enemy& enemy) {
  if (enemy.airborneAttack_) {
    enemy.airborneAttack_ = !enemy.busy_;
    return;
  }
  if (enemy.dead_) {
    SetAnimationState(enemy, EnemyAnimation::Death);
    return;
  }
  const int animation =
      EnemyAnimation::ForMovement(enemy.state_, enemy.previousAnimation_, enemy.attackKind_);
  if (animation >= 0) SetAnimationState(enemy, animation);
}

// The first part of a step: the player's steering, the platformer movement, the AI state.
template <class Enemy>
void StepMovementAndState(Enemy& enemy) {
  if (enemy.controlled_) enemy.HandleControlInput();
  enemy.PlatformerCharacter::Update();
  if (enemy.currentState_ != nullptr) enemy.currentState_->Update();
}

// The last part of a step: the animation, the attack timer and the debug lines.
template <class Enemy>
void StepAnimationAndTimer(Enemy& enemy) {
  ChooseAnimation(enemy);
  enemy.attackTimer_ += fixedDeltaTime;
  enemy.owner->AddDebugInfo("HP: ", enemy.HitPointsLeft());
  enemy.owner->AddDebugInfo("AttackTime: ", enemy.attackTimer_);
}

// Friction back and, unless in the air, standing.
template <class Enemy>
void StopWalking(Enemy& enemy) {
  if (enemy.rigidBody_ != nullptr) enemy.rigidBody_->ignoreFriction = false;
  if (enemy.state_ != 2 && enemy.state_ != 3) enemy.state_ = 0;
}

// A sighted target the body is not yet chasing starts the chase.
template <class Enemy>
void ChaseSighted(Enemy& enemy, GameObject* object) {
  if (enemy.aggro_) return;
  enemy.aggro_ = true;
  enemy.targetGO_ = object;
  SwitchBehaviourState(enemy.currentState_, enemy.aggroState_);
  enemy.state_ = 0;
}

// A hit chases its source, if any, and restarts the aggro timer.
template <class Enemy>
void Provoke(Enemy& enemy, GameObject* source) {
  if (source != nullptr) {
    SwitchBehaviourState(enemy.currentState_, enemy.aggroState_);
    enemy.targetGO_ = source;
    enemy.aggro_ = true;
  }
  enemy.aggroTimer_ = 0.0f;
}

template <class Enemy>
void EnterDying(Enemy& enemy) {
  if (enemy.currentState_ != nullptr) enemy.currentState_->Exit();
  if (enemy.rigidBody_ != nullptr) enemy.rigidBody_->ignoreFriction = false;
  enemy.currentState_ = enemy.dyingState_;
  if (enemy.currentState_ != nullptr) enemy.currentState_->Enter();
  enemy.canAttack_ = false;
  enemy.dead_ = true;
}

// The mask takes the body over (after the collider swap): no AI state, idle, at chase speed.
template <class Enemy>
void TakeControl(Enemy& enemy) {
  StopWalking(enemy);
  if (enemy.currentState_ != nullptr) enemy.currentState_->Exit();
  if (enemy.rigidBody_ != nullptr) enemy.rigidBody_->maxSpeed.x = enemy.chaseSpeed_;
  enemy.currentState_ = nullptr;
  SetAnimationState(enemy, EnemyAnimation::Idle);
  enemy.aggro_ = false;
  enemy.busy_ = false;
  enemy.canAttack_ = true;
}

// The mask lets go: a live body goes back to the chase or is stunned.
template <class Enemy>
void GiveBackControl(Enemy& enemy) {
  if (!enemy.dead_)
    SwitchBehaviourState(enemy.currentState_, enemy.aggro_ ? enemy.aggroState_ : enemy.stunnedState_);
  enemy.state_ = 0;
  enemy.busy_ = false;
  enemy.airborneAttack_ = false;
}

// One step of the death fade once the death animation has stopped; true when fully faded.
template <class Enemy>
bool FadeStep(Enemy& enemy) {
  if ((enemy.animator_ != nullptr && enemy.animator_->playing) || enemy.renderer_ == nullptr)
    return false;
  vec4 colour = enemy.renderer_->GetColour();
  if (colour.w <= 0.0f) return true;
  colour.w -= kFadeStep;
  enemy.renderer_->colour_ = colour;
  return false;
}

}  // namespace EnemyBody
