#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The sound device, shaped like the FMOD core API the game was written against: a system that
// creates sounds and plays them on numbered channels. A channel handle carries the generation of
// its play, so a handle whose channel has since been reused answers "not playing" and touches
// nothing. Calls with an unknown sound or a stale channel do nothing and report failure.
namespace Platform {

constexpr uint32_t kSoundModeDefault = 0;
constexpr uint32_t kSoundModeLoopNormal = 2;

// The player's two volumes: each channel plays at its own volume times its group's.
enum class SoundGroup { Effects = 0, Music = 1 };

struct SoundHandle {
  int32_t id = -1;
  bool IsNone() const { return id < 0; }
};

struct ChannelHandle {
  int32_t index = -1;
  uint32_t generation = 0;
  bool IsNone() const { return index < 0; }
  bool operator==(const ChannelHandle&) const = default;
};

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
  // Output drivers available; the dummy driver counts as one.
  virtual int GetNumDrivers() = 0;
  virtual bool Init(int channelCount) = 0;
  // A sound that cannot be opened or decoded gives a none handle.
  virtual SoundHandle CreateSound(const std::string& windowsPath) = 0;
  virtual bool SetMode(SoundHandle sound, uint32_t mode) = 0;
  // A none handle when the sound is unknown or every channel is busy with what may not be cut
  // off. With all busy the new play takes the channel of the quietest playing one-shot effect
  // (the oldest of equals); loops, music and paused sounds are never taken.
  virtual ChannelHandle PlaySound(SoundHandle sound, bool paused) = 0;
  virtual bool SetVolume(ChannelHandle channel, float volume) = 0;
  // Which group a sound's plays belong to (Effects unless told); a group's volume (0..1) applies
  // at once to what plays and to every later play.
  virtual void SetSoundGroup(SoundHandle sound, SoundGroup group) {}
  virtual void SetGroupVolume(SoundGroup group, float volume) {}
  virtual bool SetPaused(ChannelHandle channel, bool paused) = 0;
  virtual bool GetPaused(ChannelHandle channel, bool& paused) = 0;
  // True while the play of this handle has not ended; a paused channel is playing.
  virtual bool IsPlaying(ChannelHandle channel) = 0;
  virtual bool Stop(ChannelHandle channel) = 0;
  virtual bool SetPosition(ChannelHandle channel, uint32_t milliseconds) = 0;
  // The current play of channel `index`, if any.
  virtual bool GetChannel(int index, ChannelHandle& channel) = 0;
  virtual void Update() = 0;
  virtual void ReleaseSound(SoundHandle sound) = 0;
  virtual void Release() = 0;
  // Bytes of decoded samples held now, for the memory checks.
  virtual size_t DecodedBytes() const { return 0; }
};

// The SDL_mixer device. When no output device opens it falls back to SDL's dummy driver, so the
// game runs silently instead of refusing to start.
std::unique_ptr<AudioSystem> CreateAudioSystem();

}  // namespace Platform
