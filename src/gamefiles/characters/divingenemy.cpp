/*
 * Runs an enemy body that the mask can take over. Most of the work goes to the EnemyBody helpers,
 * which take this object as their argument, while this class adds its own input, damage and
 * revival rules. Possess and Release change who steers it, and HandleControlInput turns keys and
 * pad into walking and attacks. Damage leads to dying, Update then fades the body out, and Revive
 * undoes all of that when an EnemyReturn brings it back.
 */
#include "gamefiles/characters/divingenemy.h"

#include <imgui.h>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/behaviours/behaviourbasestate.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/characters/enemybody.h"
#include "gamefiles/characters/enemyreturn.h"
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

// Hits of at least this amount use the larger effect and, if survived, make the body flash.
constexpr float kBigHit = 10.0f;
constexpr float kHitCooldown = 1.0f;
constexpr float kFlashTime = 1.0f;
constexpr uint8_t kKeyShift = 0x10;

}  // namespace

std::string DivingEnemy::Serialize() { return EnemyBody::Serialize(*this); }

bool DivingEnemy::Deserialize(std::istream& stream) { return EnemyBody::Deserialize(*this, stream); }

// A copy keeps the settings (a prefab dropped into a scene is the prefab), not the links to
// the objects of the original, which each copy finds for itself.
Component* DivingEnemy::Clone() {
  DivingEnemy* copy = new DivingEnemy(*this);
  copy->targetGO_ = nullptr;
  copy->renderer_ = nullptr;
  copy->attackRegion_ = nullptr;
  copy->return_ = nullptr;
  return copy;
}

// Facing, damage and the platform state start over here; links and attack flags are left to
// OnInit.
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
  return_ = owner->GetComponent<EnemyReturn>();
}

// Pairs with JoinPlatformerList in OnInit, so that the list does not keep a body that is gone.
void DivingEnemy::OnFree() { LeavePlatformerList(); }

void DivingEnemy::LateUpdate() { ControllableCharacter::LateUpdate(); }

void DivingEnemy::SetAnimationState(int index) { EnemyBody::SetAnimationState(*this, index); }

void DivingEnemy::OnTargetSighted(GameObject* object, std::string tagName) {
  if (currentState_ != patrolState_ || object == nullptr) return;
  if (tagName == "Player") {
    Player* player = object->GetComponent<Player>();
    // The flag that counts depends on the player's present state: playerFaced_ while the mask is
    // on, playerFaceless_ while it is off. A sighted object without a Player component is ignored.
    const bool counted = player != nullptr && (player->faced_ ? playerFaced_ : playerFaceless_);
    if (!counted) return;
  } else if (tagName == "Mask") {
    Mask* mask = object->GetComponent<Mask>();
    const std::vector<GameObject*>& players = objectsByTag[Tag("Player")];
    // A mask merged with the first object tagged Player is ignored, which leaves the decision to
    // the two player flags above. A loose mask, or one on another body, is chased.
    if (mask != nullptr && mask->merged_ && mask->currentBodyControl_ != nullptr &&
        !players.empty() && mask->currentBodyControl_->owner == players.front())
      return;
  }
  EnemyBody::ChaseSighted(*this, object);
}

void DivingEnemy::EnterDying() { EnemyBody::EnterDying(*this); }

void DivingEnemy::TakeDamage(float amount, GameObject* source, bool forwardToMask) {
  // Forwarding comes before the cooldown test, so the mask receives hits that the body itself
  // ignores.
  if (faced_ && forwardToMask && mask_ != nullptr) mask_->TakeDamage(amount, source, false);
  // After a hit of 10, another 10 arriving half a second later adds nothing, and damageTaken_
  // stays at 10.
  if (hitCooldown_ > 0.0f) return;
  damageTaken_ += amount;
  hitCooldown_ = kHitCooldown;
  if (HitPointsLeft() <= 0.0f)
    EnterDying();
  else if (amount >= kBigHit && animator_ != nullptr)
    animator_->Flash(kFlashTime);
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect",
                           transform->globalPosition, 0);
  EnemyBody::Provoke(*this, source);
}

// Bypasses the cooldown, the mask and the hit effect; only the hit points and a possible death
// count.
void DivingEnemy::TakeDirectDamage(float amount) {
  damageTaken_ += amount;
  if (HitPointsLeft() <= 0.0f) EnterDying();
}

void DivingEnemy::Possess() {
  // The base call comes first, so faced_ and the active collider are already switched when control
  // is taken.
  ControllableCharacter::Possess();
  EnemyBody::TakeControl(*this);
}

void DivingEnemy::Release() {
  ControllableCharacter::Release();
  EnemyBody::GiveBackControl(*this);
}

