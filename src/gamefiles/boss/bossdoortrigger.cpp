/*
 * Works the arena's vine from two pairs of flags. The inside flags hold for one step, so opening
 * needs the body and the mask there together. The close flags last, so the two may reach the
 * closing area at different times.
 */
#include "gamefiles/boss/bossdoortrigger.h"

#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"

std::string BossDoorTrigger::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool BossDoorTrigger::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void BossDoorTrigger::Fields(FieldVisitor& v) { v.Field("Open Door", openDoor_); }

Component* BossDoorTrigger::Clone() { return new BossDoorTrigger(*this); }

void BossDoorTrigger::OnInit() {
  GameObject* parent = transform->parent != nullptr ? transform->parent->owner : nullptr;
  vine_ = parent != nullptr ? parent->GetComponent<VineDoor>() : nullptr;
  playerInside_ = maskInside_ = false;
  // Counts both as already out, and a visit to the opening area clears that for the visitor alone.
  playerClose_ = maskClose_ = true;
  disabled_ = true;
}

// Has to run between collision passes, or visits from different steps would add up and open the
// vine.
void BossDoorTrigger::Update() { playerInside_ = maskInside_ = false; }

void BossDoorTrigger::OnCollide(CollisionInfo& info) {
  if (disabled_ || info.self == nullptr || info.other == nullptr || info.other->owner == nullptr)
    return;
  const bool closeArea = info.self->owner != nullptr && info.self->owner->name == "Close Trigger";
  GameObject* other = info.other->owner;
  if (other->CompareTag("Player") || other->CompareTag("FacedPlayer") ||
      other->CompareTag("FacelessPlayer")) {
    if (closeArea) {
      playerClose_ = true;
    } else {
      playerInside_ = true;
      playerClose_ = false;
    }
  } else if (other->CompareTag("Mask")) {
    if (closeArea) {
      maskClose_ = true;
    } else {
      maskInside_ = true;
      maskClose_ = false;
    }
  }
  if (vine_ == nullptr) return;
  if (maskInside_ && playerInside_) {
    // The same Trigger call serves opening and closing, so the vine's position is tested first to
    // keep repeated contacts from calling it again.
    if (vine_->IsAtStart()) vine_->Trigger();
  } else if (maskClose_ && playerClose_) {
    if (!vine_->IsAtStart()) vine_->Trigger();
  }
}
