#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/musicstream.h"

namespace Platform {
namespace {

constexpr int kMaxChannels = 256;
// Every sound of the game is mono and none is panned, so the mix is mono too: a chunk is decoded
// into the mix's format, and a stereo mix would hold each sample twice. SDL copies the mono mix
// into both speakers of a stereo device, so what is heard is the same.
constexpr int kOutputChannels = 1;
// A sound whose decoded samples take more than this (music, about 11 seconds and up) keeps only
// its file bytes. An Ogg Vorbis one streams from them while it plays (a channel plays silence and
// the stream writes over it); another kind is decoded when it starts playing and its samples go
// again once no channel plays it. Short sounds stay decoded: they play often and decode in no time.
constexpr size_t kKeepDecodedBytes = 1u << 20;
// The silence a streaming channel loops: the stream writes over it before it is mixed.
constexpr int kSilenceBytes = 4096;

class MixerAudioSystem final : public AudioSystem {
 public:
  ~MixerAudioSystem() override { Release(); }

  int GetNumDrivers() override {
    OpenDevice();
    if (!deviceOpen_) return 0;
    const int devices = SDL_GetNumAudioDevices(0);
    return devices > 0 ? devices : 1;
  }

  bool Init(int channelCount) override {
    OpenDevice();
    if (!deviceOpen_) return false;
    if (channelCount > kMaxChannels) channelCount = kMaxChannels;
    channelCount_ = Mix_AllocateChannels(channelCount);
    return channelCount_ == channelCount;
  }

  SoundHandle CreateSound(const std::string& windowsPath) override {
    if (!deviceOpen_) return {};
    Sound sound;
    if (!ReadFile(windowsPath, sound.encoded)) return {};
    const size_t mixBytes = OggMixBytes(sound.encoded);
    if (mixBytes > kKeepDecodedBytes) {
      sound.streamBytes = std::make_shared<const std::string>(std::move(sound.encoded));
      sound.encoded.clear();  // a moved-from string is only valid, not empty
      sounds_.push_back(std::move(sound));
      return {static_cast<int32_t>(sounds_.size() - 1)};
    }
    // A short Ogg Vorbis sound is decoded at its first play and then stays decoded: decoding
    // every one here took a fifth of the start-up. Its headers were read, so a file that cannot
    // be played is still known at load.
    if (mixBytes > 0) {
      sound.decodeAtFirstPlay = true;
      sounds_.push_back(std::move(sound));
      return {static_cast<int32_t>(sounds_.size() - 1)};
    }
    // Another kind is decoded here, to know it can be played.
    sound.chunk = Decode(sound.encoded);
    if (!sound.chunk) return {};
    if (sound.chunk->alen > kKeepDecodedBytes) {
      Mix_FreeChunk(sound.chunk);
      sound.chunk = nullptr;
      sound.onDemand = true;
    } else {
      sound.encoded.clear();
      sound.encoded.shrink_to_fit();
    }
    sounds_.push_back(std::move(sound));
    return {static_cast<int32_t>(sounds_.size() - 1)};
  }

  bool SetMode(SoundHandle sound, uint32_t mode) override {
    Sound* record = Find(sound);
    if (!record) return false;
    record->mode = mode;
    return true;
  }

  ChannelHandle PlaySound(SoundHandle sound, bool paused) override {
    Sound* record = Find(sound);
    if (!record || channelCount_ == 0) return {};
    if (record->streamBytes) return PlayStream(sound.id, *record, paused);
    if (!record->chunk) record->chunk = Decode(record->encoded);
    if (!record->chunk) return {};
    if (record->decodeAtFirstPlay) {
      record->decodeAtFirstPlay = false;
      record->encoded.clear();
      record->encoded.shrink_to_fit();
    }
    const int loops = record->mode == kSoundModeLoopNormal ? -1 : 0;
    // The mixer has no paused start: a sound started paused is started silent, so the mixer's
    // thread cannot play its first milliseconds before the pause.
    int index = paused ? FreeChannel() : Mix_PlayChannel(-1, record->chunk, loops);
    // Every channel busy: the new sound (a boss's roar among a volley of hits) takes the place of
    // the one-shot that is least heard, rather than not being heard itself.
    const bool taken = index < 0;
    if (taken) index = ChannelToTake();
    if (index < 0 || index >= kMaxChannels) return {};
    if (paused || taken) {
      if (taken) Mix_HaltChannel(index);
      if (paused) Mix_Volume(index, 0);
      if (Mix_PlayChannel(index, record->chunk, loops) < 0) return {};
      if (paused) Mix_Pause(index);
    }
    playing_[index] = sound.id;
    MarkStart(index, loops != 0);
    StartVolume(index, record->group);
    return {index, ++generations_[index]};
  }

