// The options page through the real program: what a player sets is written to options.txt,
// comes back on the next start, reaches the mixer, and a moved key plays in a level.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "objects/gameobject.h"
#include "platform/files.h"
#include "system/options.h"
#include "components/soundplayer.h"
#include "system/soundsystem.h"
#include "ui/button.h"
#include "ui/optionspage.h"

namespace {

using scenelookup::Object;
using scenelookup::Where;

constexpr int kTitleMenu = 1;
constexpr int kForest = 6;

class OptionsRun : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override {
    options = DefaultOptions();
    ApplyOptions();
    gamerun::Cleanup();
  }
  std::string OptionsPath() const { return std::string(std::getenv("HOME")) + "/Documents/Tamsel/options.txt"; }
};

// The mixer's volume (0..128) of the title menu's music channel, -1 when it does not play.
int MenuMusicVolume() {
  GameObject* music = Object("Music");
  SoundPlayer* player = music ? music->GetComponent<SoundPlayer>() : nullptr;
  if (!player || player->entries_.empty() || player->entries_[0].channel.IsNone()) return -1;
  return Mix_Volume(player->entries_[0].channel.index, -1);
}

int MixerVolumeOf(int percent) { return static_cast<int>(std::lround(percent / 100.0 * MIX_MAX_VOLUME)); }