void DivingEnemy::HandleControlInput() {
  if (dead_) return;
  using Input::IsKeyHeld;
  using Input::IsKeyPressed;
  using Input::IsKeyReleased;
  using Input::IsPadHeld;
  using Input::IsPadPressed;
  using Input::IsPadReleased;
  // Right wins when both directions are held.
  if (IsKeyHeld('D') || IsPadHeld(ControllerInput::LeftStickRight))
    MoveRight();
  else if (IsKeyHeld('A') || IsPadHeld(ControllerInput::LeftStickLeft))
    MoveLeft();
  // Runs after the movement calls, so a release in this step has the last word over a direction
  // still held.
  if (IsKeyReleased('A') || IsKeyReleased('D') || IsPadReleased(ControllerInput::LeftStickLeft) ||
      IsPadReleased(ControllerInput::LeftStickRight)) {
    EnemyBody::StopWalking(*this);
  }
  // The attack clears canAttack_, so further presses do nothing until it is set again. The region
  // armed here is the one that CharacterAttackRegion::OnInit stores in attackRegion_ when its
  // parent object carries this class.
  if ((IsKeyPressed(kKeyShift) || IsPadPressed(ControllerInput::LeftTrigger)) && canAttack_) {
    if (rigidBody_ != nullptr) rigidBody_->ignoreFriction = false;
    state_ = 5;
    // No code links a region to this body; an attack without one only plays its animation.
    if (attackRegion_ != nullptr) attackRegion_->Arm(attackDelay_);
    canAttack_ = false;
    attackKind_ = 1;
  }
}

void DivingEnemy::FollowOneShotAnimations() {
  EnemyBody::EndOneShotAnimations(*this, true);
  // Reached only while alive, since Update skips this method for a dead body; Revive therefore
  // clears what is left of the cooldown.
  if (hitCooldown_ > 0.0f) hitCooldown_ -= fixedDeltaTime;
}

void DivingEnemy::Update() {
  EnemyBody::StepMovementAndState(*this);
  if (dead_) {
    if (AABBCollider* box = owner->GetComponent<AABBCollider>()) box->enabled = false;
    if (EnemyBody::FadeStep(*this)) {
      // The mask is taken off before the body starts waiting or is deactivated, so it does not
      // stay attached to a body that has left play. Without an EnemyReturn the object is just
      // switched off.
      if (faced_ && mask_ != nullptr) mask_->Unmerge();
      if (return_ != nullptr)
        return_->StartWaiting();
      else
        owner->SetActive(false, true);
    }
  } else {
    FollowOneShotAnimations();
  }
  // Runs for living and dead bodies alike, after the branch above has settled this step's state.
  EnemyBody::StepAnimationAndTimer(*this);
  AddStateDebugLines();
}

void DivingEnemy::Revive() {
  dead_ = false;
  damageTaken_ = 0.0f;
  hitCooldown_ = 0.0f;
  busy_ = airborneAttack_ = aggro_ = false;
  canAttack_ = true;
  targetGO_ = nullptr;
  attackTimer_ = attackInterval_;
  state_ = 0;
  // Calls the base version, not this class's override, so GiveBackControl does not run; the lines
  // around it reset control and motion directly.
  if (faced_) ControllableCharacter::Release();
  SetControllable(false);
  // Set explicitly because Update switched a box off during death, and because the release above
  // is skipped for a faceless body.
  if (ownCollider_ != nullptr) ownCollider_->enabled = true;
  if (facedCollider_ != nullptr) facedCollider_->enabled = false;
  if (rigidBody_ != nullptr) {
    rigidBody_->ignoreFriction = false;
    rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
  }
  // Full opacity again after the death fade; otherwise the revived body could stay invisible.
  if (renderer_ != nullptr) renderer_->colour_.w = 1.0f;
  SetAnimationState(EnemyAnimation::Idle);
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

void DivingEnemy::Fields(FieldVisitor& v) { EnemyBody::Fields(*this, v, false); }

void DivingEnemy::DrawInspector() {
  Character::DrawInspector();
  DrawPlatformerFields();
  ImGui::Text("Aggro Settings");
  ImGui::Separator();
  bool changed = InspectFieldRowsOf(*this, {"Damage"});
  ImGui::NewLine();
  ImGui::Text("Targets");
  ImGui::Separator();
  // The |= form matters: each call also draws its rows, and a short-circuiting || would skip them
  // once an earlier row had changed.
  changed |= InspectFieldRowsOf(*this, {"Targets", "Player faced?", "Player faceless?"});
  ImGui::NewLine();
  ImGui::Text("Movement Settings");
  ImGui::Separator();
  changed |= InspectFieldRowsOf(*this, {"Walk Speed"});
  if (changed) OnInspectorChanged();
}
