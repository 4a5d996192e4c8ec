#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

// The program's one layer over the sound device: every sound file found by the resource scan is
// loaded once at start-up, keyed by its exact path, and played by that path either
// fire-and-forget or with its channel kept in a slot the caller owns.

enum SoundType : int32_t { Effect = 0, Background = 1, Interruptible = 2 };

struct LoadedSound {
  Platform::SoundHandle sound;  // none when the file did not decode: it plays nothing
  std::string path;
};

// One sound of a SoundPlayer: which file, after what delay, and how its channel is kept.
struct SoundEntry {
  std::string path;
  float delay = 0.f;
  float elapsed = 0.f;
  int32_t type = Effect;
  Platform::ChannelHandle channel;  // the slot Background and Interruptible plays fill
  bool typeComboOpen = false;
  int32_t typeComboChoice = -1;
  uint32_t pending = 0;
  bool pausedByFocusLoss = false;  // paused by the level when the window lost the focus
};

constexpr int kSoundChannelCount = 32;

extern Platform::AudioSystem* fmodSystem;
extern std::vector<LoadedSound> loadedSounds;

// Each step Update serves the delayed plays of every sound player through this; the sound-player
// component installs it at start (it lives above this layer).
extern void (*serveSoundPlayers)(float stepSeconds);

namespace SoundSystem {

// Creates the device unless one exists, then loads every file of soundFiles.
bool Load();
// The two halves of Load: the device (on the main thread), then the files (the start-up's
// worker thread may load them while nothing else touches the sounds).
bool OpenDevice();
void LoadFiles();
bool LoadSound(const std::string& path, uint32_t mode);
void Play(const std::string& path, int32_t type, Platform::ChannelHandle& slot);
void Update();
// Stops channels 0 to 31, releases every sound and the device.
void Unload();

// "L_" at the start of the file name makes a sound loop.
uint32_t ModeForPath(const std::string& path);
// A file name ending in "Theme.ogg" is music (the music volume); every other sound is an effect.
bool IsMusicPath(const std::string& path);

// One entry's share of Update: counts a pending play down by one step and plays it when due.
void ServeDelayedPlay(SoundEntry& entry, float stepSeconds);
// Focus handling for kept channels: pause the ones that play and remember it; resume only those.
void PauseForFocusLoss(SoundEntry& entry);
void ResumeAfterFocusLoss(SoundEntry& entry);

}  // namespace SoundSystem
