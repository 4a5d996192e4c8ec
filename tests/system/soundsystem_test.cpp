#include <gtest/gtest.h>

#include "recording_audio.h"
#include "system/programstate.h"
#include "system/resourcescan.h"
#include "system/soundsystem.h"

namespace {

class SoundSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 1.f / 60.f;
    // Load uses the device it finds here, so the recorder has to be in place first.
    fmodSystem = &audio;
    // Five entries but four distinct paths: Hit.ogg comes twice. The three Forest names differ in
    // the case and place of the L_ mark.
    soundFiles = {"Resource Files\\Sounds\\Hit.ogg", "Resource Files\\Music\\L_Forest.ogg",
                  "Resource Files\\Sounds\\l_Forest.ogg", "Resource Files\\Sounds\\Forest_L_.ogg",
                  "Resource Files\\Sounds\\Hit.ogg"};
    ASSERT_TRUE(SoundSystem::Load());
  }
  void TearDown() override {
    // Runs while the recorder still exists, as fixture members are destroyed after TearDown. One
    // test has already unloaded by then, so a second Unload must be harmless.
    SoundSystem::Unload();
    soundFiles.clear();
  }
  RecordingAudio audio;
};

TEST_F(SoundSystemTest, LoadsEachPathOnceAndLoopsOnlyCapitalLUnderscore) {
  // The files keep the order of the list without the repeat: Hit, L_Forest, l_Forest, Forest_L_.
  // The modes below use the same indices.
  ASSERT_EQ(audio.files.size(), 4u);
  EXPECT_EQ(loadedSounds.size(), 4u);
  EXPECT_EQ(audio.modes[0], Platform::kSoundModeDefault);
  EXPECT_EQ(audio.modes[1], Platform::kSoundModeLoopNormal);
  EXPECT_EQ(audio.modes[2], Platform::kSoundModeDefault);
  EXPECT_EQ(audio.modes[3], Platform::kSoundModeDefault);
  // A path that is already loaded is refused.
  EXPECT_FALSE(SoundSystem::LoadSound("Resource Files\\Sounds\\Hit.ogg", 0));
  // The mark also counts when no folder stands before the file name.
  EXPECT_EQ(SoundSystem::ModeForPath("L_Bare.ogg"), Platform::kSoundModeLoopNormal);
}

TEST_F(SoundSystemTest, EffectOverlapsAndKeepsNoChannel) {
  Platform::ChannelHandle slot;
  for (int i = 0; i < 3; ++i) SoundSystem::Play("Resource Files\\Sounds\\Hit.ogg", Effect, slot);
  EXPECT_EQ(audio.PlayCount(), 3);
  int playing = 0;
  for (const auto& channel : audio.channels) playing += channel.playing ? 1 : 0;
  EXPECT_EQ(playing, 3);
  // An Effect play never hands its channel back, so the caller cannot stop or pause it through the
  // slot.
  EXPECT_TRUE(slot.IsNone());
}

TEST_F(SoundSystemTest, BackgroundReplacesSlotAndLeavesOldChannelPlaying) {
  Platform::ChannelHandle slot;
  SoundSystem::Play("Resource Files\\Music\\L_Forest.ogg", Background, slot);
  const Platform::ChannelHandle first = slot;
  SoundSystem::Play("Resource Files\\Music\\L_Forest.ogg", Background, slot);
  // The slot now names the new channel. The first one plays on and can be reached only through the
  // copy taken above.
  EXPECT_NE(slot, first);
  EXPECT_TRUE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(slot));
}

TEST_F(SoundSystemTest, InterruptibleResumesItsChannelAndRestartsOnceEnded) {
  Platform::ChannelHandle slot;
  SoundSystem::Play("Resource Files\\Sounds\\Hit.ogg", Interruptible, slot);
  const Platform::ChannelHandle first = slot;
  audio.SetPaused(slot, true);
  // The kept channel still exists, so this call unpauses it instead of starting a second one; the
  // play count stays at 1.
  SoundSystem::Play("Resource Files\\Sounds\\Hit.ogg", Interruptible, slot);
  EXPECT_EQ(slot, first);
  EXPECT_EQ(audio.PlayCount(), 1);
  EXPECT_FALSE(audio.channels[first.index].paused);

  // Once the kept channel has ended, the next play must sound again.
  audio.Finish(first.index);
  SoundSystem::Play("Resource Files\\Sounds\\Hit.ogg", Interruptible, slot);
  EXPECT_EQ(audio.PlayCount(), 2);
  EXPECT_TRUE(audio.IsPlaying(slot));
}

