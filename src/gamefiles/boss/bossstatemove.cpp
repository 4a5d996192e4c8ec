/*
 * Walks the boss toward its target or stands it still, choosing a direction afresh on each tick.
 * Update measures the offset, lets walls and the arena edge veto the walk, and then either moves
 * or idles and turns. walking_ remembers which animation is set, so it changes only when the boss
 * starts or stops.
 */
#include "gamefiles/boss/bossstatemove.h"

#include <cmath>

#include "gamefiles/boss/boss.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {
// Separate bits of tileContacts_, so both can be set at once: a value of 12 blocks both
// directions.
constexpr int32_t kWallRight = 4;
constexpr int32_t kWallLeft = 8;
constexpr float kPostSlack = 24.0f;
}

void BossStateMove::Initialize() {
  character_ = parentObj_->GetComponent<Character>();
  body_ = parentObj_->GetComponent<RigidBody2D>();
  boss_ = parentObj_->GetComponent<Boss>();
}

void BossStateMove::Enter() {
  if (body_ != nullptr) body_->maxSpeed.x = boss_->moveMaxSpeed_;
  direction_ = 0;
  walking_ = false;
  boss_->SetBodyAnimation(0);
  boss_->SetArmAnimation(0);
}

void BossStateMove::Exit() {
  if (body_ != nullptr) body_->ignoreFriction = false;
}

void BossStateMove::Update() {
  // Back at its post the boss stands; toward the body it stops at its follow distance.
  const bool toPost = !boss_->BodyInArena();
  const float d = boss_->OffsetToWalkTarget();
  const float stopAt = toPost ? kPostSlack : boss_->followDistance_;
  const bool edge = boss_->AtArenaEdge();
  // A negative offset means the target is to the right. With a stop distance of 60, an offset of
  // -50 stands, -80 walks right and 80 walks left.
  if (stopAt > std::fabs(d)) {
    direction_ = 0;
  } else if (d < 0.0f) {
    direction_ = (boss_->tileContacts_ & kWallRight) != 0 ? 0 : 2;
  } else if (d > 0.0f) {
    // The arena edge blocks only the walk to the left; the way back to the right stays open.
    direction_ = (boss_->tileContacts_ & kWallLeft) != 0 || edge ? 0 : 1;
  }
  if (direction_ == 1 || direction_ == 2) {
    if (direction_ == 1)
      boss_->MoveLeft();
    else
      boss_->MoveRight();
    if (!walking_) {
      boss_->SetBodyAnimation(1);
      boss_->SetArmAnimation(1);
      walking_ = true;
    }
    return;
  }
  if (body_ != nullptr) body_->ignoreFriction = false;
  if (boss_->state_ != PlatformerJump && boss_->state_ != PlatformerFall)
    boss_->state_ = PlatformerIdle;
  if (walking_) {
    boss_->SetBodyAnimation(0);
    boss_->SetArmAnimation(0);
    walking_ = false;
  }
  // Standing, it turns to face the body.
  const float toBody = boss_->toPlayer_.x;
  if (boss_->facing_ > 0.0f && toBody > 0.0f && !edge)
    boss_->MoveLeft();
  else if (boss_->facing_ < 0.0f && toBody < 0.0f)
    boss_->MoveRight();
}
