/*
 * Turns the active forces of the listed records into body velocities, once per Update and in list
 * order. The list holds plain pointers, so a record must be unregistered before it is destroyed.
 * Within a step the pushes and gravity act first, then friction, then the carried velocity.
 */
#include "physics/forcemanager.h"

#include <algorithm>

#include "physics/rigidbody2d.h"
#include "system/programstate.h"  // fixedDeltaTime

namespace ForceManager {

std::vector<ForceRecord*> records;

void Register(ForceRecord* record) {
  if (std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
}

void Unregister(ForceRecord* record) {
  records.erase(std::remove(records.begin(), records.end(), record), records.end());
}

namespace {

void StepRecord(ForceRecord& record) {
  RigidBody2D* body = record.target;
  if (body == nullptr) return;
  const float dt = fixedDeltaTime;
  const float mass = body->EffectiveMass();

  record.sum = vec2{0.0f, 0.0f};
  for (int slot = 0; slot < FrictionSlot; ++slot) {
    if (record.forces[slot].active) record.sum = record.sum + record.forces[slot].force;
  }
  // Ageing comes after the sum, so an expiring push still acts in this step; friction is read
  // later, so an expired one does not.
  for (TimedForce& force : record.forces) {
    if (force.duration == EndlessForce) continue;
    force.elapsed += dt;
    if (force.elapsed > force.duration) force.Clear();
  }

  vec2 velocity = body->GetVelocity();
  body->SetVelocity(velocity + record.sum * (dt / mass));

  // Friction slows the body down to a stop and never pushes it back.
  const TimedForce& friction = record.forces[FrictionSlot];
  velocity = body->GetVelocity();
  if (friction.active && velocity.x != 0.0f) {
    const float sign = velocity.x < 0.0f ? 1.0f : -1.0f;
    vec2 slowed{velocity.x + sign * friction.force.x / mass * dt,
                velocity.y + sign * friction.force.y / mass * dt};
    // Overshoot becomes a stop: 0.1 slowed by 0.3 gives -0.2, whose sign has changed, so x is set
    // to 0.
    if ((slowed.x < 0.0f) != (velocity.x < 0.0f) && slowed.x != 0.0f) slowed.x = 0.0f;
    body->SetVelocity(slowed);
  }

  // Added directly, not through SetVelocity, so the speed limit there cannot clip it.
  body->velocity = body->velocity + body->carriedVelocity;
  body->pendingVelocity = body->velocity;
}

}  // namespace

void Update() {
  for (size_t i = 0; i < records.size(); ++i) StepRecord(*records[i]);
}

void Clear() {
  records.clear();
  records.shrink_to_fit();
}

}  // namespace ForceManager
