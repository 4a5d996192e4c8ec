#include "gamefiles/boss/bossrock.h"

#include "components/animator.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/rigidbody2d.h"
#include "components/soundplayer.h"

namespace {

constexpr float kFallStep = 5.0f;        // vertical speed lost per step
constexpr float kTerminalFall = -300.0f;
constexpr int kBreakSound = 0;
constexpr int kBreakAnimation = 1;

}  // namespace

std::string BossRock::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BossRock::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  Register();
  return ok;
}

// A rock stores no range; the inspector is the bullet's.
void BossRock::Fields(FieldVisitor& v) {
  v.Field("Speed", speed_);
  v.Field("Damage", damage_);
  v.Field("Attach To Source", attachToSource_);
  v.Field("Collide With Tiles", collideWithTiles_);
}

Component* BossRock::Clone() {
  BossRock* copy = new BossRock(*this);
  copy->Register();
  return copy;
}

void BossRock::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  broken_ = false;
}

void BossRock::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  PrepareLaunch(shooter, shooter->globalPosition, target, damageMultiplier, true);
  if (owner->collider != nullptr) owner->collider->Update();
  owner->SetActive(true, true);
  broken_ = false;
  if (animator_ != nullptr && animator_->pendingState != 0) {
    animator_->pendingState = 0;
    animator_->delayTimer = 0.0f;
  }
}

void BossRock::Update() {
  if (broken_) {
    if (!wasBroken_ && soundPlayer_ != nullptr) soundPlayer_->Play(kBreakSound);
    if (animator_ == nullptr || !animator_->playing) owner->SetActive(false, true);
  } else if (body_ != nullptr && body_->velocity.y > kTerminalFall) {
    body_->SetVelocityXY(body_->velocity.x, body_->velocity.y - kFallStep);
  }
  wasBroken_ = broken_;
}

void BossRock::OnCollide(CollisionInfo& info) { Break(); }

void BossRock::Break() {
  if (body_ == nullptr) body_ = owner->GetComponent<RigidBody2D>();
  if (body_ != nullptr) body_->SetVelocity(vec2{0.0f, 0.0f});
  if (animator_ != nullptr) animator_->SwitchState(kBreakAnimation);
  broken_ = true;
}
