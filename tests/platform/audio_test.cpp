#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio.h"

namespace {

// The real SDL_mixer device on the dummy driver, with the sounds the build generates.
TEST(PlatformAudio, MixerPlaysGeneratedSoundsWithGenerationHandles) {
  std::unique_ptr<Platform::AudioSystem> audio = Platform::CreateAudioSystem();
  ASSERT_GE(audio->GetNumDrivers(), 1);
  ASSERT_TRUE(audio->Init(32));
  // The game's sounds are mono: a mono mix keeps their decoded samples at half the bytes.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  EXPECT_EQ(channels, 1);

  EXPECT_TRUE(audio->CreateSound("Resource Files\\Sounds\\NoSuchFile.ogg").IsNone());
  const Platform::SoundHandle blip = audio->CreateSound("Resource Files\\Sounds\\Blip.ogg");
  const Platform::SoundHandle loop = audio->CreateSound("Resource Files\\Sounds\\L_Ambience.ogg");
  ASSERT_FALSE(blip.IsNone());
  ASSERT_FALSE(loop.IsNone());
  EXPECT_TRUE(audio->SetMode(loop, Platform::kSoundModeLoopNormal));

  // The looping sound: a loaded machine can let the short blip end before the next line looks.
  const Platform::ChannelHandle first = audio->PlaySound(loop, false);
  ASSERT_FALSE(first.IsNone());
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->SetPaused(first, true));
  bool paused = false;
  EXPECT_TRUE(audio->GetPaused(first, paused));
  EXPECT_TRUE(paused);
  EXPECT_TRUE(audio->SetPosition(first, 0));
  EXPECT_TRUE(audio->Stop(first));
  EXPECT_FALSE(audio->IsPlaying(first));

  // The freed channel is reused; the old handle must not reach the new play.
  const Platform::ChannelHandle second = audio->PlaySound(loop, false);
  ASSERT_FALSE(second.IsNone());
  EXPECT_EQ(second.index, first.index);
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_FALSE(audio->SetPaused(first, true));
  EXPECT_FALSE(audio->Stop(first));
  EXPECT_TRUE(audio->IsPlaying(second));
  Platform::ChannelHandle looked;
  EXPECT_TRUE(audio->GetChannel(second.index, looked));
  EXPECT_EQ(looked, second);

  // A short sound ends by itself; the looping one keeps playing.
  const Platform::ChannelHandle shortPlay = audio->PlaySound(blip, false);
  for (int wait = 0; wait < 100 && audio->IsPlaying(shortPlay); ++wait) SDL_Delay(20);
  EXPECT_FALSE(audio->IsPlaying(shortPlay));
  EXPECT_TRUE(audio->IsPlaying(second));
  audio->Release();
}

}  // namespace

