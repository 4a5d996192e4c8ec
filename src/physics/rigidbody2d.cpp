/*
 * Moves a body by its velocity and answers its collisions by rewriting that velocity. OnInit
 * enters the body's force record in ForceManager, whose step changes the velocity. A collision
 * response then sets two values: a velocity that carries the body to its corrected place in
 * exactly one step, and a pending velocity for afterwards. LateUpdate makes the move and swaps the
 * pending value in, so responses must come before it. They also lift the speed cap, because a
 * correction may need more than maxSpeed; LateUpdate restores it with the swap.
 */
#include "physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "objects/traversal.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/vecops.h"
#include "physics/physicsservices.h"
#include "system/programstate.h"

using namespace VecMath;  // Unit, Dot, Length

namespace {

constexpr float kClearance = 0.01f;  // bodies come to rest this far from what they hit
constexpr int kVineSceneIndex = kThornGateScene;

// Gives null for a missing collider, a collider without an owner, or an owner without a rigid
// body.
RigidBody2D* BodyOf(Collider* collider) {
  if (collider == nullptr || collider->owner == nullptr) return nullptr;
  return collider->owner->GetComponent<RigidBody2D>();
}

vec2 PositionOf(Component* component) { return component->transform->globalPosition; }

// Scene 11's vine passages move the mask to the far side. The shipped scene 11 (ThornGate) has
// none; the boss arena's vines of these names (scene 13) are doors the mask must not pass.
void WrapMaskThroughVine(const CircleCollider* circle, const AABBCollider* box, vec2 p) {
  if (currentSceneIndex != kVineSceneIndex || circle->owner->name != "Mask") return;
  if (box->owner->name != "Left Vine" && box->owner->name != "Right Vine") return;
  const float x = p.x < 1000.0f ? -366.0f : 1554.0f;
  circle->owner->transform.SetPosition(vec2{x, p.y});
}

// The face of self that lies exactly on a face of other while self moves into it (velocity
// relative to other), or none for a real overlap or a touch it moves away from.
CollisionEdge TouchedEdge(const AABBCollider& self, const AABBCollider& other, const CollisionInfo& info) {
  // Relative motion decides: a body falling at -2 above a platform falling at -5 has +3, so it is
  // not moving into the face below it.
  vec2 v = info.self->Velocity();
  if (info.other->movable != nullptr) v = v - info.other->movable->GetVelocity();
  // The faces are compared for exact equality, and vertical ones first, so a corner touch with
  // motion into both faces counts as vertical.
  if (self.worldMin.y == other.worldMax.y && v.y < 0.0f) return CollisionEdgeBottom;
  if (self.worldMax.y == other.worldMin.y && v.y > 0.0f) return CollisionEdgeTop;
  if (self.worldMin.x == other.worldMax.x && v.x < 0.0f) return CollisionEdgeLeft;
  if (self.worldMax.x == other.worldMin.x && v.x > 0.0f) return CollisionEdgeRight;
  return CollisionEdgeNone;
}

}  // namespace

// The force list keeps a raw pointer to the record inside this body; leaving it there would make
// the next force step read freed memory.
RigidBody2D::~RigidBody2D() { ForceManager::Unregister(&forceRecord); }

std::string RigidBody2D::Serialize() { return "class RigidBody2D\n" + WriteFieldsOf(*this); }

bool RigidBody2D::Deserialize(std::istream& in) {
  bool ok = ReadFieldsOf(in, *this);
  // These corrections also run after a failed read, so the body ends up with a positive mass
  // whenever the stored one was zero or negative.
  if (mass <= 0.0f) mass = MinimumMass;
  airResistance = std::clamp(airResistance, 0.0f, 1.0f);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  cappedVelocity = true;
  ignoreFriction = false;
  hasPendingVelocity = false;
  if (owner != nullptr) {
    Collider* collider = owner->GetComponent<Collider>();
    // A collider already tied to another movable keeps it; OnCollide answers only for colliders
    // whose movable is this body.
    if (collider != nullptr && collider->movable == nullptr) collider->movable = this;
  }
  return ok;
}

void RigidBody2D::Fields(FieldVisitor& v) {
  v.Field("Gravity", gravity);
  v.Field("Mass", mass);
  v.Field("Friction", friction);
  v.Field("Air Resistance", airResistance);
  v.Field("Elasticity", elasticity);
  v.Field("Max Speed", maxSpeed);
  v.Field("Movement Speed", movementSpeed);
}

