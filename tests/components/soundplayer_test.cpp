/*
 * Checks the component that plays an object's sounds, against an audio backend that records calls
 * instead of making noise. A player binds to the identifier list of a sound-making component
 * already on its object, and Play takes an index into its entries. Delayed plays wait until
 * SoundSystem::Update has counted them down. Each player is also listed in the global
 * soundPlayers, which the focus and exit functions go through, so the tests check that list
 * whenever players come and go.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <sstream>

#include "gamefiles/boss/bosscore.h"
#include "objects/addcomponentbyname.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "system/recording_audio.h"
#include "support/headlessimgui.h"
#include "system/programstate.h"
#include "system/resourcescan.h"
#include "components/soundplayer.h"

namespace {

const char* const kHit = "Resource Files\\Sounds\\Hit.ogg";
const char* const kLoop = "Resource Files\\Sounds\\L_Ambience.ogg";

// Gives each test a fresh recorder and one object with a BossCore and a SoundPlayer. The order in
// SetUp matters: the backend and the file list must be set before Load, and BossCore must be added
// before the player that binds to it.
class SoundPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 1.f / 60.f;
    fmodSystem = &audio;
    soundFiles = {kHit, kLoop};
    ASSERT_TRUE(SoundSystem::Load());
    object = new GameObject("Core");
    object->AddComponent<BossCore>();
    player = static_cast<SoundPlayer*>(AddComponentByName("class SoundPlayer", object));
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    // The objects go before the sound system, because a player's destructor still stops channels.
    GameObject::DeleteTree(object);
    SoundSystem::Unload();
    soundFiles.clear();
  }
  // n frames of SoundSystem::Update.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) SoundSystem::Update();
  }
  RecordingAudio audio;
  GameObject* object = nullptr;
  SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, CreationByNameRegistersAndBindsToTheSoundMaker) {
  ASSERT_EQ(player->soundIdentifiers_, &bossCoreSoundIdentifiers);
  EXPECT_EQ(player->entries_.size(), 2u);
  ASSERT_EQ(soundPlayers.size(), 1u);
  EXPECT_EQ(soundPlayers[0], player);
}

// Binding happens once, at creation. A BossCore added afterwards is not picked up, so the player
// keeps a null list and no entries, and Play finds nothing at index 0.
TEST_F(SoundPlayerTest, PlayerBeforeItsSoundMakerHasNoList) {
  GameObject* early = new GameObject("Early");
  auto* unbound = static_cast<SoundPlayer*>(AddComponentByName("class SoundPlayer", early));
  early->AddComponent<BossCore>();
  EXPECT_EQ(unbound->soundIdentifiers_, nullptr);
  EXPECT_TRUE(unbound->entries_.empty());
  unbound->Play(0);  // nothing to play, nothing breaks
  EXPECT_EQ(audio.PlayCount(), 0);
  GameObject::DeleteTree(early);
  EXPECT_EQ(soundPlayers.size(), 1u);
}

TEST_F(SoundPlayerTest, ImmediateAndDelayedPlays) {
  player->entries_[0] = {};
  player->entries_[0].path = kHit;
  player->entries_[1].path = kHit;
  // A quarter of a second is 15 frames at 60 a second, so frame 14 is still silent and frame 15
  // plays.
  player->entries_[1].delay = 0.25f;
  player->Play(0);
  EXPECT_EQ(audio.PlayCount(), 1);
  player->Play(1);
  Frames(14);
  EXPECT_EQ(audio.PlayCount(), 1);
  Frames(1);
  EXPECT_EQ(audio.PlayCount(), 2);
  EXPECT_EQ(player->entries_[1].pending, 0u);
}

// A second Play replaces the wait instead of adding another. At 14 frames after it, 20 frames have
// passed since the first call, which would have played at frame 15. The last 30 frames show that
// no second sound is queued.
TEST_F(SoundPlayerTest, SecondPlayRestartsTheWait) {
  player->entries_[1].path = kHit;
  player->entries_[1].delay = 0.25f;
  player->Play(1);
  Frames(6);  // 0.1 s
  player->Play(1);
  Frames(14);
  EXPECT_EQ(audio.PlayCount(), 0);
  Frames(1);
  EXPECT_EQ(audio.PlayCount(), 1);
  Frames(30);
  EXPECT_EQ(audio.PlayCount(), 1);
}

// BossCore has two identifiers, but here one entry is left, so index 1 is a valid identifier
// without an entry. Play must check both ends of the range against the entries, since -1 turned
// into an unsigned index would be huge.
TEST_F(SoundPlayerTest, IndexWithoutEntryIsIgnored) {
  player->entries_.resize(1);
  player->entries_[0].path = kHit;
  player->Play(1);
  player->Play(7);
  player->Play(-1);
  EXPECT_EQ(audio.PlayCount(), 0);
  player->Play(0);
  EXPECT_EQ(audio.PlayCount(), 1);
}

// An entry takes three lines: path, delay and the type as a number, where Background is 1 and
// Effect 0. An empty path is written as "None" so that its line is not blank.
TEST_F(SoundPlayerTest, SerializeWritesCountThenPathDelayType) {
  player->entries_[0].path = kLoop;
  player->entries_[0].delay = 0.5f;
  player->entries_[0].type = Background;
  EXPECT_EQ(player->Serialize(),
            "class SoundPlayer\n2\nResource Files\\Sounds\\L_Ambience.ogg\n0.500000\n1\nNone\n0.000000\n0\n");
}

// The stored count decides the number of entries, even when it exceeds the two identifiers, as the
// first case shows with 3. It is bounded by the entries really present, so a count of 1000000000
// with one entry gives one.
TEST_F(SoundPlayerTest, DeserializeReadsStoredCountAndGuardsBadValues) {
  struct Case {
    const char* text;
    size_t entries;
    int32_t firstType;
    const char* firstPath;
  };
  const Case cases[] = {
      {"3\nA.ogg\n0.1\n2\nNone\n0\n0\nC.ogg\n0\n1\n", 3, Interruptible, "A.ogg"},
      {"-4\n", 0, Effect, nullptr},                             // negative count reads as none
      {"1000000000\nA.ogg\n0\n1\n", 1, Background, "A.ogg"},   // cut to what the block holds
      {"1\nA.ogg\n0\n9\n", 1, 9, "A.ogg"},                      // unknown type kept, shown as unknown
      {"1\nA.ogg\n0\nloud\n", 1, Effect, "A.ogg"},              // a type that fails to read is Effect
      {"x\n", 0, Effect, nullptr},
  };
  // One player reads all the cases in turn, so a load must also discard the entries of the one
  // before: the negative count has to bring three entries down to none.
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    player->Deserialize(in);
    ASSERT_EQ(player->entries_.size(), c.entries) << c.text;
    if (c.entries == 0) continue;
    EXPECT_EQ(player->entries_[0].type, c.firstType) << c.text;
    EXPECT_EQ(player->entries_[0].path, c.firstPath);
  }
  EXPECT_STREQ(SoundTypeName(9), "Unknown");
  EXPECT_STREQ(SoundTypeName(Interruptible), "Interruptible");
}

TEST_F(SoundPlayerTest, EmptyPathRoundTripsAsNone) {
  const std::string text = player->Serialize();
  std::istringstream in(text.substr(text.find('\n') + 1));
  ASSERT_TRUE(player->Deserialize(in));
  // The word is not turned back into an empty path. Code that asks whether an entry has a sound
  // must treat both forms as none.
  EXPECT_EQ(player->entries_[0].path, "None");
  player->Play(0);  // no such sound: silence
  EXPECT_EQ(audio.PlayCount(), 0);
}

// A copied channel handle would belong to two players, and destroying the clone would then silence
// the original. The clone therefore starts with no channel, but takes over the paths and the
// identifier list.
TEST_F(SoundPlayerTest, CloneStartsWithoutChannelAndIsRegistered) {
  player->entries_[0].path = kLoop;
  player->entries_[0].type = Background;
  player->Play(0);
  ASSERT_FALSE(player->entries_[0].channel.IsNone());
  GameObject* copy = GameObject::Instantiate(object);
  auto* copied = copy->GetComponent<SoundPlayer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->entries_[0].channel.IsNone());
  EXPECT_EQ(copied->entries_[0].path, kLoop);
  EXPECT_EQ(copied->soundIdentifiers_, player->soundIdentifiers_);
  EXPECT_EQ(soundPlayers.size(), 2u);
  // Destroying the copy must leave the original's channel alone.
  GameObject::DeleteTree(copy);
  EXPECT_EQ(soundPlayers.size(), 1u);
  EXPECT_TRUE(audio.IsPlaying(player->entries_[0].channel));
}

// Background and Interruptible sounds keep their channel handle in the entry and end with the
// player. An Effect is let go once started and plays to its end.
TEST_F(SoundPlayerTest, DestructorStopsKeptChannelsOnly) {
  player->entries_[0].path = kLoop;
  player->entries_[0].type = Interruptible;
  player->entries_[1].path = kHit;
  player->entries_[1].type = Effect;
  player->Play(0);
  player->Play(1);
  const Platform::ChannelHandle kept = player->entries_[0].channel;
  // A paused channel must be stopped as well, not left behind in the paused state.
  audio.SetPaused(kept, true);
  GameObject::DeleteTree(object);
  // The tree is already deleted, so TearDown must not get the old pointer.
  object = nullptr;
  EXPECT_FALSE(audio.IsPlaying(kept));
  EXPECT_TRUE(audio.channels[1].playing);  // the effect plays out
  EXPECT_TRUE(soundPlayers.empty());
}

// The focus pause has to remember which channels it paused itself. Resuming everything that is
// paused would restart entry 1, which the game had paused before the focus was lost.
TEST_F(SoundPlayerTest, FocusLossPausesAndResumesOnlyItsOwnPauses) {
  player->entries_[0].path = kLoop;
  player->entries_[0].type = Background;
  player->entries_[1].path = kLoop;
  player->entries_[1].type = Interruptible;
  player->Play(0);
  player->Play(1);
  audio.SetPaused(player->entries_[1].channel, true);  // paused by the game itself
  PauseSoundPlayersForFocusLoss();
  EXPECT_TRUE(audio.channels[player->entries_[0].channel.index].paused);
  ResumeSoundPlayersAfterFocusLoss();
  EXPECT_FALSE(audio.channels[player->entries_[0].channel.index].paused);
  EXPECT_TRUE(audio.channels[player->entries_[1].channel.index].paused);
}

TEST_F(SoundPlayerTest, ExitPausesAndRewindsKeptChannels) {
  player->entries_[0].path = kLoop;
  player->entries_[0].type = Background;
  player->Play(0);
  PauseAndRewindSoundPlayers();
  EXPECT_TRUE(audio.channels[player->entries_[0].channel.index].paused);
  // The rewind must be the last call recorded, so the channel ends up paused at position 0.
  EXPECT_EQ(audio.calls.back(), "position " + std::to_string(player->entries_[0].channel.index) + " 0");
}

// The inspector in a headless ImGui frame: it always shows one row per identifier.
TEST_F(SoundPlayerTest, InspectorGrowsEntriesToTheIdentifierList) {
  CreateHeadlessImGuiContext();
  SetInspectorIdSuffix("class SoundPlayer");

  player->entries_.resize(1);
  player->entries_[0].type = 9;  // from a file written by another build
  GameObject* early = new GameObject("Early");
  auto* unbound = static_cast<SoundPlayer*>(AddComponentByName("class SoundPlayer", early));
  // Two frames are drawn so that growing the entries is also shown to happen once and not again on
  // the next frame. The unbound player has no identifiers, gets no rows and stays empty.
  for (int frame = 0; frame < 2; ++frame) {
    ImGui::NewFrame();
    ImGui::Begin("Inspector");
    player->DrawInspector();
    unbound->DrawInspector();
    ImGui::End();
    ImGui::Render();
  }
  EXPECT_EQ(player->entries_.size(), bossCoreSoundIdentifiers.size());
  EXPECT_EQ(player->entries_[0].type, 9);  // shown as unknown, kept until the user picks one
  EXPECT_TRUE(unbound->entries_.empty());
  GameObject::DeleteTree(early);
  // The suffix is global and would otherwise carry over into later tests.
  inspectorIdSuffix.clear();
  ImGui::DestroyContext();
}

// Lists are looked up by the same "class Name" text that AddComponentByName takes. FadingButton
// shares the list of Button, and a class that makes no sounds gives null, which callers must
// expect.
TEST(CanPlaySoundLists, EveryImplementerFindsItsList) {
  EXPECT_EQ(FindSoundIdentifiers("class Player"), &playerSoundIdentifiers);
  EXPECT_EQ(FindSoundIdentifiers("class FadingButton"), &buttonSoundIdentifiers);
  EXPECT_EQ(FindSoundIdentifiers("class Button"), &buttonSoundIdentifiers);
  EXPECT_EQ(FindSoundIdentifiers("class Renderer"), nullptr);
}

}  // namespace
