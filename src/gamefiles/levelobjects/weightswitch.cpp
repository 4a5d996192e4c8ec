/*
 * Turns contact with a heavy enough body into one trigger on the press and one on the release.
 * OnCollide raises stepFlag_ for a valid contact, and Update compares it with the previous step's
 * flag, acts on a difference and clears it. The contact must therefore be reported again between
 * Updates for the switch to stay pressed.
 */
#include "gamefiles/levelobjects/weightswitch.h"

#include "components/animator.h"
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"
#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "components/soundplayer.h"

// The own fields come before the Switch block, and Deserialize has to read them in the same order.
std::string WeightSwitch::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Switch::Serialize(); }

bool WeightSwitch::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  ReadSwitchBlock(stream);
  return true;
}

void WeightSwitch::Fields(FieldVisitor& v) { v.Field("Weight To Trigger", weightToTrigger_); }

Component* WeightSwitch::Clone() { return new WeightSwitch(*this); }

void WeightSwitch::OnInit() {
  Switch::OnInit();
  if (animator_ == nullptr) return;
  animator_->QueueState(activated_ ? 1 : 0);
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
}

void WeightSwitch::OnCollide(CollisionInfo& info) {
  if (!IsOwnContact(info) || info.other == nullptr || info.other->owner == nullptr) return;
  GameObject* other = info.other->owner;
  RigidBody2D* body = other->GetComponent<RigidBody2D>();
  // A collider on a child object may have its body on the parent, so one level up is searched as
  // well.
  if (body == nullptr && other->transform.parent && other->transform.parent->owner)
    body = other->transform.parent->owner->GetComponent<RigidBody2D>();
  // A mass equal to the threshold is enough: with 5 required, 5 presses and 4.9 does not.
  if (body == nullptr || body->mass < weightToTrigger_) return;
  // Only a body landing on the top counts; overlaps carry no edge.
  const auto* edges = dynamic_cast<const EdgeCollisionInfo*>(&info);
  if (edges == nullptr || edges->selfEdge != CollisionEdgeTop) return;
  ActivateCamera();
  stepFlag_ = true;
}

void WeightSwitch::Update() {
  if (stepFlag_ != previousStepFlag_) {
    TriggerableInterface* target = FirstTarget();
    if (stepFlag_) {
      if (animator_) animator_->QueueState(1);
      if (target) target->Trigger();
      if (glower_ && target) glower_->StartTimedFade(target->GetDuration());
    } else {
      if (animator_) animator_->QueueState(0);
      // Triggers the same target a second time, which is meant to undo the press; the result is
      // not checked, so a busy target may refuse.
      if (target) target->Trigger();
    }
  }
  // Saved before the reset. Contact in steps 1 and 2 but not 3 gives flags 1, 1, 0: a press in
  // step 1, nothing in step 2, a release in step 3.
  previousStepFlag_ = stepFlag_;
  stepFlag_ = false;
}

void WeightSwitch::DrawInspector() {
  Switch::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
