#pragma once
#include <istream>
#include <string>
#include <vector>

#include "objects/component.h"
#include "system/soundidentifiers.h"
#include "system/soundsystem.h"

// Maps each sound identifier of its object's sound-making component, by index, to a sound file,
// a delay and a SoundType. The sound-making component must come before the SoundPlayer on the
// object: Reset binds to the first CanPlaySound it finds.
class SoundPlayer : public Component {
 public:
  static constexpr const char* TypeName = "class SoundPlayer";

  std::vector<SoundEntry> entries_;
  SoundIdentifierList* soundIdentifiers_ = nullptr;

  SoundPlayer() = default;
  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor& v) override;
  ~SoundPlayer() override;
  Component* Clone() override;
  void Reset() override;
  void DrawInspector() override;

  // Plays entry `index` now, or after its delay; an index without an entry is ignored.
  void Play(int index);

 private:
  SoundPlayer(const SoundPlayer&) = default;
};

// Live, registered players, in registration order.
extern std::vector<SoundPlayer*> soundPlayers;

// The editor's file view installs this: true with the path when a ".ogg" file is dropped on the
// item drawn last.
extern bool (*acceptSoundFileDrop)(std::string& path);

// Counts every player's delayed plays down by one step and plays what is due (the sound
// system's Update, through serveSoundPlayers).
void ServeSoundPlayers(float stepSeconds);
// Window focus: pause the kept channels that play, and later resume exactly those.
void PauseSoundPlayersForFocusLoss();
void ResumeSoundPlayersAfterFocusLoss();
// Exit path: every kept channel paused and rewound.
void PauseAndRewindSoundPlayers();

// "Effect", "Background", "Interruptible", or "Unknown" for a value no build knows.
const char* SoundTypeName(int32_t type);