// Copies field by field because the record's target must not be carried over: a copied target
// would make the clone's forces push the original. OnInit sets the target and registers the clone.
// Velocity and any pending velocity are not taken over.
Component* RigidBody2D::Clone() {
  RigidBody2D* copy = new RigidBody2D();
  for (int slot = 0; slot < ForceSlotCount; ++slot) copy->forceRecord.forces[slot] = forceRecord.forces[slot];
  copy->forceRecord.sum = forceRecord.sum;
  copy->mass = mass;
  copy->friction = friction;
  copy->airResistance = airResistance;
  copy->elasticity = elasticity;
  copy->gravity = gravity;
  copy->previousPosition = previousPosition;
  copy->maxSpeed = maxSpeed;
  copy->movementSpeed = movementSpeed;
  copy->cappedVelocity = cappedVelocity;
  copy->ignoreFriction = ignoreFriction;
  copy->enabled = enabled;
  return copy;
}

void RigidBody2D::OnInit() {
  forceRecord.target = this;
  ForceManager::Register(&forceRecord);
  TimedForce& slot = forceRecord.forces[GravitySlot];
  // Clearing first lets OnInit run again after gravity was switched off without leaving the old
  // pull active.
  slot.Clear();
  if (gravity) {
    slot.active = true;
    // Scaled by mass because the force step divides by it again, so heavy and light bodies fall
    // alike. The value is fixed here; a later change of mass does not alter it until OnInit runs
    // again.
    slot.force = vec2{0.0f, -GravityAcceleration * EffectiveMass()};
    slot.duration = EndlessForce;
  }
}

void RigidBody2D::Update() { owner->AddDebugInfo("Velocity", velocity); }

void RigidBody2D::LateUpdate() {
  const float dt = fixedDeltaTime;
  previousPosition = PositionOf(this);
  // The move uses the velocity from before the swap, which is the one a collision response chose
  // for reaching its target.
  const vec2 moveVelocity = velocity;
  if (hasPendingVelocity) {
    velocity = pendingVelocity;
    hasPendingVelocity = false;
    cappedVelocity = true;
  }
  vec2 newPosition = previousPosition + moveVelocity * dt;
  if (showColliders) {
    PhysicsServices::DrawLine(vec4{0.0f, 0.0f, 0.0f, 1.0f}, newPosition, newPosition + velocity * 0.2f);
  }
  transform->SetPosition(newPosition);
  // The force step added the carried velocity, so it comes off after the move: walking at 3 on
  // something carrying at 2 moves at 5 and returns to 3. A keep request skips this for its axis,
  // for this step only.
  if (!keepVelocityX) velocity.x -= carriedVelocity.x;
  if (!keepVelocityY) velocity.y -= carriedVelocity.y;
  keepVelocityX = false;
  keepVelocityY = false;
  carriedVelocity = vec2{0.0f, 0.0f};
}

// Each axis is limited separately, and only while the cap is on. The clamp needs maxSpeed to be
// zero or more on both axes.
void RigidBody2D::SetVelocity(vec2 value) {
  if (cappedVelocity) {
    value.x = std::clamp(value.x, -maxSpeed.x, maxSpeed.x);
    value.y = std::clamp(value.y, -maxSpeed.y, maxSpeed.y);
  }
  velocity = value;
}

// Either body's filter can refuse the pair, and each is called with its own collider first.
// Something without a rigid body, or without a filter, does not object.
bool RigidBody2D::PairCollides(const CollisionInfo& info) const {
  if (collidesWith != nullptr && !collidesWith(*info.self, *info.other)) return false;
  const RigidBody2D* other = dynamic_cast<const RigidBody2D*>(info.other->movable);
  return other == nullptr || other->collidesWith == nullptr || other->collidesWith(*info.other, *info.self);
}

