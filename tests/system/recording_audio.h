/*
 * Keeps an audio system's state in plain public members that a test can set and inspect. A sound
 * handle is an index into the lists of created sounds, and a channel handle pairs an index with a
 * generation. Calls taking a channel handle go through Live, which turns away handles whose sound
 * has ended or been replaced.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/audio.h"

// A sound device that plays nothing and writes down every call, with channels that keep playing
// until a test ends them.
class RecordingAudio : public Platform::AudioSystem {
 public:
  struct Channel {
    int sound = -1;
    // Goes up with each play on this channel and is never reset, so the first handle given out
    // carries 1.
    uint32_t generation = 0;
    bool playing = false;
    bool paused = false;
    float volume = 1.f;
  };

  int drivers = 1;
  std::vector<std::string> files;  // CreateSound calls, in order
  std::vector<uint32_t> modes;     // mode per created sound
  // Paths for which CreateSound returns an empty handle; they take no place in files or modes, so
  // ids stay in step with both.
  std::vector<std::string> undecodable;
  std::vector<std::string> calls;
  Channel channels[32];
  bool released = false;

  int GetNumDrivers() override { return drivers; }
  bool Init(int) override {
    calls.push_back("init");
    return true;
  }
  Platform::SoundHandle CreateSound(const std::string& path) override {
    for (const std::string& bad : undecodable) {
      if (bad == path) return {};
    }
    files.push_back(path);
    modes.push_back(0);
    return {static_cast<int32_t>(files.size() - 1)};
  }
  bool SetMode(Platform::SoundHandle sound, uint32_t mode) override {
    // Only the empty handle is refused; any other id is used directly as an index, so it must come
    // from CreateSound on this object.
    if (sound.IsNone()) return false;
    modes[sound.id] = mode;
    return true;
  }
  Platform::ChannelHandle PlaySound(Platform::SoundHandle sound, bool paused) override {
    if (sound.IsNone()) return {};
    for (int i = 0; i < 32; ++i) {
      // The lowest free channel is taken; a paused one still counts as playing and stays occupied.
      if (channels[i].playing) continue;
      // If channel 0 finishes and is played again, its generation goes from 1 to 2, and the old
      // handle {0, 1} no longer matches.
      channels[i] = {sound.id, channels[i].generation + 1, true, paused, 1.f};
      calls.push_back("play " + files[sound.id] + " on " + std::to_string(i));
      return {i, channels[i].generation};
    }
    // With all 32 channels busy the caller gets an empty handle, and nothing is logged.
    return {};
  }
  Channel* Live(Platform::ChannelHandle handle) {
    if (handle.index < 0 || handle.index >= 32) return nullptr;
    Channel& channel = channels[handle.index];
    return channel.playing && channel.generation == handle.generation ? &channel : nullptr;
  }
  // Leaves no entry in calls; a test reads the volume from the channel itself.
  bool SetVolume(Platform::ChannelHandle handle, float volume) override {
    Channel* channel = Live(handle);
    if (channel) channel->volume = volume;
    return channel != nullptr;
  }
  bool SetPaused(Platform::ChannelHandle handle, bool paused) override {
    Channel* channel = Live(handle);
    if (!channel) return false;
    channel->paused = paused;
    calls.push_back(std::string(paused ? "pause " : "resume ") + std::to_string(handle.index));
    return true;
  }
  bool GetPaused(Platform::ChannelHandle handle, bool& paused) override {
    Channel* channel = Live(handle);
    // The caller's variable keeps its value when the handle is stale.
    if (channel) paused = channel->paused;
    return channel != nullptr;
  }
  bool IsPlaying(Platform::ChannelHandle handle) override { return Live(handle) != nullptr; }
  bool Stop(Platform::ChannelHandle handle) override {
    Channel* channel = Live(handle);
    if (!channel) return false;
    channel->playing = false;
    calls.push_back("stop " + std::to_string(handle.index));
    return true;
  }
  bool SetPosition(Platform::ChannelHandle handle, uint32_t ms) override {
    if (!Live(handle)) return false;
    calls.push_back("position " + std::to_string(handle.index) + " " + std::to_string(ms));
    return true;
  }
  bool GetChannel(int index, Platform::ChannelHandle& handle) override {
    if (index < 0 || index >= 32 || !channels[index].playing) return false;
    // Hands out the current generation, so the handle works like the one PlaySound returned.
    handle = {index, channels[index].generation};
    return true;
  }
  void Update() override { calls.push_back("update"); }
  void ReleaseSound(Platform::SoundHandle sound) override {
    // The sound stays in files, which keeps later ids valid, and channels playing it carry on.
    if (!sound.IsNone()) calls.push_back("release " + files[sound.id]);
  }
  void Release() override { released = true; }

  // The sound on a channel ends by itself.
  void Finish(int index) { channels[index].playing = false; }
  int PlayCount() const {
    int count = 0;
    for (const std::string& call : calls) count += call.rfind("play ", 0) == 0 ? 1 : 0;
    return count;
  }
};