TEST_F(SoundSystemTest, UnknownPathChangesNothing) {
  // An arbitrary handle that is not the empty one, so clearing the slot would be noticed as well
  // as filling it.
  Platform::ChannelHandle slot{7, 3};
  SoundSystem::Play("Resource Files\\Sounds\\Missing.ogg", Background, slot);
  // The path exists in another case: the lookup is case-sensitive.
  SoundSystem::Play("resource files\\sounds\\hit.ogg", Background, slot);
  EXPECT_EQ(audio.PlayCount(), 0);
  EXPECT_EQ(slot, (Platform::ChannelHandle{7, 3}));
}

TEST_F(SoundSystemTest, DelayedPlayWaitsOneStepPerCall) {
  SoundEntry entry;
  entry.path = "Resource Files\\Sounds\\Hit.ogg";
  entry.delay = 0.5f;
  entry.pending = 1;
  int calls = 0;
  // The limit of 100 ends the loop if pending is never cleared.
  while (entry.pending && calls < 100) {
    SoundSystem::ServeDelayedPlay(entry, fixedDeltaTime);
    ++calls;
  }
  // A delay of 0.5 s at 1/60 s per call takes 30 calls; one either way allows for float rounding
  // in the repeated steps.
  EXPECT_NEAR(calls, 30, 1);
  EXPECT_EQ(audio.PlayCount(), 1);
  // With pending at zero a further call plays nothing, so one request sounds once.
  SoundSystem::ServeDelayedPlay(entry, fixedDeltaTime);
  EXPECT_EQ(audio.PlayCount(), 1);
}

TEST_F(SoundSystemTest, FocusResumesOnlyWhatFocusPaused) {
  // The three entries cover a playing channel, one paused before the focus was lost, and one that
  // has no channel at all.
  SoundEntry playing, pausedOnPurpose, empty;
  playing.path = pausedOnPurpose.path = "Resource Files\\Music\\L_Forest.ogg";
  SoundSystem::Play(playing.path, Background, playing.channel);
  SoundSystem::Play(pausedOnPurpose.path, Background, pausedOnPurpose.channel);
  audio.SetPaused(pausedOnPurpose.channel, true);

  for (SoundEntry* entry : {&playing, &pausedOnPurpose, &empty}) SoundSystem::PauseForFocusLoss(*entry);
  EXPECT_TRUE(audio.channels[playing.channel.index].paused);
  for (SoundEntry* entry : {&playing, &pausedOnPurpose, &empty}) SoundSystem::ResumeAfterFocusLoss(*entry);
  EXPECT_FALSE(audio.channels[playing.channel.index].paused);
  // PauseForFocusLoss must remember which channels it paused itself; resuming everything that is
  // paused would start this one too.
  EXPECT_TRUE(audio.channels[pausedOnPurpose.channel.index].paused);
}

TEST_F(SoundSystemTest, UnloadStopsChannelsAndReleasesSounds) {
  Platform::ChannelHandle slot;
  SoundSystem::Play("Resource Files\\Sounds\\Hit.ogg", Background, slot);
  SoundSystem::Unload();
  // Unload clears the global pointer, but the fixture owns the recorder, so it can still be asked.
  EXPECT_FALSE(audio.IsPlaying(slot));
  EXPECT_TRUE(audio.released);
  EXPECT_TRUE(loadedSounds.empty());
  EXPECT_EQ(fmodSystem, nullptr);
}

TEST(SoundSystemFiles, UndecodableFileIsListedAndPlaysNothing) {
  RecordingAudio audio;
  // Set before Load, which is why this test does not use the fixture: its SetUp would already have
  // loaded.
  audio.undecodable = {"Resource Files\\Sounds\\Broken.ogg"};
  fmodSystem = &audio;
  soundFiles = {"Resource Files\\Sounds\\Broken.ogg"};
  ASSERT_TRUE(SoundSystem::Load());
  ASSERT_EQ(loadedSounds.size(), 1u);
  // The failed file keeps its entry with an empty sound handle, and Play has to check for that
  // before it touches the slot.
  EXPECT_TRUE(loadedSounds[0].sound.IsNone());
  Platform::ChannelHandle slot;
  SoundSystem::Play("Resource Files\\Sounds\\Broken.ogg", Background, slot);
  EXPECT_EQ(audio.PlayCount(), 0);
  EXPECT_TRUE(slot.IsNone());
  SoundSystem::Unload();
  soundFiles.clear();
}

}  // namespace