void RigidBody2D::OnCollide(CollisionInfo& info) {
  if (owner == nullptr || !owner->isActive || info.trigger || heldByOwner) return;
  if (info.self == nullptr || info.other == nullptr) return;
  // Ancestors receive their descendants' records: only the body the record is about responds.
  RigidBody2D* body = dynamic_cast<RigidBody2D*>(info.self->movable);
  if (body != this) return;
  if (!PairCollides(info)) return;
  const int32_t selfType = info.self->colliderType;
  const int32_t otherType = info.other->colliderType;
  // The pair is ordered, self first: a box meeting a circle matches no branch and gets no response
  // here, while the circle meeting the box does.
  if (selfType == ColliderTypeAABB && otherType == ColliderTypeAABB) {
    RespondAABBAABB(body, info);
  } else if (selfType == ColliderTypeCircle && otherType == ColliderTypeAABB) {
    RespondCircleAABB(body, info);
  } else if (selfType == ColliderTypeCircle && otherType == ColliderTypeCircle) {
    RespondCircleCircle(body, info);
  } else if (selfType == ColliderTypeCircle && otherType == ColliderTypeRect) {
    RespondCircleRect(body, info);
  }
}

// Handles three cases: a touch is rebuilt as an edge contact, a real overlap is answered only for
// a vertical mover, and a swept hit is answered by the edge of self that was struck. Impact time
// is in seconds here, unlike in the circle response.
void RigidBody2D::RespondAABBAABB(RigidBody2D* body, CollisionInfo& info) {
  const AABBCollider* self = static_cast<const AABBCollider*>(info.self);
  const AABBCollider* other = static_cast<const AABBCollider*>(info.other);
  const float dt = fixedDeltaTime;
  const vec2 p = PositionOf(body);
  const vec2 v = body->velocity;
  const float e = body->elasticity;
  Movable* otherMovable = info.other->movable;

  if (info.overlap) {
    // Boxes that only touch count as overlapping, and an overlap alone stops nothing: a body
    // placed exactly on the ground would sink into it for good. Moving into the touched face is
    // answered as the edge contact the swept test gives a body a little way off.
    const CollisionEdge touched = TouchedEdge(*self, *other, info);
    if (touched != CollisionEdgeNone) {
      EdgeCollisionInfo contact;
      contact.self = info.self;
      contact.other = info.other;
      // With overlap false the nested call takes the edge path below, so it cannot recurse again.
      contact.overlap = false;
      contact.trigger = info.trigger;
      contact.selfEdge = touched;
      RespondAABBAABB(body, contact);
      return;
    }
    // Pushed aside by something moving straight up or down through it.
    if (otherMovable == nullptr) return;
    const vec2 otherVelocity = otherMovable->GetVelocity();
    // Only a mover with no sideways speed and some vertical speed pushes the body aside.
    if (otherVelocity.x != 0.0f || otherVelocity.y == 0.0f) return;
    const float halfWidth = std::fabs(self->worldMax.x - p.x);
    const float left = other->worldMin.x - halfWidth - kClearance;
    const float right = other->worldMax.x + halfWidth + kClearance;
    // A box from x 4 to 6 and a body at 4.5 with half width 1 give 2.99 and 7.01; the left is
    // nearer. A tie goes left.
    const float nearer = std::fabs(left - p.x) <= std::fabs(right - p.x) ? left : right;
    body->cappedVelocity = false;
    body->SetVelocity(vec2{(nearer - p.x) / dt, v.y});
    // The sidestep takes one step, after which the body continues with the velocity it had.
    body->SetPendingVelocity(v);
    return;
  }

  // Only the derived record names the edges; a plain one gives no side to respond to.
  const EdgeCollisionInfo* edges = dynamic_cast<const EdgeCollisionInfo*>(&info);
  if (edges == nullptr) return;
  const float t = info.timeOfImpact;
  const bool otherIsBody = BodyOf(info.other) != nullptr;
  // The other's own vertical travel this step is added to the target, so the body lands where the
  // surface will be, not where it was.
  const float otherStepY = otherMovable != nullptr ? otherMovable->GetVelocity().y * dt : 0.0f;

  switch (edges->selfEdge) {
    case CollisionEdgeBottom: {
      if (!body->ignoreFriction) {
        TimedForce& frictionSlot = body->forceRecord.forces[FrictionSlot];
        frictionSlot.active = true;
        // Mass cancels in the force step, leaving a slowdown of gravity times friction. This is a
        // magnitude only; the force step turns it against the motion.
        frictionSlot.force = vec2{body->EffectiveMass() * GravityAcceleration * body->friction, 0.0f};
        frictionSlot.duration = dt;
      }
      body->cappedVelocity = false;
      // The absolute value makes the bounce point upward: falling at -6 with elasticity 0.5 gives
      // 3, with elasticity 0 it gives 0.
      body->SetPendingVelocity(vec2{v.x, std::fabs(v.y * e)});
      if (otherIsBody) {
        // Against another body the move stops at the impact: -6 for 0.01 s is -0.06, plus the
        // clearance -0.05, which over a 0.02 s step is a velocity of -2.5.
        body->SetVelocity(vec2{v.x, (v.y * t + kClearance) / dt});
      } else {
        // With the surface at 10, not moving, and the body's bottom 1 below its position, the
        // target is 11.01; from 11.05 in a 0.02 s step that takes a velocity of -2.
        float targetY = other->worldMax.y + std::fabs(p.y - self->worldMin.y) + kClearance + otherStepY;
        body->SetVelocity(vec2{v.x, (targetY - p.y) / dt});
        // Keeps LateUpdate from taking the carried vertical speed off the bounce.
        body->KeepVelocityY();
      }
      break;
    }
    case CollisionEdgeTop: {
      body->cappedVelocity = false;
      // Mirror of the bottom case: the rebound points downward, and no friction is set.
      body->SetPendingVelocity(vec2{v.x, -std::fabs(v.y * e)});
      if (otherIsBody) {
        body->SetVelocity(vec2{v.x, (v.y * t - kClearance) / dt});
      } else {
        float targetY = other->worldMin.y - std::fabs(self->worldMax.y - p.y) - kClearance + otherStepY;
        body->SetVelocity(vec2{v.x, (targetY - p.y) / dt});
        body->KeepVelocityY();
      }
      break;
    }
    case CollisionEdgeLeft: {
      body->cappedVelocity = false;
      if (otherIsBody) {
        // No bounce between bodies: leftward speed is dropped, while speed already leading away to
        // the right is kept.
        body->SetPendingVelocity(vec2{std::max(v.x, 0.0f), v.y});
        body->SetVelocity(vec2{(v.x * t + kClearance) / dt, v.y});
      } else {
        body->SetPendingVelocity(vec2{std::fabs(v.x * e), v.y});
        float targetX = other->worldMax.x + std::fabs(p.x - self->worldMax.x) + kClearance;
        body->SetVelocity(vec2{(targetX - p.x) / dt, v.y});
        body->KeepVelocityX();
      }
      break;
    }
    case CollisionEdgeRight: {
      body->cappedVelocity = false;
      if (otherIsBody) {
        body->SetPendingVelocity(vec2{std::min(v.x, 0.0f), v.y});
        body->SetVelocity(vec2{(v.x * t - kClearance) / dt, v.y});
      } else {
        // The rebound from something that is not a body is turned left, away from the struck face.
        body->SetPendingVelocity(vec2{-std::fabs(v.x * e), v.y});
        float targetX = other->worldMin.x - std::fabs(self->worldMax.x - p.x) - kClearance;
        body->SetVelocity(vec2{(targetX - p.x) / dt, v.y});
        body->KeepVelocityX();
      }
      break;
    }
    default:
      break;
  }
}

