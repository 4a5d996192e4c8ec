/*
 * Writes the type name as the whole saved text, so loading has nothing to read and succeeds.
 */
#include "gamefiles/switchtoplatformlinkglower.h"

std::string SwitchToPlatformLinkGlower::Serialize() { return std::string(TypeName) + "\n"; }

bool SwitchToPlatformLinkGlower::Deserialize(std::istream& stream) { return true; }

Component* SwitchToPlatformLinkGlower::Clone() { return new SwitchToPlatformLinkGlower(*this); }