  bool SetVolume(ChannelHandle channel, float volume) override {
    if (!IsPlaying(channel)) return false;
    channelVolumes_[channel.index] = Clamp01(volume);
    ApplyVolume(channel.index);
    return true;
  }

  void SetSoundGroup(SoundHandle sound, SoundGroup group) override {
    if (sound.id >= 0 && sound.id < static_cast<int32_t>(sounds_.size())) sounds_[sound.id].group = group;
  }

  void SetGroupVolume(SoundGroup group, float volume) override {
    groupVolumes_[static_cast<int>(group)] = Clamp01(volume);
    for (int index = 0; index < channelCount_; ++index) {
      if (Mix_Playing(index)) ApplyVolume(index);
    }
  }

  bool SetPaused(ChannelHandle channel, bool paused) override {
    if (!IsPlaying(channel)) return false;
    if (paused) {
      Mix_Pause(channel.index);
    } else {
      Mix_Resume(channel.index);
    }
    return true;
  }

  bool GetPaused(ChannelHandle channel, bool& paused) override {
    if (!IsPlaying(channel)) return false;
    paused = Mix_Paused(channel.index) != 0;
    return true;
  }

  bool IsPlaying(ChannelHandle channel) override {
    if (channel.index < 0 || channel.index >= channelCount_) return false;
    if (generations_[channel.index] != channel.generation) return false;
    return Mix_Playing(channel.index) != 0;
  }

  bool Stop(ChannelHandle channel) override {
    if (!IsPlaying(channel)) return false;
    Mix_HaltChannel(channel.index);
    return true;
  }

  // Chunks cannot seek; rewinding to the start replays the sound on the same channel.
  bool SetPosition(ChannelHandle channel, uint32_t milliseconds) override {
    if (!IsPlaying(channel) || milliseconds != 0) return false;
    Sound* record = Find({playing_[channel.index]});
    if (!record) return false;
    if (record->streamBytes) {
      if (streams_[channel.index]) streams_[channel.index]->stream.Rewind();
      return true;
    }
    const bool wasPaused = Mix_Paused(channel.index) != 0;
    const int loops = record->mode == kSoundModeLoopNormal ? -1 : 0;
    const int volume = Mix_Volume(channel.index, -1);
    if (Mix_PlayChannel(channel.index, record->chunk, loops) < 0) return false;
    Mix_Volume(channel.index, volume);
    if (wasPaused) Mix_Pause(channel.index);
    return true;
  }

  bool GetChannel(int index, ChannelHandle& channel) override {
    if (index < 0 || index >= channelCount_ || !Mix_Playing(index)) return false;
    channel = {index, generations_[index]};
    return true;
  }

  void Update() override {
    // A stream that came to its end stops its channel here: the mixer's thread cannot.
    for (int i = 0; i < channelCount_; ++i) {
      if (streams_[i] && streams_[i]->ended.load()) Mix_HaltChannel(i);
    }
    for (size_t id = 0; id < sounds_.size(); ++id) {
      Sound& sound = sounds_[id];
      if (sound.onDemand && sound.chunk && !IsOnAChannel(int32_t(id))) {
        Mix_FreeChunk(sound.chunk);
        sound.chunk = nullptr;
      }
    }
  }

  size_t DecodedBytes() const override {
    size_t bytes = 0;
    for (const Sound& sound : sounds_) bytes += sound.chunk ? sound.chunk->alen : 0;
    return bytes;
  }