// Chooses where the centre should be after this step, from the box edge that was hit, then turns
// the distance into a velocity. Only the axis across that edge is corrected; the other follows the
// normal step.
void RigidBody2D::RespondCircleAABB(RigidBody2D* body, CollisionInfo& info) {
  const CircleCollider* circle = static_cast<const CircleCollider*>(info.self);
  const AABBCollider* box = static_cast<const AABBCollider*>(info.other);
  const float dt = fixedDeltaTime;
  const vec2 p = PositionOf(body);
  const vec2 v = body->velocity;
  const float r = circle->radius;
  RigidBody2D* otherBody = BodyOf(info.other);

  if (info.overlap) {
    if (otherBody != nullptr) return;
    WrapMaskThroughVine(circle, box, p);
    return;
  }

  const EdgeCollisionInfo* edges = dynamic_cast<const EdgeCollisionInfo*>(&info);
  if (edges == nullptr) return;
  // Without a recognised edge the target stays at the present position, so the corrected velocity
  // is zero.
  vec2 target = p;
  const float stepX = p.x + v.x * dt;
  const float stepY = p.y + v.y * dt;
  if (otherBody == nullptr) {
    vec2 boxStep{0.0f, 0.0f};
    if (info.other->movable != nullptr) boxStep = info.other->movable->GetVelocity() * dt;
    switch (edges->otherEdge) {
      // A resting box with its left side at 10 and a radius of 0.5 put the centre at 9.49.
      case CollisionEdgeLeft: target = vec2{box->worldMin.x + boxStep.x - r - kClearance, stepY}; break;
      case CollisionEdgeRight: target = vec2{box->worldMax.x + boxStep.x + r + kClearance, stepY}; break;
      case CollisionEdgeBottom: target = vec2{stepX, box->worldMin.y + boxStep.y - r - kClearance}; break;
      case CollisionEdgeTop: target = vec2{stepX, box->worldMax.y + boxStep.y + r + kClearance}; break;
      default: break;
    }
  } else {
    const vec2 vo = otherBody->velocity;
    switch (edges->otherEdge) {
      case CollisionEdgeLeft: target = vec2{box->worldMin.x + vo.x * dt - r - kClearance, stepY}; break;
      case CollisionEdgeRight: target = vec2{box->worldMax.x + vo.x * dt + r + kClearance, stepY}; break;
      case CollisionEdgeBottom: target = vec2{stepX, box->worldMin.y - r + info.normal.y}; break;
      case CollisionEdgeTop: target = vec2{stepX, box->worldMax.y + vo.y * dt + r + info.normal.y}; break;
      default: break;
    }
  }
  // LateUpdate multiplies by the step again, so dividing here makes the move end on the target.
  const vec2 corrected = (target - p) * (1.0f / dt);
  body->cappedVelocity = false;
  body->SetVelocity(corrected);
  body->SetPendingVelocity(corrected);
}

