/*
 * Holds the sound names of each sound-making class and writes them out as a text file. The table
 * pairs a type name with a pointer to its list, the text is built by walking that table, and
 * saving compares the text with the stored file before it writes. soundIdentifiersPath must be set
 * before the save, which does nothing while it is empty.
 */
#include "system/soundidentifiers.h"

#include "system/debugconsole.h"
#include "platform/files.h"

// Position is meaning here: "Attack body slash" is 0, "Death" is 5 and "Footsteps" is 8. A name
// inserted in the middle shifts all later ones away from the sounds assigned to them, so new names
// belong at the end.
SoundIdentifierList playerSoundIdentifiers = {
    "Attack body slash", "Defense iron body on", "Defense iron body off", "Utility body dash", "Transformation",
    "Death",             "Hurt 1",               "Hit Effect",            "Footsteps"};
SoundIdentifierList basicEnemySoundIdentifiers = {"Attack", "Hit", "Death", "Hit effect"};
SoundIdentifierList maskSoundIdentifiers = {"Attack mask pulse", "Transform", "Utility fire", "Merge",
                                            "Hit",               "Death",     "Unmerge",      "Pickup"};
SoundIdentifierList maskShieldSoundIdentifiers = {"Shield on", "Shield off"};
SoundIdentifierList shootSwitchSoundIdentifiers = {"Hit"};
SoundIdentifierList weightSwitchSoundIdentifiers = {"Pressed"};
SoundIdentifierList logDoorSoundIdentifiers = {"Move"};
SoundIdentifierList backgroundSoundPlayerSoundIdentifiers = {"Level background sound", "Boss fight sound"};
SoundIdentifierList nextLevelAreaSoundIdentifiers = {"Win sound"};
SoundIdentifierList friendAISoundIdentifiers = {"Death"};
// Twelve names, 0 to 11: "Hurt_Normal" is 8 and "Atk Charge Long" is 11.
SoundIdentifierList bossSoundIdentifiers = {"Attack",   "Hit",         "Death",      "Throw",
                                            "Guard",    "Possessed",   "Roar",       "Walk",
                                            "Hurt_Normal", "Hurt_Big", "Atk Charge Short", "Atk Charge Long"};
SoundIdentifierList bossRockSoundIdentifiers = {"Break"};
SoundIdentifierList bossFallingRockSoundIdentifiers = {"Break"};
SoundIdentifierList bossCoreSoundIdentifiers = {"Death", "Pulse"};
SoundIdentifierList flowerTurretBulletSoundIdentifiers = {"Shoot", "Hit"};
SoundIdentifierList vineDoorSoundIdentifiers = {"Open", "Close"};
SoundIdentifierList vfxPlayerSoundIdentifiers = {"SmallHit", "BigHit", "Checkpoint", "UtilityBulletHit"};
SoundIdentifierList buttonSoundIdentifiers = {"Hover", "Click"};

// Holds addresses, not copies, so a change to a list shows in the next text built. A list without
// a row here is left out of the file.
const std::vector<SoundIdentifierTable> soundIdentifierTables = {
    {"class Player", &playerSoundIdentifiers},
    {"class BasicEnemy", &basicEnemySoundIdentifiers},
    {"class Mask", &maskSoundIdentifiers},
    {"class BackgroundSoundPlayer", &backgroundSoundPlayerSoundIdentifiers},
    {"class NextLevelArea", &nextLevelAreaSoundIdentifiers},
    {"class MaskShield", &maskShieldSoundIdentifiers},
    {"class ShootSwitch", &shootSwitchSoundIdentifiers},
    {"class LogDoor", &logDoorSoundIdentifiers},
    {"class WeightSwitch", &weightSwitchSoundIdentifiers},
    {"class FriendAI", &friendAISoundIdentifiers},
    {"class Boss", &bossSoundIdentifiers},
    {"class BossRock", &bossRockSoundIdentifiers},
    {"class BossFallingRock", &bossFallingRockSoundIdentifiers},
    {"class BossCore", &bossCoreSoundIdentifiers},
    {"class FlowerTurretBullet", &flowerTurretBulletSoundIdentifiers},
    {"class VineDoor", &vineDoorSoundIdentifiers},
    {"class VfxPlayer", &vfxPlayerSoundIdentifiers},
    {"class Button", &buttonSoundIdentifiers},
};

// Each table row gives its type name, the number of names, then one name per line: the VineDoor
// row becomes "class VineDoor", "2", "Open", "Close". An empty list would still give its type name
// and a 0.
std::string BuildSoundIdentifierText() {
  std::string text;
  for (const SoundIdentifierTable& table : soundIdentifierTables) {
    text += table.typeName;
    text += '\n';
    text += std::to_string(table.identifiers->size());
    text += '\n';
    for (const std::string& identifier : *table.identifiers) {
      text += identifier;
      text += '\n';
    }
  }
  return text;
}

void SaveSoundIdentifiers() {
  if (soundIdentifiersPath.empty()) return;
  const std::string text = BuildSoundIdentifierText();
  // Unchanged since the last start, as it nearly always is: no write, and no wait for the disk.
  std::string stored;
  // The built text has bare \n line ends, so it is converted to CRLF before the comparison;
  // compared as it is, it would never match a CRLF file. A file that is missing or cannot be read
  // goes on to the write.
  if (Platform::ReadFile(soundIdentifiersPath, stored) && stored == Platform::ToCrlf(text)) return;
  std::string error;
  if (!Platform::WriteTextFileAtomic(soundIdentifiersPath, text, &error)) {
    // System::Load gets here after StartupWork::Finish, when the worker no longer writes to the
    // debug console.
    LogDebugConsole("Could not save " + soundIdentifiersPath + ": " + error);
  }
}