  void ReleaseSound(SoundHandle sound) override {
    Sound* record = Find(sound);
    if (!record) return;
    // Stop the channels still playing it before the samples go away.
    for (int i = 0; i < channelCount_; ++i) {
      if (playing_[i] == sound.id && Mix_Playing(i)) Mix_HaltChannel(i);
    }
    if (record->chunk) Mix_FreeChunk(record->chunk);
    record->chunk = nullptr;
    record->onDemand = false;
    record->decodeAtFirstPlay = false;
    record->streamBytes.reset();
    record->encoded.clear();
  }

  void Release() override {
    if (!deviceOpen_) return;
    Mix_HaltChannel(-1);
    for (Sound& sound : sounds_) {
      if (sound.chunk) Mix_FreeChunk(sound.chunk);
    }
    sounds_.clear();
    if (silence_) Mix_FreeChunk(silence_);
    silence_ = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
    channelCount_ = 0;
  }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // none while an on-demand sound is not playing
    uint32_t mode = kSoundModeDefault;
    bool onDemand = false;
    bool decodeAtFirstPlay = false;  // a short sound not played yet
    std::string encoded;  // the file's bytes, kept by an on-demand sound and an unplayed one
    // The file's bytes of a streamed sound, shared with each play of it.
    std::shared_ptr<const std::string> streamBytes;
    SoundGroup group = SoundGroup::Effects;
  };

  static float Clamp01(float value) { return value < 0.f ? 0.f : (value > 1.f ? 1.f : value); }

  // A new play: full channel volume within its group.
  // The first channel with nothing on it (a paused one still holds its sound), or -1.
  int FreeChannel() const {
    for (int index = 0; index < channelCount_ && index < kMaxChannels; ++index) {
      if (!Mix_Playing(index)) return index;
    }
    return -1;
  }

  // What a channel may lose to a new sound when all are busy: a one-shot effect that is playing.
  // Loops (footsteps held by a character, ambience), streams, music and paused sounds are kept:
  // their owners expect them back.
  void MarkStart(int index, bool kept) {
    startOrders_[index] = ++starts_;
    keptChannels_[index] = kept;
  }

  bool MayBeTaken(int index) const {
    return !keptChannels_[index] && channelGroups_[index] == SoundGroup::Effects && Mix_Playing(index) &&
           !Mix_Paused(index);
  }

  // The quietest channel that may be taken, the oldest of equals; -1 when none may.
  int ChannelToTake() const {
    int chosen = -1;
    for (int index = 0; index < channelCount_ && index < kMaxChannels; ++index) {
      if (!MayBeTaken(index)) continue;
      if (chosen < 0 || Quieter(index, chosen)) chosen = index;
    }
    return chosen;
  }

  bool Quieter(int index, int than) const {
    if (channelVolumes_[index] != channelVolumes_[than]) return channelVolumes_[index] < channelVolumes_[than];
    return startOrders_[index] < startOrders_[than];
  }

  void StartVolume(int index, SoundGroup group) {
    channelGroups_[index] = group;
    channelVolumes_[index] = 1.f;
    ApplyVolume(index);
  }