// Works out an elastic collision in displacements per step instead of speeds. Impact time is a
// fraction of the step here. Only this body is changed, and a circle without a rigid body gets no
// response.
void RigidBody2D::RespondCircleCircle(RigidBody2D* body, CollisionInfo& info) {
  RigidBody2D* otherBody = BodyOf(info.other);
  if (otherBody == nullptr) return;
  const float dt = fixedDeltaTime;
  const float t = info.timeOfImpact;
  const float ma = body->EffectiveMass();
  const float mb = otherBody->EffectiveMass();
  const vec2 ua = body->velocity;
  const vec2 ub = otherBody->velocity;
  const vec2 pa = PositionOf(body);
  const vec2 pb = PositionOf(otherBody);
  // Both centres are advanced to the moment of impact, since the line between them there gives the
  // collision normal.
  const vec2 qa = pa + ua * (dt * t);
  const vec2 qb = pb + ub * (dt * t);
  const vec2 n = Unit(qa - qb);
  // Equal masses, self moving right at 4 into a resting circle, step 0.02: the normal is (-1, 0),
  // w is -0.08 and the new displacement is 0, so self stops dead.
  const float w = 2.0f * mb / (ma + mb) * Dot(n, ua * dt - ub * dt);
  const vec2 da = ua * dt - n * w;
  body->cappedVelocity = false;
  body->SetPendingVelocity(da * (1.0f / dt));
  // The step is split in two: the old motion up to the impact, then the new displacement for the
  // remaining fraction.
  body->SetVelocity((qa + da * (1.0f - t) - pa) * (1.0f / dt));
}

void RigidBody2D::RespondCircleRect(RigidBody2D* body, CollisionInfo& info) {
  // Reflection needs the swept record's contact and normal; a containment overlap has neither.
  if (info.overlap || BodyOf(info.other) != nullptr) return;
  const float dt = fixedDeltaTime;
  const vec2 p = PositionOf(body);
  const vec2 v = body->velocity;
  const vec2 c = info.contact;
  const vec2 n = info.normal;
  const vec2 end = p + v * dt;
  // Mirrors the end point in the line through the contact: contact (0, 0), normal (0, 1) and end
  // (1, -1) give (1, 1). The normal must have unit length, but its sign does not matter because it
  // enters twice.
  const vec2 reflected = end - n * (2.0f * Dot(end - c, n));
  body->cappedVelocity = false;
  body->SetVelocity((reflected - p) * (1.0f / dt));
  // The later velocity points from the contact to the mirrored end, with the old speed scaled by
  // elasticity.
  body->SetPendingVelocity(Unit(reflected - c) * (Length(v) * body->elasticity));
}

void RigidBody2D::DrawInspector() {
  bool changed = InspectFieldsOf(*this);
  // The |= draws this row even when a field above has already changed.
  changed |= InspectBool("Capped Velocity", cappedVelocity);  // not stored: every read sets it
  if (changed) OnInspectorChanged();
}
