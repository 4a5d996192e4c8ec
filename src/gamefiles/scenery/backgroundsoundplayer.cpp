/*
 * At init, finds the SoundPlayer on its own object and calls Play(0); without one it does nothing.
 * Only the type name is saved.
 */
#include "gamefiles/scenery/backgroundsoundplayer.h"

#include "objects/gameobject.h"
#include "components/soundplayer.h"

std::string BackgroundSoundPlayer::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundSoundPlayer::Deserialize(std::istream&) { return true; }

Component* BackgroundSoundPlayer::Clone() { return new BackgroundSoundPlayer(*this); }

void BackgroundSoundPlayer::OnInit() {
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  if (soundPlayer_) soundPlayer_->Play(0);
}
