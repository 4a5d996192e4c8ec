/*
 * Saves its type name alone; a clone is a plain copy.
 */
#include "gamefiles/vfxplayer.h"

std::string VfxPlayer::Serialize() { return std::string(TypeName) + "\n"; }

bool VfxPlayer::Deserialize(std::istream& stream) { return true; }

Component* VfxPlayer::Clone() { return new VfxPlayer(*this); }
