/*
 * Holds a diving enemy at its starting place after its fade, and revives it once the delay has
 * passed and the place is clear. StartWaiting opens the wait, Update counts it and ComeBack ends
 * it. OnInit records the place and joins a global list, which OnFree leaves; AtBodyRespawn goes
 * through that list and ends the waits at once, skipping both the delay and the clearance test.
 */
#include "gamefiles/characters/enemyreturn.h"

#include <algorithm>

#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/characterhooks.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "system/debugconsole.h"
#include "system/programstate.h"

std::vector<EnemyReturn*> EnemyReturnList;

namespace {

bool Overlap(vec2 aMin, vec2 aMax, vec2 bMin, vec2 bMax) {
  // Touching edges count as overlap: 0..10 meets 10..20. A point can be tested by passing it as
  // both min and max.
  return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

void SetChildrenActive(GameObject* object, bool active) {
  for (Transform* child : object->transform.children)
    if (child && child->owner) child->owner->SetActive(active, true);
}

}  // namespace

std::string EnemyReturn::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool EnemyReturn::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  if (returnDelay_ < 0.0f) {
    LogDebugConsole("EnemyReturn: a negative \"Return Delay (sec)\" is read as 0");
    returnDelay_ = 0.0f;
  }
  return true;
}

void EnemyReturn::Fields(FieldVisitor& v) { v.Field("Return Delay (sec)", returnDelay_); }

Component* EnemyReturn::Clone() { return new EnemyReturn(*this); }

void EnemyReturn::OnInit() {
  enemy_ = owner->GetComponent<DivingEnemy>();
  if (enemy_ == nullptr)
    LogDebugConsole("EnemyReturn on \"" + owner->name + "\" has no DivingEnemy: it brings nothing back");
  // Taken once, so later movement does not shift the place of return. Clone copies a running wait
  // along with the other fields, hence the reset below.
  post_ = transform->globalPosition;
  waiting_ = false;
  waitTimer_ = 0.0f;
  EnemyReturnList.push_back(this);
}

void EnemyReturn::OnFree() {
  auto found = std::find(EnemyReturnList.begin(), EnemyReturnList.end(), this);
  if (found != EnemyReturnList.end()) EnemyReturnList.erase(found);
}

void EnemyReturn::StartWaiting() {
  // A second call during a wait changes nothing, so it cannot restart the timer.
  if (enemy_ == nullptr || waiting_) return;
  waiting_ = true;
  waitTimer_ = 0.0f;
  SetChildrenActive(owner, false);
  transform->SetPosition(post_);
  if (enemy_->rigidBody_ != nullptr) enemy_->rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
}

void EnemyReturn::Update() {
  if (!waiting_) return;
  if (enemy_ != nullptr && enemy_->rigidBody_ != nullptr) {
    // Hidden and without a box it would drop through the floor.
    transform->SetPosition(post_);
    enemy_->rigidBody_->SetVelocity(vec2{0.0f, 0.0f});
  }
  waitTimer_ += fixedDeltaTime;
  // The timer runs on while the place is occupied. With a delay of 3 s and a player who steps away
  // after 5 s, the enemy appears on the first clear step.
  if (waitTimer_ >= returnDelay_ && PostIsClear()) ComeBack();
}

// Neither the body nor the mask stands where the enemy would appear.
bool EnemyReturn::PostIsClear() const {
  // Without a box there is nothing to test against, so the place counts as clear.
  if (enemy_ == nullptr || enemy_->ownCollider_ == nullptr) return true;
  AABBCollider* box = enemy_->ownCollider_;
  // The object may have been moved since the bounds were last computed; old ones would test the
  // wrong place.
  box->UpdateBounds();
  const vec2 postMin = box->worldMin, postMax = box->worldMax;
  if (Player* player = CheckpointPlayer()) {
    // A player whose collider is not an AABB does not hold the enemy back.
    if (auto* body = dynamic_cast<AABBCollider*>(player->collider_)) {
      body->UpdateBounds();
      if (Overlap(postMin, postMax, body->worldMin, body->worldMax)) return false;
    }
  }
  if (Mask* mask = CheckpointMask()) {
    const vec2 m = mask->transform->globalPosition;
    if (Overlap(postMin, postMax, m, m)) return false;
  }
  return true;
}

void EnemyReturn::ComeBack() {
  if (enemy_ == nullptr || !waiting_) return;
  // Cleared before Revive, so a nested call would stop at the check above.
  waiting_ = false;
  transform->SetPosition(post_);
  SetChildrenActive(owner, true);
  enemy_->Revive();
  VfxPlayerManager::PlayAt("DeathEffect", post_, 0);
}

void EnemyReturn::AtBodyRespawn() {
  for (BasicEnemy* enemy : BasicEnemyList) enemy->ReturnToPost();
  // A copy: coming back changes nothing in the list, but a hook may.
  const std::vector<EnemyReturn*> waiting = EnemyReturnList;
  // The list holds every EnemyReturn, waiting or not, so each one is tested.
  for (EnemyReturn* back : waiting)
    if (back->waiting_) back->ComeBack();
}

void EnemyReturn::DrawInspector() {
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
