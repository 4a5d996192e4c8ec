/*
 * Makes a triggered platform sound on each trigger and, when already moving, turns it round by
 * editing the trip state it shares with its base class.
 */
#include "gamefiles/levelobjects/logdoor.h"

#include "objects/gameobject.h"
#include "components/soundplayer.h"

std::string LogDoor::Serialize() { return std::string(TypeName) + "\n" + PlatformBlock(); }

bool LogDoor::Deserialize(std::istream& stream) {
  ReadPlatformBlock(stream);
  return true;
}

Component* LogDoor::Clone() { return new LogDoor(*this); }

void LogDoor::OnInit() { soundPlayer_ = owner->GetComponent<SoundPlayer>(); }

bool LogDoor::Trigger() {
  if (soundPlayer_) soundPlayer_->Play(0);
  if (moving_) {
    // Back over the distance already covered, in the time it took.
    stepVelocity_ = stepVelocity_ * -1.0f;
    atStart_ = !atStart_;
    // The covered and remaining parts change places: with timeToMove_ at 4, a timer of 1 becomes
    // 3.
    tripTimer_ = timeToMove_ - tripTimer_;
  } else {
    moving_ = true;
  }
  return true;
}
