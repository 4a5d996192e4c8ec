/*
 * Saves the type name alone. PlayAt ignores its arguments and gives -1, so callers must cope with
 * no effect.
 */
#include "gamefiles/vfxplayermanager.h"

std::string VfxPlayerManager::Serialize() { return std::string(TypeName) + "\n"; }

bool VfxPlayerManager::Deserialize(std::istream& stream) { return true; }

Component* VfxPlayerManager::Clone() { return new VfxPlayerManager(*this); }

int32_t VfxPlayerManager::PlayAt(const std::string& effectName, vec2 position,
                                 int32_t animatorState) {
  return -1;
}