  void ApplyVolume(int index) {
    const float volume = channelVolumes_[index] * groupVolumes_[static_cast<int>(channelGroups_[index])];
    Mix_Volume(index, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  // One play of a streamed sound; owned by its channel's effect, freed when the effect is done.
  struct ChannelStream {
    MixerAudioSystem* owner = nullptr;
    int index = 0;
    bool loop = false;
    std::shared_ptr<const std::string> bytes;  // kept while it plays, whatever becomes of the sound
    MusicStream stream;
    std::atomic<bool> ended{false};
  };

  Sound* Find(SoundHandle sound) {
    if (sound.id < 0 || sound.id >= static_cast<int32_t>(sounds_.size())) return nullptr;
    Sound& record = sounds_[sound.id];
    return record.chunk || record.onDemand || record.decodeAtFirstPlay || record.streamBytes ? &record
                                                                                            : nullptr;
  }

  // The format the mix runs in, as the device opened it.
  struct MixFormat {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
  };
  static bool QueryMix(MixFormat& mix) { return Mix_QuerySpec(&mix.rate, &mix.format, &mix.channels) != 0; }

  // The bytes an Ogg Vorbis file's samples take in the mix (its headers are read, to know it can
  // be played); 0 for a file that is not one.
  size_t OggMixBytes(const std::string& encoded) const {
    MixFormat mix;
    if (!QueryMix(mix)) return 0;
    const int frameBytes = int(SDL_AUDIO_BITSIZE(mix.format) / 8) * mix.channels;
    return MusicStream::MixBytes(encoded, frameBytes, mix.rate);
  }

  ChannelHandle PlayStream(int32_t id, Sound& record, bool paused) {
    MixFormat mix;
    if (!QueryMix(mix)) return {};
    auto play = std::make_unique<ChannelStream>();
    play->owner = this;
    play->loop = record.mode == kSoundModeLoopNormal;
    play->bytes = record.streamBytes;
    if (!play->stream.Open(*play->bytes, mix.format, mix.channels, mix.rate)) return {};
    if (!silence_) {
      silence_ = Mix_QuickLoad_RAW(silenceBytes_, kSilenceBytes);
      if (!silence_) return {};
    }
    // Paused until the stream is on the channel, so no silence is mixed first.
    int index = Mix_PlayChannel(-1, silence_, -1);
    if (index < 0) {
      index = ChannelToTake();
      if (index >= 0) Mix_HaltChannel(index);
      if (index >= 0 && Mix_PlayChannel(index, silence_, -1) < 0) return {};
    }
    if (index < 0 || index >= kMaxChannels) return {};
    Mix_Pause(index);
    play->index = index;
    if (!Mix_RegisterEffect(index, WriteStream, StreamDone, play.get())) {
      Mix_HaltChannel(index);
      return {};
    }
    streams_[index] = play.release();
    if (!paused) Mix_Resume(index);
    playing_[index] = id;
    MarkStart(index, true);
    StartVolume(index, record.group);
    return {index, ++generations_[index]};
  }

  static void WriteStream(int, void* samples, int length, void* data) {
    ChannelStream& play = *static_cast<ChannelStream*>(data);
    if (!play.stream.Fill(static_cast<uint8_t*>(samples), length, play.loop)) play.ended = true;
  }

  // The channel stopped (halted, or reused): its stream goes with it.
  static void StreamDone(int, void* data) {
    ChannelStream* play = static_cast<ChannelStream*>(data);
    if (play->owner->streams_[play->index] == play) play->owner->streams_[play->index] = nullptr;
    delete play;
  }

  static Mix_Chunk* Decode(const std::string& encoded) {
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    return source ? Mix_LoadWAV_RW(source, 1) : nullptr;
  }

  // Paused channels count: they hold on to their samples.
  bool IsOnAChannel(int32_t id) const {
    for (int i = 0; i < channelCount_; ++i) {
      if (playing_[i] == id && Mix_Playing(i)) return true;
    }
    return false;
  }

  static bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  void OpenDevice() {
    if (deviceOpen_ || openTried_) return;
    openTried_ = true;
    Mix_Init(MIX_INIT_OGG);
    deviceOpen_ = TryOpen();
    if (!deviceOpen_) {
      std::printf("No usable audio device (%s); sound runs on the dummy driver\n", SDL_GetError());
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      deviceOpen_ = TryOpen();
    }
  }

  bool openTried_ = false;
  bool deviceOpen_ = false;
  int channelCount_ = 0;
  std::vector<Sound> sounds_;
  Mix_Chunk* silence_ = nullptr;
  Uint8 silenceBytes_[kSilenceBytes] = {};
  ChannelStream* streams_[kMaxChannels] = {};
  uint32_t generations_[kMaxChannels] = {};
  int32_t playing_[kMaxChannels] = {};
  float channelVolumes_[kMaxChannels] = {};
  SoundGroup channelGroups_[kMaxChannels] = {};
  float groupVolumes_[2] = {1.f, 1.f};
  uint64_t startOrders_[kMaxChannels] = {};  // when each channel's play began, in plays
  uint64_t starts_ = 0;
  bool keptChannels_[kMaxChannels] = {};  // a loop or a stream: never taken by a new sound
};

}  // namespace

std::unique_ptr<AudioSystem> CreateAudioSystem() { return std::make_unique<MixerAudioSystem>(); }

}  // namespace Platform
