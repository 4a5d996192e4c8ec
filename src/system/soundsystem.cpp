/*
 * Keeps one audio device and the sounds loaded into it, and plays them by path. The device must be
 * open before files are loaded: Load does both in turn, while System::Load opens it first and
 * leaves LoadFiles to the start-up worker. Play finds its sound in loadedSounds, and delayed
 * entries reach Play through ServeDelayedPlay.
 */
#include "system/soundsystem.h"

#include <cstdio>
#include <memory>

#include "system/debugconsole.h"
#include "system/errorlog.h"
#include "system/programstate.h"
#include "system/resourcescan.h"


Platform::AudioSystem* fmodSystem = nullptr;
std::vector<LoadedSound> loadedSounds;

namespace {
// The device SoundSystem::Load created itself (a test may install its own before Load).
std::unique_ptr<Platform::AudioSystem> ownedSystem;

const LoadedSound* FindLoaded(const std::string& path) {
  for (const LoadedSound& loaded : loadedSounds) {
    if (loaded.path == path) return &loaded;
  }
  return nullptr;
}
}  // namespace

void (*serveSoundPlayers)(float stepSeconds) = nullptr;

namespace SoundSystem {

// Only the name after the last backslash counts: "Sounds\L_Wind.ogg" loops, "L_Sounds\Wind.ogg"
// does not.
uint32_t ModeForPath(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.rfind("L_", 0) == 0 ? Platform::kSoundModeLoopNormal : Platform::kSoundModeDefault;
}

// Case matters: "BossTheme.ogg" is music, "Bosstheme.ogg" is not.
bool IsMusicPath(const std::string& path) {
  const std::string suffix = "Theme.ogg";
  return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Load() {
  if (!OpenDevice()) return false;
  LoadFiles();
  return true;
}

bool OpenDevice() {
  // A device that is already installed is kept and not initialised again here.
  if (!fmodSystem) {
    ownedSystem = Platform::CreateAudioSystem();
    if (!ownedSystem) {
      std::printf("Failed to load fmod, closing program");
      return false;
    }
    fmodSystem = ownedSystem.get();
    LogCriticalError(fmodSystem->GetNumDrivers() != 0, "No drivers are compatible with fmod, closing program.",
                     "false", "system\\soundsystem");
    fmodSystem->Init(kSoundChannelCount);
  }
  return true;
}

void LoadFiles() {
  if (!fmodSystem) return;
  for (const std::string& path : soundFiles) LoadSound(path, ModeForPath(path));
}

bool LoadSound(const std::string& path, uint32_t mode) {
  // One sound per path: a repeated path returns false and the first mode stays.
  if (FindLoaded(path)) return false;
  const Platform::SoundHandle sound = fmodSystem->CreateSound(path);
  if (sound.IsNone()) {
    std::printf("Sound file could not be decoded, it plays nothing: %s\n", path.c_str());
    LogDebugConsole("Sound file could not be read or decoded (a regular file of at most 64 MB), it plays nothing: " +
                    path);
  }
  fmodSystem->SetMode(sound, mode);
  if (IsMusicPath(path)) fmodSystem->SetSoundGroup(sound, Platform::SoundGroup::Music);
  // A sound that failed to decode is recorded too, so its path is not tried again.
  loadedSounds.push_back({sound, path});
  return true;
}

// Only Background and Interruptible sounds store their channel in slot; an Effect leaves it as it
// was, so the caller cannot pause it later.
void Play(const std::string& path, int32_t type, Platform::ChannelHandle& slot) {
  if (!fmodSystem) return;
  // An Interruptible sound continues where it was paused; one that has ended starts again.
  if (type == Interruptible && !slot.IsNone() && fmodSystem->IsPlaying(slot)) {
    fmodSystem->SetPaused(slot, false);
    return;
  }
  const LoadedSound* loaded = FindLoaded(path);
  if (!loaded) return;
  const Platform::ChannelHandle channel = fmodSystem->PlaySound(loaded->sound, false);
  if (type == Effect) {
    fmodSystem->SetVolume(channel, 1.f);
  } else if (type == Background || type == Interruptible) {
    fmodSystem->SetVolume(channel, 1.f);
    slot = channel;
  }
}

void ServeDelayedPlay(SoundEntry& entry, float stepSeconds) {
  // With a delay of 0.05 and steps of 0.02, elapsed goes 0.02, 0.04, 0.06 and the third call
  // plays. Elapsed is not reset here, so whoever sets pending again must also set it back.
  if (!entry.pending || entry.elapsed >= entry.delay) return;
  entry.elapsed += stepSeconds;
  if (entry.delay <= entry.elapsed) {
    Play(entry.path, entry.type, entry.channel);
    entry.pending = 0;
  }
}

void PauseForFocusLoss(SoundEntry& entry) {
  if (!fmodSystem || entry.channel.IsNone()) return;
  bool paused = true;
  // A sound that was already paused gets no flag, so regaining focus does not start it.
  if (!fmodSystem->GetPaused(entry.channel, paused) || paused) return;
  fmodSystem->SetPaused(entry.channel, true);
  entry.pausedByFocusLoss = true;
}

void ResumeAfterFocusLoss(SoundEntry& entry) {
  if (!entry.pausedByFocusLoss) return;
  entry.pausedByFocusLoss = false;
  if (fmodSystem) fmodSystem->SetPaused(entry.channel, false);
}

void Update() {
  if (fmodSystem) fmodSystem->Update();
  const float step = fixedDeltaTime;
  if (serveSoundPlayers) serveSoundPlayers(step);
}

void Unload() {
  if (fmodSystem) {
    // Walks the channels by index, because the channels of effects are kept nowhere. Channels stop
    // first, then the sounds go, then the device they belong to.
    for (int i = 0; i < kSoundChannelCount; ++i) {
      Platform::ChannelHandle channel;
      if (fmodSystem->GetChannel(i, channel)) fmodSystem->Stop(channel);
    }
    for (const LoadedSound& loaded : loadedSounds) fmodSystem->ReleaseSound(loaded.sound);
    loadedSounds.clear();
    fmodSystem->Release();
  }
  fmodSystem = nullptr;
  ownedSystem.reset();
}

}  // namespace SoundSystem