TEST_F(OptionsRun, SavedOnCloseAndAppliedOnTheNextStartAndVolumesReachTheMixer) {
  // First start: the page opens from the title menu's button, the player sets both volumes and
  // moves "Move right" to L (the page's key capture), Escape closes it.
  gamerun::LoadSceneAt(kTitleMenu);
  bool buttonThere = false;
  gamerun::script[30] = [&] {
    GameObject* button = Object("Options");
    buttonThere = button && button->GetComponent<Button>();
    ButtonCallbacks::OpenOptions("");
  };
  gamerun::script[32] = [] {
    options.musicVolume = 30;  // what the page's sliders do
    options.effectsVolume = 60;
    ApplyOptions();
    OptionsPage::WaitForKey(MoveRight);
  };
  gamerun::script[34] = [] { gamerun::PushKey(SDLK_l, true); };
  gamerun::script[36] = [] { gamerun::PushKey(SDLK_l, false); };
  gamerun::script[40] = [] { gamerun::PushKey(SDLK_ESCAPE, true); };
  gamerun::script[42] = [] { gamerun::PushKey(SDLK_ESCAPE, false); };
  bool closed = false;
  gamerun::script[50] = [&] {
    closed = !OptionsPage::IsOpen();
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(buttonThere) << "the title menu has no Options button";
  EXPECT_TRUE(closed) << "Escape did not close the page";
  std::string saved;
  ASSERT_TRUE(Platform::ReadFile(OptionsPath(), saved));
  EXPECT_NE(saved.find("Music volume: 30\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Effects volume: 60\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Key Move right: L\r\n"), std::string::npos) << saved;

  // Second start, same home: the options are read back and the mixer plays at them.
  options = DefaultOptions();
  programrun::EndRun();
  programrun::Reset();
  gamerun::LoadSceneAt(kTitleMenu);
  int musicVolume = -1, effectVolume = -1, musicAfterChange = -1;
  int rightKey = 0;
  gamerun::script[40] = [&] {
    rightKey = options.keys[MoveRight];
    musicVolume = MenuMusicVolume();
    Platform::ChannelHandle click;
    // Kept in a slot (as a background play) to read its channel; an effect by its file all the same.
    SoundSystem::Play("Resource Files\\Sounds\\UIClick.ogg", Background, click);
    effectVolume = click.IsNone() ? -1 : Mix_Volume(click.index, -1);
    options.musicVolume = 80;  // a slider moved while the music plays
    ApplyOptions();
    musicAfterChange = MenuMusicVolume();
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(rightKey, SDL_SCANCODE_L);
  EXPECT_EQ(musicVolume, MixerVolumeOf(30));
  EXPECT_EQ(effectVolume, MixerVolumeOf(60));
  EXPECT_EQ(musicAfterChange, MixerVolumeOf(80));
}

TEST_F(OptionsRun, AMovedKeyWalksTheBodyAndItsOldKeyNoLonger) {
  Platform::CreateDirectories(std::string(std::getenv("HOME")) + "/Documents/Tamsel");
  ASSERT_TRUE(Platform::WriteTextFileAtomic(OptionsPath(), "Key Move right: L\n"));
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(kForest);
  float start = 0.0f, afterL = 0.0f, afterD = 0.0f;
  gamerun::script[40] = [&] {
    start = Where("Player").x;
    gamerun::PushKey(SDLK_l, true);
  };
  gamerun::script[80] = [&] {
    gamerun::PushKey(SDLK_l, false);
  };
  gamerun::script[100] = [&] {
    afterL = Where("Player").x;
    gamerun::PushKey(SDLK_d, true);
  };
  gamerun::script[140] = [&] {
    gamerun::PushKey(SDLK_d, false);
    afterD = Where("Player").x;
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_GT(afterL - start, 40.0f) << "L held did not walk the body right";
  EXPECT_LT(std::abs(afterD - afterL), 5.0f) << "D still walks right after the key moved to L";
}

void KeyTap(int at, SDL_Keycode key) {
  gamerun::script[at] = [key] { gamerun::PushKey(key, true); };
  gamerun::script[at + 2] = [key] { gamerun::PushKey(key, false); };
}

// From the title, by keys alone: down to Options and Enter (open from frame 48), with the window
// size row taking part.
void OpenThePageByKeys() {
  gamerun::script[20] = [] { options.fullscreen = false; };
  for (int i = 0; i < 5; ++i) KeyTap(22 + 4 * i, SDLK_DOWN);  // Play ... Credits, Options
  KeyTap(42, SDLK_RETURN);
}

// The page by keyboard alone, as the game's menus: opened by Enter it comes up on its first row,
// Left moves the volume there, Down walks to a key, Enter takes it and the next key pressed is
// bound (Space too, which must not press the button again), and Enter on Back closes the page
// without opening it again from the button under it, also when its frame ran no game step (a
// fast display).
TEST_F(OptionsRun, ThePageAnswersTheKeyboard) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool opened = false, closed = false;
  int musicAfterLeft = -1, waitingAfterEnter = -1, waitingAfterSpace = -2, leftKey = -1;
  OpenThePageByKeys();
  gamerun::script[48] = [&] { opened = OptionsPage::IsOpen(); };
  KeyTap(50, SDLK_LEFT);
  gamerun::script[54] = [&] { musicAfterLeft = options.musicVolume; };
  for (int i = 0; i < 4; ++i) KeyTap(56 + 4 * i, SDLK_DOWN);  // effects, fullscreen, size, Move left
  KeyTap(72, SDLK_RETURN);
  gamerun::script[76] = [&] { waitingAfterEnter = OptionsPage::WaitingAction(); };
  KeyTap(78, SDLK_SPACE);
  gamerun::script[84] = [&] {
    waitingAfterSpace = OptionsPage::WaitingAction();
    leftKey = options.keys[MoveLeft];
  };
  for (int i = 0; i < 6; ++i) KeyTap(86 + 4 * i, SDLK_DOWN);  // the other keys, Default keys, Back
  gamerun::script[111] = [] { gamerun::msPerFrame = 0; };  // the next frame runs no step
  gamerun::script[112] = [] {
    gamerun::msPerFrame = 17;
    gamerun::PushKey(SDLK_RETURN, true);
  };
  gamerun::script[114] = [] { gamerun::PushKey(SDLK_RETURN, false); };
  gamerun::script[130] = [&] {
    closed = !OptionsPage::IsOpen();
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(musicAfterLeft, 95);
  EXPECT_EQ(waitingAfterEnter, MoveLeft);
  EXPECT_EQ(waitingAfterSpace, -1);
  EXPECT_EQ(leftKey, SDL_SCANCODE_SPACE);
  EXPECT_TRUE(closed);
}

// Escape while a key button waits ends the wait only: the key stays, the page stays open, and
// the next Escape closes it.
TEST_F(OptionsRun, EscapeWhileAKeyWaitsCancelsTheWaitOnly) {
  gamerun::LoadSceneAt(kTitleMenu);
  const int leftBefore = options.keys[MoveLeft];
  int waiting = -1, waitingAfterEscape = -2, leftAfter = -1;
  bool openAfterEscape = false, closedAfterSecond = false;
  OpenThePageByKeys();
  for (int i = 0; i < 4; ++i) KeyTap(50 + 4 * i, SDLK_DOWN);  // effects, fullscreen, size, Move left
  KeyTap(72, SDLK_RETURN);
  gamerun::script[76] = [&] { waiting = OptionsPage::WaitingAction(); };
  KeyTap(78, SDLK_ESCAPE);
  gamerun::script[86] = [&] {
    waitingAfterEscape = OptionsPage::WaitingAction();
    openAfterEscape = OptionsPage::IsOpen();
    leftAfter = options.keys[MoveLeft];
  };
  KeyTap(88, SDLK_ESCAPE);
  gamerun::script[96] = [&] {
    closedAfterSecond = !OptionsPage::IsOpen();
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(waiting, MoveLeft);
  EXPECT_EQ(waitingAfterEscape, -1);
  EXPECT_TRUE(openAfterEscape) << "Escape closed the page along with the wait";
  EXPECT_EQ(leftAfter, leftBefore);
  EXPECT_TRUE(closedAfterSecond);
}

// In the smallest window the page offers, the whole page shows: none of it below the window's
// edge, nothing to scroll to (Back was cut off at 960 x 540).
TEST_F(OptionsRun, TheWholePageShowsInTheSmallestWindow) {
  gamerun::LoadSceneAt(kTitleMenu);
  gamerun::script[20] = [] {
    options.fullscreen = false;
    options.windowWidth = 960;
    options.windowHeight = 540;
    ApplyWindowOptions();
    ButtonCallbacks::OpenOptions("");
  };
  float top = NAN, bottom = NAN, windowHeight = NAN, scrollable = NAN;
  gamerun::script[40] = [&] {
    ImGuiWindow* page = ImGui::GetCurrentContext() ? ImGui::FindWindowByName("Options") : nullptr;
    if (page) {
      top = page->Pos.y;
      bottom = page->Pos.y + page->Size.y;
      scrollable = page->ScrollMax.y;
      windowHeight = ImGui::GetIO().DisplaySize.y;
    }
    gamerun::PushQuit();
  };
  ASSERT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(windowHeight, 540.0f);
  EXPECT_GE(top, 0.0f);
  EXPECT_LE(bottom, windowHeight);
  EXPECT_EQ(scrollable, 0.0f);
}

}  // namespace
