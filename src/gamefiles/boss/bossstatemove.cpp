#include "gamefiles/boss/bossstatemove.h"

#include <cmath>

#include "gamefiles/boss/boss.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {
constexpr int32_t kWallRight = 4;
constexpr int32_t kWallLeft = 8;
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
  const float d = boss_->toPlayer_.x;
  if (boss_->followDistance_ > std::fabs(d)) {
    direction_ = 0;
  } else if (d < 0.0f) {
    direction_ = (boss_->tileContacts_ & kWallRight) != 0 ? 0 : 2;
  } else if (d > 0.0f) {
    direction_ = (boss_->tileContacts_ & kWallLeft) != 0 ? 0 : 1;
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
  if (boss_->facing_ > 0.0f && d > 0.0f)
    boss_->MoveLeft();
  else if (boss_->facing_ < 0.0f && d < 0.0f)
    boss_->MoveRight();
}
