#pragma once
#include <string>
#include <vector>

// Each sound-making class owns one ordered list of sound identifiers; an identifier's index is
// the index the class passes to SoundPlayer::Play. The lists are written to soundIdentifiers.txt
// as a reference for whoever assigns the sound files; nothing reads that file back.

using SoundIdentifierList = std::vector<std::string>;

extern SoundIdentifierList playerSoundIdentifiers;
extern SoundIdentifierList basicEnemySoundIdentifiers;
extern SoundIdentifierList maskSoundIdentifiers;
extern SoundIdentifierList maskShieldSoundIdentifiers;
extern SoundIdentifierList shootSwitchSoundIdentifiers;
extern SoundIdentifierList weightSwitchSoundIdentifiers;
extern SoundIdentifierList logDoorSoundIdentifiers;
extern SoundIdentifierList backgroundSoundPlayerSoundIdentifiers;
extern SoundIdentifierList nextLevelAreaSoundIdentifiers;
extern SoundIdentifierList friendAISoundIdentifiers;
extern SoundIdentifierList bossSoundIdentifiers;
extern SoundIdentifierList bossRockSoundIdentifiers;
extern SoundIdentifierList bossFallingRockSoundIdentifiers;
extern SoundIdentifierList bossCoreSoundIdentifiers;
extern SoundIdentifierList flowerTurretBulletSoundIdentifiers;
extern SoundIdentifierList vineDoorSoundIdentifiers;
extern SoundIdentifierList vfxPlayerSoundIdentifiers;
extern SoundIdentifierList buttonSoundIdentifiers;  // also FadingButton's

struct SoundIdentifierTable {
  const char* typeName;  // "class Player"
  SoundIdentifierList* identifiers;
};

// Every list in the order the file and the editor's window show them.
extern const std::vector<SoundIdentifierTable> soundIdentifierTables;

// Documents folder + "\\soundIdentifiers.txt", set by start-up (system/system.cpp).
extern std::string soundIdentifiersPath;

std::string BuildSoundIdentifierText();
// Replaces the file; a file that cannot be written is skipped, nothing depends on it.
void SaveSoundIdentifiers();
