#pragma once
// The mask's mode and the player's form carried from one level to the next. Process-wide, never
// written to a file; a level exit saves, the characters load at init, the data resetter resets.
#include <map>
#include <string>

// The mask's three mode switches, by name; None means not set.
enum class MaskSwitch : int { None = 0, Offence, Utility, Defence };

// The player's form actions, form switches and charge orderings, by name; None means not set.
enum class PlayerOperation : int {
  None = 0,
  OffenceAttack,
  UtilityDash,
  DefenceIronBody,
  NoFormAction,
  SwitchToOffence,
  SwitchToUtility,
  SwitchToDefence,
  SortChargesForm0,
  SortChargesForm1,
  SortChargesForm2,
  SortChargesForm3,
};

namespace PersistentModeData {

inline constexpr const char* MaskModeKey = "Mask Mode Data";
inline constexpr const char* MaskUpSwitchKey = "Mask Up Switch Data";
inline constexpr const char* MaskDownSwitchKey = "Mask Down Switch Data";
inline constexpr const char* MaskWeaponKey = "Mask Weapon Data";
inline constexpr const char* PlayerModeKey = "Player Mode Data";
inline constexpr const char* PlayerMoveKey = "Player Curr Move Data";
inline constexpr const char* PlayerSwitchKey = "Player Curr Switch Data";
inline constexpr const char* PlayerSortKey = "Player Curr Sort Data";
inline constexpr const char* PlayerWeaponKey = "Player Weapon Data";

// A lookup of a key not present creates it with 0 or None.
extern std::map<std::string, int> maskValues;
extern std::map<std::string, MaskSwitch> maskSwitches;
extern std::map<std::string, int> playerValues;
extern std::map<std::string, PlayerOperation> playerActions;
extern std::map<std::string, int> weaponTypes;

}  // namespace PersistentModeData