namespace {

// The real mixer (SDL's dummy driver) with every channel busy: a new sound takes the channel of
// the oldest one-shot effect; music, loops and a paused sound keep theirs.
TEST(SoundSystemDevice, ANewSoundTakesTheOldestEffectsChannelWhenAllAreBusy) {
  const std::string music = "Resource Files\\Sounds\\L_BossTheme.ogg";
  const std::string loop = "Resource Files\\Sounds\\L_Ambience.ogg";
  const std::string effect = "Resource Files\\Sounds\\BossDeath.ogg";  // 2.6 s: outlasts the test
  const std::string roar = "Resource Files\\Sounds\\BossRoar.ogg";
  // With no device set, Load opens the real one.
  fmodSystem = nullptr;
  soundFiles = {music, loop, effect, roar};
  ASSERT_TRUE(SoundSystem::Load());
  ASSERT_NE(fmodSystem, nullptr);
  Platform::ChannelHandle musicSlot, loopSlot, pausedSlot, effectSlots[kSoundChannelCount], roarSlot;
  SoundSystem::Play(music, Background, musicSlot);
  SoundSystem::Play(loop, Background, loopSlot);
  SoundSystem::Play(effect, Interruptible, pausedSlot);
  fmodSystem->SetPaused(pausedSlot, true);
  // Three channels are taken already: the music, the loop and the paused effect.
  const int effects = kSoundChannelCount - 3;
  // Played as Background so that each handle is kept for the checks. The file name has no L_ mark,
  // so these are still one-shots that may be cut off.
  for (int i = 0; i < effects; ++i) SoundSystem::Play(effect, Background, effectSlots[i]);
  for (int i = 0; i < kSoundChannelCount; ++i) {
    Platform::ChannelHandle busy;
    ASSERT_TRUE(fmodSystem->GetChannel(i, busy)) << "channel " << i << " is free";
  }

  SoundSystem::Play(roar, Background, roarSlot);
  ASSERT_TRUE(fmodSystem->IsPlaying(roarSlot)) << "the roar found no channel";
  EXPECT_EQ(roarSlot.index, effectSlots[0].index);
  // The index is in use again, yet the old handle no longer counts as playing, so a stale handle
  // cannot be taken for the new sound.
  EXPECT_FALSE(fmodSystem->IsPlaying(effectSlots[0]));
  for (int i = 1; i < effects; ++i) EXPECT_TRUE(fmodSystem->IsPlaying(effectSlots[i]));
  bool paused = false;
  EXPECT_TRUE(fmodSystem->IsPlaying(musicSlot));
  EXPECT_TRUE(fmodSystem->IsPlaying(loopSlot));
  EXPECT_TRUE(fmodSystem->GetPaused(pausedSlot, paused));
  EXPECT_TRUE(paused);
  // The next one-shot goes in turn: the roar is now the newest.
  Platform::ChannelHandle next;
  SoundSystem::Play(effect, Background, next);
  // The roar replaced effect 0, which leaves effect 1 as the oldest.
  EXPECT_EQ(next.index, effectSlots[1].index);
  EXPECT_TRUE(fmodSystem->IsPlaying(roarSlot));

  // Nothing but loops: nothing is cut off, and the new sound is not heard.
  for (int i = 0; i < kSoundChannelCount; ++i) {
    Platform::ChannelHandle channel;
    if (fmodSystem->GetChannel(i, channel)) fmodSystem->Stop(channel);
  }
  Platform::ChannelHandle loops[kSoundChannelCount];
  // Each Background play takes a channel of its own, so this fills them all with loops.
  for (Platform::ChannelHandle& slot : loops) SoundSystem::Play(loop, Background, slot);
  Platform::ChannelHandle unheard;
  SoundSystem::Play(roar, Background, unheard);
  EXPECT_FALSE(fmodSystem->IsPlaying(unheard));
  for (const Platform::ChannelHandle& slot : loops) EXPECT_TRUE(fmodSystem->IsPlaying(slot));
  SoundSystem::Unload();
  soundFiles.clear();
}

}  // namespace
