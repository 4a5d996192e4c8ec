/*
 * Holds the velocity that waits for the next move; cancelling x with (3, 4) waiting leaves (0, 4),
 * with none it stores the whole argument.
 */
#include "physics/movable.h"

void Movable::SetPendingVelocity(vec2 value) {
  pendingVelocity = value;
  hasPendingVelocity = true;
}

void Movable::CancelPendingVelocityX(vec2 value) {
  if (hasPendingVelocity) {
    pendingVelocity.x = 0.0f;
  } else {
    pendingVelocity = value;
  }
  hasPendingVelocity = true;
}

void Movable::CancelPendingVelocityY(vec2 value) {
  if (hasPendingVelocity) {
    pendingVelocity.y = 0.0f;
  } else {
    pendingVelocity = value;
  }
  hasPendingVelocity = true;
}
