#include "physics/rigidbody2d.h"

std::string RigidBody2D::Serialize() { return std::string(TypeName) + "\n"; }

bool RigidBody2D::Deserialize(std::istream& stream) { return true; }

Component* RigidBody2D::Clone() { return new RigidBody2D(*this); }
