#pragma once
#include "physics/movable.h"

class RigidBody2D;

// A moving platform a character rides: the character landing on it sets the rider, and the
// platform carries that body until it lets go.
class Rideable : public Movable {
 public:
  // Set by a character landing on the platform; dropped 0.02 s after its last contact.
  RigidBody2D* rider_ = nullptr;
  float riderTimer_ = 0.0f;

  // What a landing character calls: it rides from now on.
  void SetRider(RigidBody2D* body) {
    rider_ = body;
    riderTimer_ = 0.0f;
  }
};
