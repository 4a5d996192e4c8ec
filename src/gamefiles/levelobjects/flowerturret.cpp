/*
 * Runs a turret that either sweeps its barrel or aims, charges and fires at something in its area.
 * OnCollide records contacts, and the next Update acts on them, after first copying them to the
 * previous_ members and before clearing them. A target therefore counts as in range only when two
 * passes in a row report it. Before any of that, Update ends other shots that have reached the
 * barrel or the stand.
 */
#include "gamefiles/levelobjects/flowerturret.h"

#include <algorithm>
#include <cmath>

#include "components/animator.h"
#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/objectregistry.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/vecops.h"
#include "system/programstate.h"

namespace {
constexpr float kSweepStep = 0.3f;    // degrees per step
constexpr float kSweepPause = 3.0f;   // seconds at each end
constexpr float kAimFraction = 0.1f;  // of the angular gap closed per step
constexpr float kTwoPi = 2.0f * kPi;
}  // namespace

std::string FlowerTurret::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + ObstacleBlock(); }

bool FlowerTurret::Deserialize(std::istream& stream) {
  // Reads in the order Serialize writes: the turret's own fields, then the Obstacle block.
  ReadFieldsOf(stream, *this);
  ReadObstacleBlock(stream);
  return true;
}

void FlowerTurret::Fields(FieldVisitor& v) {
  v.Field("Time between shots", timeBetweenShots_);
  v.Field("Charge time", chargeTime_);
}

Component* FlowerTurret::Clone() { return new FlowerTurret(*this); }

void FlowerTurret::OnInit() {
  pivot_ = transform->FindByName("EmptyChild");
  barrel_ = pivot_ ? pivot_->FindByName("TurretBarrel") : nullptr;
  barrelAnimator_ = barrel_ ? barrel_->owner->GetComponent<Animator>() : nullptr;
  Transform* stand = transform->FindByName("TurretStand");
  stand_ = stand;
  // A missing child is logged but does not stop the setup, so later code has to test these
  // pointers before use.
  if (pivot_ == nullptr || barrel_ == nullptr || barrelAnimator_ == nullptr || stand == nullptr)
    LogDebugConsole("FlowerTurret \"" + owner->name +
                    "\" needs the children EmptyChild, TurretBarrel (with an Animator) and TurretStand");
  if (barrelAnimator_) barrelAnimator_->QueueState(2);
  // A stand at rotation 0, or no stand, gives -1: the sweep runs between -179 and -1 degrees and
  // starts downward. Another rotation gives 1 to 179 degrees, starting upward.
  sweepSign_ = (stand == nullptr || stand->globalRotation == 0.0f) ? -1 : 1;
  sweepingDown_ = sweepSign_ == -1;
  // The wait starts out complete, so the first target only has to outlast the charge time.
  shotTimer_ = timeBetweenShots_;
}

// State 1 serves for both opening and closing, with the direction set by its reverse flag. The
// size test keeps the index valid for an animator with fewer than two states.
void FlowerTurret::PlayBarrelOpening(bool reverse) {
  if (barrelAnimator_ == nullptr) return;
  if (barrelAnimator_->states.size() > 1) barrelAnimator_->states[1].reverse = reverse;
  barrelAnimator_->QueueState(1);
}

// Whether the turret's own area names the other's tag. Contacts come per tag pair, so another
// hazard of the level that lists the mask (a spike) would hand the turret a free mask to shoot,
// and its seeds drained the shared health far from the body.
bool FlowerTurret::AimsAt(const CollisionInfo& info) const {
  const Collider* area = info.self;
  // With no tags to compare against, the contact is let through.
  if (area == nullptr || area->tags.empty() || info.other == nullptr) return true;
  const Tag& tag = info.other->owner->tag;
  return std::find(area->tags.begin(), area->tags.end(), tag) != area->tags.end();
}

void FlowerTurret::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other ? info.other->owner : nullptr;
  if (other == nullptr || !AimsAt(info)) return;
  // With several contacts in one pass the last one becomes the target. inRange_ is set only for
  // the object that was also the last one in the pass before.
  currentTarget_ = other;
  const bool seenBefore =
      std::find(previousContacts_.begin(), previousContacts_.end(), other) != previousContacts_.end();
  if (seenBefore && other == previousTarget_) inRange_ = true;
  PlayBarrelOpening(false);
  currentContacts_.push_back(other);
}

// Needs pivot_, barrel_ and currentTarget_, which Update has tested. The charge begins only after
// the wait is over, so the two times add up: a wait of 2 seconds and a charge of 0.5 give a shot
// about every 2.5 seconds while the target stays.
void FlowerTurret::ChargeAndFire() {
  const float dt = fixedDeltaTime;
  if (shotTimer_ < timeBetweenShots_) return;
  chargeTimer_ += dt;
  if (chargeTimer_ >= chargeTime_) {
    if (barrelAnimator_) barrelAnimator_->SwitchState(0);
    const vec2 target = currentTarget_->transform.globalPosition;
    BulletManager::Fire(barrel_, target);
    // The twinkle sits half the barrel's x scale from the pivot, toward the target: 1 unit out for
    // a scale of 2.
    const vec2 d = VecMath::Unit(target - pivot_->globalPosition);
    VfxPlayerManager::PlayAt("TurretTwinkleEffect", pivot_->globalPosition + d * (barrel_->globalScale.x * 0.5f), 0);
    shotTimer_ = 0.0f;
    chargeTimer_ = 0.0f;
  } else if (barrelAnimator_) {
    if (!barrelAnimator_->playing && barrelAnimator_->states.size() > 1) barrelAnimator_->states[1].reverse = false;
    barrelAnimator_->QueueState(1);
  }
}

