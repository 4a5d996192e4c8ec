/*
 * Writes the type name and no field values; Deserialize returns true without touching the stream.
 */
#include "gamefiles/backgroundsoundplayer.h"

std::string BackgroundSoundPlayer::Serialize() { return std::string(TypeName) + "\n"; }

bool BackgroundSoundPlayer::Deserialize(std::istream& stream) { return true; }

Component* BackgroundSoundPlayer::Clone() { return new BackgroundSoundPlayer(*this); }
