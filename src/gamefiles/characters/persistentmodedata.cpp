/*
 * Holds the single definitions of the maps declared extern in the header; all of them start empty.
 */
#include "gamefiles/characters/persistentmodedata.h"

namespace PersistentModeData {

std::map<std::string, int> maskValues;
std::map<std::string, MaskSwitch> maskSwitches;
std::map<std::string, int> playerValues;
std::map<std::string, PlayerOperation> playerActions;
std::map<std::string, int> weaponTypes;

}  // namespace PersistentModeData