namespace {

// No output device opens: the game goes on silently on SDL's dummy driver.
TEST(PlatformAudio, FallsBackToTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<Platform::AudioSystem> audio = Platform::CreateAudioSystem();
  EXPECT_GE(audio->GetNumDrivers(), 1);
  EXPECT_TRUE(audio->Init(32));
  const Platform::SoundHandle blip = audio->CreateSound("Resource Files\\Sounds\\Blip.ogg");
  EXPECT_FALSE(blip.IsNone());
  EXPECT_FALSE(audio->PlaySound(blip, false).IsNone());
  audio->Release();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

namespace {

// Music keeps only its file bytes and streams from them: no decoded samples are held while it
// plays, pauses, rewinds or plays twice at once; a short sound is decoded at its first play (not
// at load, which would slow the start-up) and then stays decoded. Playing, pausing,
// rewinding and releasing behave as for any sound, and the stream really plays.
TEST(PlatformAudio, LongSoundsStreamWithoutHoldingDecodedSamples) {
  std::unique_ptr<Platform::AudioSystem> audio = Platform::CreateAudioSystem();
  ASSERT_TRUE(audio->Init(32));
  const Platform::SoundHandle blip = audio->CreateSound("Resource Files\\Sounds\\Blip.ogg");
  ASSERT_FALSE(blip.IsNone());
  EXPECT_EQ(audio->DecodedBytes(), 0u);
  const Platform::ChannelHandle blipPlay = audio->PlaySound(blip, false);
  EXPECT_FALSE(blipPlay.IsNone());
  const size_t shortBytes = audio->DecodedBytes();
  EXPECT_GT(shortBytes, 0u);
  EXPECT_TRUE(audio->Stop(blipPlay));
  audio->Update();
  EXPECT_EQ(audio->DecodedBytes(), shortBytes);
  const Platform::SoundHandle music = audio->CreateSound("Resource Files\\Sounds\\L_MenuTheme.ogg");
  ASSERT_FALSE(music.IsNone());
  EXPECT_EQ(audio->DecodedBytes(), shortBytes);
  EXPECT_TRUE(audio->SetMode(music, Platform::kSoundModeLoopNormal));

  const Platform::ChannelHandle first = audio->PlaySound(music, false);
  ASSERT_TRUE(audio->IsPlaying(first));
  bool paused = true;
  EXPECT_TRUE(audio->GetPaused(first, paused));
  EXPECT_FALSE(paused);
  // The mixer's thread pulls the stream through the channel.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  audio->Update();
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_EQ(audio->DecodedBytes(), shortBytes);
  EXPECT_TRUE(audio->SetPaused(first, true));
  EXPECT_TRUE(audio->GetPaused(first, paused));
  EXPECT_TRUE(paused);
  EXPECT_TRUE(audio->SetPosition(first, 0));
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->SetPaused(first, false));
  EXPECT_TRUE(audio->Stop(first));
  audio->Update();
  EXPECT_FALSE(audio->IsPlaying(first));

  const Platform::ChannelHandle again = audio->PlaySound(music, false);
  const Platform::ChannelHandle overlap = audio->PlaySound(music, true);
  EXPECT_TRUE(audio->IsPlaying(again));
  EXPECT_TRUE(audio->IsPlaying(overlap));
  EXPECT_NE(again.index, overlap.index);
  EXPECT_TRUE(audio->GetPaused(overlap, paused));
  EXPECT_TRUE(paused);
  EXPECT_EQ(audio->DecodedBytes(), shortBytes);
  EXPECT_TRUE(audio->Stop(again));
  audio->Update();
  EXPECT_TRUE(audio->IsPlaying(overlap));
  audio->ReleaseSound(music);
  EXPECT_FALSE(audio->IsPlaying(overlap));
  EXPECT_TRUE(audio->PlaySound(music, false).IsNone());
  EXPECT_EQ(audio->DecodedBytes(), shortBytes);
  audio->Release();
}

}  // namespace

namespace {

std::atomic<int> loudSamples{0};

void CountLoudSamples(void*, Uint8* stream, int length) {
  const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < length / 2; ++i) {
    if (std::abs(samples[i]) > 64) loudSamples.fetch_add(1);
  }
}

// A sound started paused makes no sample until it is resumed, and then plays at its group's
// volume (it is started silent: the mixer has no paused start).
TEST(PlatformAudio, ASoundStartedPausedIsSilentUntilResumed) {
  std::unique_ptr<Platform::AudioSystem> audio = Platform::CreateAudioSystem();
  ASSERT_TRUE(audio->Init(32));
  Mix_HaltChannel(-1);
  const Platform::SoundHandle loop = audio->CreateSound("Resource Files\\Sounds\\L_Ambience.ogg");
  ASSERT_FALSE(loop.IsNone());
  EXPECT_TRUE(audio->SetMode(loop, Platform::kSoundModeLoopNormal));
  loudSamples = 0;
  Mix_SetPostMix(CountLoudSamples, nullptr);
  const Platform::ChannelHandle play = audio->PlaySound(loop, true);
  ASSERT_FALSE(play.IsNone());
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(loudSamples.load(), 0) << "the paused start was heard";
  EXPECT_GT(Mix_Volume(play.index, -1), 0) << "the volume is set while paused";
  EXPECT_TRUE(audio->SetPaused(play, false));
  for (int wait = 0; wait < 50 && loudSamples.load() == 0; ++wait) SDL_Delay(20);
  Mix_SetPostMix(nullptr, nullptr);
  EXPECT_GT(loudSamples.load(), 0) << "the resumed sound was not heard";
  audio->Release();
}

}  // namespace
