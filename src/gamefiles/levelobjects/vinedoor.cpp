#include "gamefiles/levelobjects/vinedoor.h"

#include "components/animator.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

std::string VineDoor::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool VineDoor::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void VineDoor::Fields(FieldVisitor& v) { v.Field("Changing time", changingTime_); }

Component* VineDoor::Clone() { return new VineDoor(*this); }

void VineDoor::OnInit() {
  animator_ = owner->GetComponent<Animator>();
  collider_ = owner->GetComponent<Collider>();
  if (animator_ == nullptr || collider_ == nullptr)
    LogDebugConsole("VineDoor \"" + owner->name + "\" needs an Animator and a Collider");
  if (animator_ != nullptr) {
    // The opening and closing animations last exactly the changing time.
    for (int index = 1; index <= 2 && index < static_cast<int>(animator_->states.size()); ++index) {
      AnimatorState& state = animator_->states[index];
      if (state.endFrame != state.startFrame)
        state.frameTime = changingTime_ / static_cast<float>(state.endFrame - state.startFrame);
    }
  }
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
}

bool VineDoor::Trigger() {
  if (state_ == Changing) return false;
  if (state_ == Open) {
    if (animator_) animator_->QueueState(2);
    if (soundPlayer_) soundPlayer_->Play(0);
  } else {
    if (animator_) animator_->QueueState(1);
    if (soundPlayer_) soundPlayer_->Play(1);
  }
  previousState_ = state_;
  state_ = Changing;
  return true;
}

void VineDoor::Update() {
  if (state_ != Changing) return;
  changeTimer_ += fixedDeltaTime;
  if (changingTime_ > changeTimer_) return;
  changeTimer_ = 0.0f;
  if (previousState_ == Closed) {
    if (collider_) collider_->enabled = false;
    state_ = Open;
  } else {
    if (collider_) collider_->enabled = true;
    state_ = Closed;
  }
}
