/*
 * Saving writes the type name alone; loading leaves the stream untouched.
 */
#include "system/soundplayer.h"

std::string SoundPlayer::Serialize() { return std::string(TypeName) + "\n"; }

bool SoundPlayer::Deserialize(std::istream& stream) { return true; }

Component* SoundPlayer::Clone() { return new SoundPlayer(*this); }