void FlowerTurret::AimAtTarget() {
  const vec2 targetPosition = currentTarget_->transform.globalPosition;
  const vec2 u = VecMath::Unit(targetPosition - transform->globalPosition);
  // Rounding can push a unit vector's x just past 1, where acos would return NaN, hence the clamp.
  // acos covers only 0 to 180 degrees, so a target that is not at a greater y takes the mirrored
  // angle.
  float a = std::acos(std::clamp(u.x, -1.0f, 1.0f));
  if (!(targetPosition.y > transform->globalPosition.y)) a = kTwoPi - a;
  const float t = a / kTwoPi * 360.0f;
  const float rotation = pivot_->globalRotation;
  // Gives the signed gap to t + 180, plus 180; the pivot's rotation thus settles opposite the
  // target's direction. Adding 540 keeps the second fmod's input positive. With t at 90 and
  // rotation at -100, h is 190, the gap is 10, and this step turns by 1 degree to -99, on the way
  // to -90.
  const float h = std::fmod(std::fmod(t + 180.0f - rotation, 360.0f) + 540.0f, 360.0f);
  pivot_->SetRotation(rotation + (h - 180.0f) * kAimFraction);
}

void FlowerTurret::Sweep() {
  // Starts at 0, so the first sweep step moves at once; after a turn the barrel holds until the 3
  // seconds have run down.
  sweepPauseTimer_ -= fixedDeltaTime;
  if (sweepPauseTimer_ >= 0.0f) return;
  const float lower = sweepSign_ == 1 ? 1.0f : -179.0f;
  const float upper = sweepSign_ == 1 ? 179.0f : -1.0f;
  const float rotation = pivot_->globalRotation;
  if (sweepingDown_) {
    // The limit is tested before the step, so the barrel still takes one step outward when it
    // turns. With a lower limit of 1, it goes from 1.2 to 0.9, then to 0.6, and pauses there.
    if (rotation < lower) {
      sweepingDown_ = false;
      sweepPauseTimer_ = kSweepPause;
    }
    pivot_->SetRotation(rotation - kSweepStep);
  } else {
    if (rotation > upper) {
      sweepingDown_ = true;
      sweepPauseTimer_ = kSweepPause;
    }
    pivot_->SetRotation(rotation + kSweepStep);
  }
}

namespace {

// Within the drawn box of a piece (its position and scale), a little shrunk: the flower and the
// stand fill most of their cells.
bool InsidePicture(const Transform* piece, vec2 point) {
  if (piece == nullptr) return false;
  // The box reaches 0.4 of the scale to each side, 0.8 units for a scale of 2. A mirrored piece
  // has a negative scale, which without fabs would contain no point.
  const vec2 half{std::fabs(piece->globalScale.x) * 0.4f, std::fabs(piece->globalScale.y) * 0.4f};
  return std::fabs(point.x - piece->globalPosition.x) <= half.x && std::fabs(point.y - piece->globalPosition.y) <= half.y;
}

}  // namespace

void FlowerTurret::StopShotsAtTheFlower() {
  auto found = objectsByTag.find(Tag("Bullet"));
  if (found == objectsByTag.end()) return;
  for (GameObject* object : found->second) {
    if (object == nullptr || !object->isActive) continue;
    Bullet* shot = object->GetComponent<Bullet>();
    // The turret's own bullet type is let through; otherwise its shots could end at the barrel
    // they leave from.
    if (shot == nullptr || dynamic_cast<FlowerTurretBullet*>(shot) != nullptr) continue;
    const vec2 at = object->transform.globalPosition;
    if (!InsidePicture(barrel_, at) && !InsidePicture(stand_, at)) continue;
    shot->EndFlight();
    VfxPlayerManager::PlayAt("UtilityBulletEffect", at, 0);
  }
}

void FlowerTurret::Update() {
  // Runs ahead of the hold below, so shots are stopped even while the turret stands still.
  StopShotsAtTheFlower();
  // The camera shows a triggered area: the turret holds still.
  if (activeTriggeredArea != nullptr) return;
  previousContacts_ = currentContacts_;
  previousTarget_ = currentTarget_;
  if (pivot_ != nullptr && barrel_ != nullptr) {
    // The wait also runs down without a target, so a late arrival may be charged at immediately.
    if (shotTimer_ < timeBetweenShots_) shotTimer_ += fixedDeltaTime;
    if (inRange_ && currentTarget_ != nullptr) {
      ChargeAndFire();
      AimAtTarget();
    } else {
      // Losing the target discards a partial charge; the next one starts from zero.
      chargeTimer_ = 0.0f;
      PlayBarrelOpening(true);
      Sweep();
    }
  }
  // Both must be earned again by the contacts that follow, or a target that left would stay in
  // range.
  inRange_ = false;
  currentContacts_.clear();
}

void FlowerTurret::DrawInspector() {
  bool changed = InspectFieldList([this](FieldVisitor& v) { Obstacle::Fields(v); });
  // Uses |= and not ||, so the turret's own fields are still drawn when an Obstacle field has
  // changed.
  changed |= InspectFieldsOf(*this);
  if (changed) OnInspectorChanged();
}
