/*
 * Switches a body between two colliders, one for when the mask sits on it and one for when it does
 * not. InitControllable finds both and starts with the body's own, Possess and Release swap them,
 * and collider_ follows the one in use.
 */
#include "gamefiles/characters/controllablecharacter.h"

#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"

void ControllableCharacter::Possess() {
  faced_ = true;
  // faced_ is already set by now, so a body lacking either collider still counts as faced and
  // simply keeps its current collider.
  if (ownCollider_ == nullptr || facedCollider_ == nullptr) return;
  ownCollider_->enabled = false;
  facedCollider_->enabled = true;
  // Bounds are recomputed before collider_ points here, so its users do not read stale ones.
  facedCollider_->Update();
  collider_ = facedCollider_;
}

void ControllableCharacter::Release() {
  faced_ = false;
  if (ownCollider_ == nullptr || facedCollider_ == nullptr) return;
  facedCollider_->enabled = false;
  ownCollider_->enabled = true;
  ownCollider_->Update();
  collider_ = ownCollider_;
}

void ControllableCharacter::InitControllable() {
  controlled_ = false;
  GameObject* maskObject = GameObject::Find("Mask");
  if (maskObject != nullptr) mask_ = maskObject->GetComponent<Mask>();
  if (owner == nullptr) return;
  ownCollider_ = owner->GetComponent<AABBCollider>();
  collider_ = ownCollider_;
  Transform* facedTransform = owner->transform.FindByName("FacedCollider");
  if (facedTransform == nullptr || facedTransform->owner == nullptr) return;
  facedCollider_ = facedTransform->owner->GetComponent<AABBCollider>();
  if (facedCollider_ == nullptr) return;
  facedCollider_->enabled = false;
  // A child without a Movable of its own borrows the body's, which ties the faced collider to the
  // body's motion.
  if (facedCollider_->owner->GetComponent<Movable>() == nullptr) {
    facedCollider_->movable = owner->GetComponent<RigidBody2D>();
  }
}

void ControllableCharacter::OnInit() { InitControllable(); }

void ControllableCharacter::Update() {
  if (controlled_) HandleControlInput();
}

void ControllableCharacter::UpdateIdleCollider() {
  if (ownCollider_ == nullptr || facedCollider_ == nullptr) return;
  // Only the collider not in use is updated here.
  if (collider_ == ownCollider_) {
    facedCollider_->Update();
  } else {
    ownCollider_->Update();
  }
}

void ControllableCharacter::LateUpdate() { UpdateIdleCollider(); }
