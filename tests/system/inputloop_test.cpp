// Input through the real loop under load, with pushed SDL events: mouse motion holds neither a key
// nor a quit back, a key held through a scene change does not act in the next scene, the body's
// strike never hurts the body, menus take the keyboard with modal pages, cutscenes go on with Space.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "components/renderer.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/story/cutscenepage.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "objects/transform.h"
#include "platform/keyboard.h"
#include "support/programrun.h"
#include "system/input.h"
#include "system/programstate.h"
#include "ui/buttoncallbacks.h"
#include "ui/interactableui.h"
#include "ui/text.h"
#include "ui/uipass.h"

namespace {

using gamerun::script;

constexpr int kTitleMenu = 1;
constexpr int kIntro = 3;
constexpr int kForestGate = 5;
constexpr int kForest = 6;
constexpr int kCredits = 14;
constexpr int kMoves = 3000;

Player* ThePlayer() { return scenelookup::Part<Player>("Player"); }
float PlayerX() { return ThePlayer() ? ThePlayer()->transform->globalPosition.x : NAN; }
float PlayerHealth() { return ThePlayer() ? ThePlayer()->maxHp_ - ThePlayer()->damageTaken_ : NAN; }

// Mouse moves as a 125 Hz mouse sends them while a slow frame draws, all queued at once.
void PushMoves(int count) {
  for (int i = 0; i < count; ++i) gamerun::PushMouse(600 + i % 400, 300 + (i / 7) % 300, false, false);
}

void KeyTap(int at, SDL_Keycode key) {
  script[at] = [key] { gamerun::PushKey(key, true); };
  script[at + 2] = [key] { gamerun::PushKey(key, false); };
}

class InputLoop : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
  // Ends the run at this frame whatever happened before (a test must never hang on a lost quit).
  void EndAt(int at) {
    script[at] = [] { gamerun::PushQuit(); };
  }
};

TEST_F(InputLoop, KeyBehindThreeThousandMovesActsWithinAStep) {
  gamerun::LoadSceneAt(kForest);
  float before = NAN, after = NAN;
  int pushedAt = 0, seenAt = -1;
  script[40] = [&] {
    before = PlayerX();
    PushMoves(kMoves);
    gamerun::PushKey(SDLK_d, true);
    pushedAt = gamerun::frame;
  };
  gamerun::everyFrame = [&] {
    if (pushedAt > 0 && seenAt < 0 && Input::IsDown(currentKeys, 'D')) seenAt = gamerun::frame;
  };
  script[48] = [&] { after = PlayerX(); };
  script[50] = [] { gamerun::PushKey(SDLK_d, false); };
  EndAt(60);
  gamerun::Run();
  // The moves are one message, the key the next; the step after reads it.
  ASSERT_GT(seenAt, 0);
  EXPECT_LE(seenAt - pushedAt, 3);
  EXPECT_GT(after, before + 2.0f);
}

// A frame takes all queued input, each key and button once: a key behind taps of other keys,
// clicks or wheel turns is read by the next step, whatever their number.
TEST_F(InputLoop, KeyBehindClicksWheelTurnsAndOtherKeysActsWithinAStep) {
  constexpr int kAhead = 12;
  const SDL_Point centre = gamerun::ScreenOfWorld(0.0f, 0.0f);
  struct Case {
    const char* what;
    std::function<void()> pushAhead;
  };
  const Case cases[] = {
      {"clicks", [centre] {
         for (int i = 0; i < kAhead; ++i) {
           gamerun::PushMouse(centre.x, centre.y, true, false);
           gamerun::PushMouse(centre.x, centre.y, false, true);
         }
       }},
      {"wheel turns", [] {
         for (int i = 0; i < kAhead; ++i) {
           SDL_Event wheel{};
           wheel.type = SDL_MOUSEWHEEL;
           wheel.wheel.windowID = gamerun::MainWindowId();
           wheel.wheel.y = i % 2 ? 1 : -1;
           SDL_PushEvent(&wheel);
         }
       }},
      {"taps of other keys", [] {
         for (int i = 0; i < kAhead; ++i) {
           const SDL_Keycode key = i % 2 ? SDLK_SPACE : SDLK_e;
           gamerun::PushKey(key, true);
           gamerun::PushKey(key, false);
         }
       }},
  };
  for (const Case& c : cases) {
    gamerun::Reset();
    gamerun::msPerFrame = 34;  // two steps a frame
    gamerun::LoadSceneAt(kForest);
    float before = NAN, after = NAN;
    int pushedAt = 0, seenAt = -1;
    script[40] = [&] {
      before = PlayerX();
      c.pushAhead();
      gamerun::PushKey(SDLK_d, true);
      pushedAt = gamerun::frame;
    };
    gamerun::everyFrame = [&] {
      if (pushedAt > 0 && seenAt < 0 && Input::IsDown(currentKeys, 'D')) seenAt = gamerun::frame;
    };
    script[44] = [&] { after = PlayerX(); };
    script[46] = [] { gamerun::PushKey(SDLK_d, false); };
    EndAt(70);
    gamerun::Run();
    gamerun::Cleanup();
    // The frame D was pushed in ran its steps with D down.
    ASSERT_GT(seenAt, 0) << c.what;
    EXPECT_EQ(seenAt - pushedAt, 1) << c.what;
    EXPECT_GT(after, before + 2.0f) << c.what;
  }
}

// Other programs on the same display reach the pump too: a window of theirs opened or raised over
// ours exposes it, a key of theirs may land on it. A scripted run takes none of them, so a
// content test plays the same way whatever else runs on the display.
TEST_F(InputLoop, TheDisplaysOtherProgramsDoNotShiftAScriptedRun) {
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(kForest);
  int pushedAt = 0, seenAt = -1;
  bool foreignKeySeen = false;
  script[40] = [&] {
    const SDL_Point centre = gamerun::ScreenOfWorld(0.0f, 0.0f);
    gamerun::PushMouse(centre.x, centre.y, false, false);
    SDL_Event exposed{};  // untagged, as the X server sends it
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = gamerun::MainWindowId();
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = gamerun::MainWindowId();
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_a;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
    gamerun::PushKey(SDLK_d, true);
    pushedAt = gamerun::frame;
  };
  gamerun::everyFrame = [&] {
    if (pushedAt > 0 && seenAt < 0 && Input::IsDown(currentKeys, 'D')) seenAt = gamerun::frame;
    if (pushedAt > 0 && Input::IsDown(currentKeys, 'A')) foreignKeySeen = true;
  };
  script[46] = [] { gamerun::PushKey(SDLK_d, false); };
  EndAt(60);
  gamerun::Run();
  ASSERT_GT(seenAt, 0);
  EXPECT_EQ(seenAt - pushedAt, 1) << "the expose held the script's key back";
  EXPECT_FALSE(foreignKeySeen) << "a key from outside the script acted";
}

TEST_F(InputLoop, QuitBehindThreeThousandMovesEndsTheLoopWithinAFrame) {
  gamerun::LoadSceneAt(kForest);
  script[40] = [] {
    PushMoves(kMoves);
    programrun::PushQuitEvent();  // SIGTERM arrives as this
  };
  EndAt(400);
  gamerun::Run();
  EXPECT_LE(programrun::frame, 41);
}

TEST_F(InputLoop, KeyHeldThroughASceneChangeDoesNotActInTheNext) {
  gamerun::LoadSceneAt(kForest);
  float walkedFrom = NAN, walkedTo = NAN, startX = NAN, heldX = NAN, againX = NAN;
  script[40] = [&] {
    walkedFrom = PlayerX();
    gamerun::PushKey(SDLK_d, true);
  };
  script[60] = [&] {
    walkedTo = PlayerX();
    pendingSceneIndex = kForest;  // the level starts again while D is still down
    nextState = Restart;
  };
  script[64] = [&] { startX = PlayerX(); };
  script[100] = [&] { heldX = PlayerX(); };
  script[102] = [] { gamerun::PushKey(SDLK_d, false); };
  script[106] = [] { gamerun::PushKey(SDLK_d, true); };
  script[130] = [&] { againX = PlayerX(); };
  EndAt(132);
  gamerun::Run();
  EXPECT_GT(walkedTo, walkedFrom + 20.0f);  // D walked before the change
  EXPECT_NEAR(heldX, startX, 1.0f);         // and not after it while still held
  EXPECT_GT(againX, heldX + 20.0f);         // pressed again it walks
}

TEST_F(InputLoop, StrikeInOffenceFormNeverHurtsTheBodyAndCtrlShiftIsNoStrike) {
  gamerun::LoadSceneAt(kForest);
  bool offence = false;
  int strikes = 0, strikesUnderCtrl = 0;
  float healthBefore = NAN, lowest = NAN;
  bool wasStriking = false;
  script[20] = [&] {
    if (Player* player = ThePlayer()) {
      player->SwitchToOffence();
      offence = player->currentForm_ == FormOffence;
    }
    healthBefore = PlayerHealth();
    lowest = healthBefore;
  };
  for (int at = 40; at <= 160; at += 40) KeyTap(at, SDLK_LSHIFT);
  // Ctrl+Shift+F9 and the like: the Shift under Ctrl strikes nothing.
  script[200] = [] { gamerun::PushKey(SDLK_LCTRL, true); };
  KeyTap(203, SDLK_LSHIFT);
  script[208] = [] { gamerun::PushKey(SDLK_LCTRL, false); };
  gamerun::everyFrame = [&] {
    Player* player = ThePlayer();
    if (!player || gamerun::frame < 21) return;
    lowest = std::fmin(lowest, PlayerHealth());
    const bool striking = player->attackTimer_ > 0.0f;
    if (striking && !wasStriking) (gamerun::frame < 200 ? strikes : strikesUnderCtrl) += 1;
    wasStriking = striking;
  };
  EndAt(240);
  gamerun::Run();
  ASSERT_TRUE(offence);
  EXPECT_EQ(strikes, 4);
  EXPECT_EQ(strikesUnderCtrl, 0);
  EXPECT_FLOAT_EQ(lowest, healthBefore);
}

// The title menu by keyboard alone: the arrows walk the buttons, Enter opens How To Play, which
// hides the title buttons, keeps the pointer off them, and Escape closes it.
TEST_F(InputLoop, TitleMenuPagesAreModalAndKeyboardDriven) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool howToPlaySelected = false, pageOpened = false, nextSelected = false, pageClosed = false;
  int sceneAfterClick = -1;
  programrun::Rgb closedPixel{}, openPixel{}, overMoon{}, overSky{};
  // "Level select" at world (0, -40), away from the page's own buttons.
  const SDL_Point levelSelect = gamerun::ScreenOfWorld(0.0f, -40.0f);
  script[20] = [&] { closedPixel = gamerun::PictureAt(levelSelect.x, levelSelect.y); };
  KeyTap(22, SDLK_DOWN);  // the first press picks the top button
  KeyTap(26, SDLK_DOWN);
  KeyTap(30, SDLK_DOWN);
  script[34] = [&] {
    InteractableUI* howToPlay = scenelookup::Part<InteractableUI>("How To Play");
    howToPlaySelected = howToPlay && howToPlay->isSelected_;
  };
  KeyTap(36, SDLK_RETURN);
  script[42] = [&] {
    pageOpened = controlBodyPage_ && controlBodyPage_->isActive;
    openPixel = gamerun::PictureAt(levelSelect.x, levelSelect.y);
    // The bright moon and the dark sky beside it, both under the panel's plain face.
    const SDL_Point moon = gamerun::ScreenOfWorld(247.0f, 190.0f), sky = gamerun::ScreenOfWorld(384.0f, 190.0f);
    overMoon = gamerun::PictureAt(moon.x, moon.y);
    overSky = gamerun::PictureAt(sky.x, sky.y);
  };
  // A click on "Play" under the open page: the menu cursor hits 16 units up-left of the pointer.
  const SDL_Point play = gamerun::ScreenOfWorld(16.0f, 40.0f - 16.0f);
  script[44] = [play] { gamerun::PushMouse(play.x, play.y, false, false); };
  script[45] = [play] { gamerun::PushMouse(play.x, play.y, true, false); };
  script[47] = [play] { gamerun::PushMouse(play.x, play.y, false, true); };
  script[52] = [&] { sceneAfterClick = nextState == Restart ? pendingSceneIndex : currentSceneIndex; };
  KeyTap(54, SDLK_RIGHT);  // the keyboard takes the page back from the pointer
  KeyTap(58, SDLK_RIGHT);
  script[62] = [&] {
    GameObject* next = controlBodyPage_ ? controlBodyPage_->transform.FindByName("Next")->owner : nullptr;
    InteractableUI* button = next ? next->GetComponent<InteractableUI>() : nullptr;
    nextSelected = button && button->isSelected_;
  };
  KeyTap(64, SDLK_ESCAPE);
  script[70] = [&] { pageClosed = controlBodyPage_ && !controlBodyPage_->isActive && !isHowToPlayOpen_; };
  EndAt(72);
  gamerun::Run();
  EXPECT_TRUE(howToPlaySelected);
  EXPECT_TRUE(pageOpened);
  EXPECT_EQ(sceneAfterClick, kTitleMenu);
  EXPECT_TRUE(nextSelected);
  EXPECT_TRUE(pageClosed);
  // The page's panel, not the button, where "Level select" stands.
  const int difference = std::abs(closedPixel.r - openPixel.r) + std::abs(closedPixel.g - openPixel.g) +
                         std::abs(closedPixel.b - openPixel.b);
  EXPECT_GT(difference, 30);
  // The page is opaque: nothing under it shows through.
  const int seeThrough = std::abs(overMoon.r - overSky.r) + std::abs(overMoon.g - overSky.g) +
                         std::abs(overMoon.b - overSky.b);
  EXPECT_LT(seeThrough, 6);
}

// The aim left resting where the pause page's "Back to menu" comes up: Escape, Down, Enter is
// Restart, as the page shows Resume lit (the resting pointer took the page and Down went on to
// Options). Closed again, a title page hands the keys back to the button that opened it.
TEST_F(InputLoop, APageOpeningUnderAStillPointerStartsOnItsDefault) {
  gamerun::LoadSceneAt(kForest);
  std::string litAtOpen;
  float hurtBefore = NAN, hurtAfter = NAN;
  script[30] = [] {
    Transform* menu = pausePage_ ? pausePage_->transform.FindByName("Menu") : nullptr;
    if (!menu) return;
    // The level's cursor hits 16 units up-left of the pointer, as the title's does.
    const SDL_Point p = scenelookup::ScreenOf(menu->globalPosition + vec2{16.0f, -16.0f});
    gamerun::PushMouse(p.x, p.y, false, false);
  };
  KeyTap(34, SDLK_ESCAPE);
  script[42] = [&] {
    for (InteractableUI* element : InteractableUIList) {
      if (element->isSelected_ && element->owner) litAtOpen = element->owner->name;
    }
    // A mark the restart wipes: the level loaded again brings the body back whole.
    if (ThePlayer()) ThePlayer()->damageTaken_ = 10.0f;
    hurtBefore = ThePlayer() ? ThePlayer()->damageTaken_ : NAN;
  };
  KeyTap(44, SDLK_DOWN);
  KeyTap(50, SDLK_RETURN);
  script[60] = [&] { hurtAfter = ThePlayer() ? ThePlayer()->damageTaken_ : NAN; };
  EndAt(62);
  gamerun::Run();
  EXPECT_EQ(litAtOpen, "Resume");
  EXPECT_EQ(hurtBefore, 10.0f);
  EXPECT_EQ(hurtAfter, 0.0f);
  EXPECT_EQ(currentSceneIndex, kForest);
}

TEST_F(InputLoop, AClosedTitlePageGivesTheKeysBackToItsButton) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool credits = false, creditsShown = false;
  KeyTap(22, SDLK_DOWN);
  for (int i = 0; i < 3; ++i) KeyTap(26 + 4 * i, SDLK_DOWN);
  KeyTap(40, SDLK_RETURN);  // Credits
  script[46] = [&] { creditsShown = creditsPage_ && creditsPage_->isActive; };
  KeyTap(48, SDLK_ESCAPE);
  script[56] = [&] {
    InteractableUI* button = scenelookup::Part<InteractableUI>("Credits Button");
    credits = button && button->isSelected_ && !creditsPage_->isActive;
  };
  EndAt(58);
  gamerun::Run();
  EXPECT_TRUE(creditsShown);
  EXPECT_TRUE(credits);
}

// How To Play's pages by keyboard alone: each page's Next leads on, the body's to the mask's and
// the mask's to the game pad's.
TEST_F(InputLoop, HowToPlayNextWalksAllThreePages) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool facePageShown = false, padPageShown = false, onlyPadPageShown = false;
  KeyTap(22, SDLK_DOWN);
  KeyTap(26, SDLK_DOWN);
  KeyTap(30, SDLK_DOWN);
  KeyTap(34, SDLK_RETURN);  // How To Play
  KeyTap(40, SDLK_RIGHT);
  KeyTap(44, SDLK_RIGHT);
  KeyTap(48, SDLK_RETURN);  // the body page's Next
  script[54] = [&] { facePageShown = controlFacePage_ && controlFacePage_->isActive; };
  KeyTap(56, SDLK_RIGHT);
  KeyTap(60, SDLK_RIGHT);
  KeyTap(64, SDLK_RETURN);  // the mask page's Next
  script[70] = [&] {
    padPageShown = controlControllerPage_ && controlControllerPage_->isActive;
    onlyPadPageShown = padPageShown && !controlFacePage_->isActive && !controlBodyPage_->isActive;
  };
  EndAt(72);
  gamerun::Run();
  EXPECT_TRUE(facePageShown);
  EXPECT_TRUE(padPageShown);
  EXPECT_TRUE(onlyPadPageShown);
}

// While How To Play is open the title's buttons it does not cover (Editor, Options, Quit) are
// darkened, so they read as behind the page; closing it by Escape brings their look back.
TEST_F(InputLoop, HowToPlayDarkensTheTitleBehindIt) {
  gamerun::LoadSceneAt(kTitleMenu);
  const std::vector<std::string> names{"Editor", "Options", "Quit"};
  auto reds = [&names] {
    std::vector<float> red;
    for (const std::string& name : names) {
      GameObject* object = GameObject::Find(name);
      red.push_back(object && object->renderer ? object->renderer->colour_.x : -1.0f);
    }
    return red;
  };
  std::vector<float> before, open, after;
  bool pageOpen = false;
  script[20] = [&] { before = reds(); };
  KeyTap(22, SDLK_DOWN);
  KeyTap(26, SDLK_DOWN);
  KeyTap(30, SDLK_DOWN);
  KeyTap(34, SDLK_RETURN);  // How To Play
  script[40] = [&] {
    open = reds();
    pageOpen = isHowToPlayOpen_;
  };
  KeyTap(42, SDLK_ESCAPE);
  script[50] = [&] { after = reds(); };
  EndAt(52);
  gamerun::Run();
  ASSERT_TRUE(pageOpen);
  ASSERT_EQ(open.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_GT(before[i], 0.5f) << names[i];
    EXPECT_LT(open[i], before[i] * 0.6f) << names[i] << " still looks clickable behind the page";
    EXPECT_FLOAT_EQ(after[i], before[i]) << names[i];
  }
}

// "Quit the game?" comes up on No: a second Enter (a key pressed twice by chance) keeps the game.
TEST_F(InputLoop, AreYouSureStartsOnNo) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool asked = false, keptRunning = false;
  for (int i = 0; i < 5; ++i) KeyTap(22 + 4 * i, SDLK_DOWN);  // Play ... Credits, Options
  KeyTap(42, SDLK_RIGHT);                                     // Quit
  KeyTap(46, SDLK_RETURN);
  script[52] = [&] { asked = areYouSurePage_ && areYouSurePage_->isActive; };
  KeyTap(54, SDLK_RETURN);
  script[62] = [&] { keptRunning = areYouSurePage_ && !areYouSurePage_->isActive && currentSceneIndex == kTitleMenu; };
  EndAt(64);
  gamerun::Run();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(keptRunning);
}

// Escape on the title asks to quit; Escape again closes the question on the button lit before,
// and Yes quits.
TEST_F(InputLoop, EscapeOnTheTitleAsksToQuit) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool asked = false, closedOnPlay = false, askedAgain = false;
  int lastFrame = 0;
  gamerun::everyFrame = [&] { lastFrame = gamerun::frame; };
  KeyTap(22, SDLK_DOWN);  // Play
  KeyTap(26, SDLK_ESCAPE);
  script[32] = [&] { asked = areYouSurePage_ && areYouSurePage_->isActive; };
  KeyTap(34, SDLK_ESCAPE);
  script[40] = [&] {
    InteractableUI* play = scenelookup::Part<InteractableUI>("Play");
    closedOnPlay = !areYouSurePage_->isActive && play && play->isSelected_ && nextState != Quit;
  };
  KeyTap(42, SDLK_ESCAPE);
  script[48] = [&] { askedAgain = areYouSurePage_->isActive; };
  KeyTap(50, SDLK_LEFT);  // Yes
  KeyTap(54, SDLK_RETURN);
  EndAt(70);
  gamerun::Run();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(closedOnPlay);
  EXPECT_TRUE(askedAgain);
  EXPECT_LT(lastFrame, 70);  // quit by Yes, not by the script's end
}

// Back from level select, the title starts on "Level select", not on its default "Play": Enter
// goes straight back, and so does the first Down after the pointer took the menu.
TEST_F(InputLoop, BackFromLevelSelectTheTitleStartsOnLevelSelect) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool levelSelectLit = false, playLit = true;
  int sceneAfterEnter = -1, sceneAfterDown = -1;
  auto sceneNow = [] { return nextState == Restart ? pendingSceneIndex : currentSceneIndex; };
  KeyTap(22, SDLK_DOWN);
  KeyTap(26, SDLK_DOWN);  // Level select
  KeyTap(30, SDLK_RETURN);
  KeyTap(50, SDLK_ESCAPE);  // level select's way back
  script[70] = [&] {
    InteractableUI* levelSelect = scenelookup::Part<InteractableUI>("Level Select");
    InteractableUI* play = scenelookup::Part<InteractableUI>("Play");
    levelSelectLit = currentSceneIndex == kTitleMenu && levelSelect && levelSelect->isSelected_;
    playLit = play && play->isSelected_;
  };
  KeyTap(72, SDLK_RETURN);
  script[76] = [&] { sceneAfterEnter = sceneNow(); };
  KeyTap(96, SDLK_ESCAPE);
  script[116] = [] { gamerun::PushMouse(100, 100, false, false); };  // off every button
  KeyTap(120, SDLK_DOWN);
  KeyTap(124, SDLK_RETURN);
  script[128] = [&] { sceneAfterDown = sceneNow(); };
  EndAt(130);
  gamerun::Run();
  EXPECT_TRUE(levelSelectLit);
  EXPECT_FALSE(playLit);
  EXPECT_EQ(sceneAfterEnter, 2);
  EXPECT_EQ(sceneAfterDown, 2);
}

// The credits have no pause page: neither Escape nor a lost focus stops them behind nothing (they
// stood still until a second Escape, which nothing on screen told of).
TEST_F(InputLoop, ASceneWithoutAPausePageNeverStops) {
  gamerun::LoadSceneAt(kCredits);
  bool runningAfterFocusLoss = false, runningAfterEscape = false;
  script[30] = [] { programrun::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); };
  script[34] = [] { gamerun::PushFocus(); };
  script[38] = [&] {
    runningAfterFocusLoss = currentSceneIndex == kCredits && isGameRunning_;
    isGameRunning_ = true;  // each on its own
  };
  KeyTap(40, SDLK_ESCAPE);
  script[46] = [&] { runningAfterEscape = isGameRunning_; };
  EndAt(48);
  gamerun::Run();
  EXPECT_TRUE(runningAfterEscape);
  EXPECT_TRUE(runningAfterFocusLoss);
}

// The credits' "Menu" button, which says Esc on it, is reached by Escape: the keyboard goes back
// to the title (Space and Enter only turn the story on).
TEST_F(InputLoop, EscapeOnTheCreditsGoesToTheTitle) {
  gamerun::LoadSceneAt(kCredits);
  std::string caption;
  script[20] = [&] {
    GameObject* button = GameObject::Find("Menu Button");
    Transform* text = button ? button->transform.FindByName("Caption") : nullptr;
    const Text* part = text && text->owner ? text->owner->GetComponent<Text>() : nullptr;
    if (part) caption = part->value_;
  };
  KeyTap(30, SDLK_ESCAPE);
  int sceneAfter = -1;
  script[50] = [&] { sceneAfter = currentSceneIndex; };
  EndAt(52);
  gamerun::Run();
  EXPECT_NE(caption.find("Esc"), std::string::npos) << "the button says nothing of Escape: " << caption;
  EXPECT_EQ(sceneAfter, kTitleMenu);
}

// Next lit, each Enter turns a page: the next page's Next comes up lit where the last one was.
TEST_F(InputLoop, HowToPlayPagesTurnWithEnterAlone) {
  gamerun::LoadSceneAt(kTitleMenu);
  bool facePageShown = false, padPageShown = false;
  KeyTap(22, SDLK_DOWN);
  KeyTap(26, SDLK_DOWN);
  KeyTap(30, SDLK_DOWN);
  KeyTap(34, SDLK_RETURN);  // How To Play
  KeyTap(40, SDLK_RIGHT);   // its Next
  KeyTap(44, SDLK_RETURN);
  script[50] = [&] { facePageShown = controlFacePage_ && controlFacePage_->isActive; };
  KeyTap(52, SDLK_RETURN);
  script[58] = [&] { padPageShown = controlControllerPage_ && controlControllerPage_->isActive; };
  EndAt(60);
  gamerun::Run();
  EXPECT_TRUE(facePageShown);
  EXPECT_TRUE(padPageShown);
}

TEST_F(InputLoop, CutscenePagesGoOnWithSpaceEnterAndAClick) {
  gamerun::LoadSceneAt(kIntro);
  uint64_t pages[4] = {};
  auto page = [] {
    CutsceneManager* manager = scenelookup::Part<CutsceneManager>("Cutscene");
    return manager ? manager->currentPage_ : 0;
  };
  script[30] = [&] { pages[0] = page(); };
  // Each key first shows the whole text, then, once it has been read a second and a half, ends the page.
  KeyTap(32, SDLK_SPACE);
  KeyTap(130, SDLK_SPACE);
  script[170] = [&] { pages[1] = page(); };
  KeyTap(172, SDLK_RETURN);
  KeyTap(270, SDLK_RETURN);
  script[310] = [&] { pages[2] = page(); };
  const SDL_Point centre = gamerun::ScreenOfWorld(0.0f, 0.0f);
  for (int at : {312, 410}) {
    script[at] = [centre] { gamerun::PushMouse(centre.x, centre.y, true, false); };
    script[at + 2] = [centre] { gamerun::PushMouse(centre.x, centre.y, false, true); };
  }
  int sceneAfterClick = kIntro;
  script[450] = [&] {
    pages[3] = page();
    sceneAfterClick = nextState == Restart ? pendingSceneIndex : currentSceneIndex;
  };
  EndAt(452);
  gamerun::Run();
  EXPECT_EQ(pages[1], pages[0] + 1);
  EXPECT_EQ(pages[2], pages[1] + 1);
  // The click ends the last page: the next page, or the next scene after the last one.
  EXPECT_TRUE(pages[3] == pages[2] + 1 || sceneAfterClick == kIntro + 1) << pages[3] << " " << sceneAfterClick;
}

// A player still striking and jumping as the tutorial fades into the gate's cutscene (Shift and
// Space struck a few times a second, D held): every page shows its whole text for a second and a
// half before it turns.
TEST_F(InputLoop, CutscenePagesStayReadableWhileKeysAreStillStruck) {
  gamerun::LoadSceneAt(kForestGate);
  std::vector<int> completeAt, endedAt;
  script[6] = [] { gamerun::PushKey(SDLK_d, true); };
  for (int at = 10; at < 400; at += 8) KeyTap(at, at % 16 == 10 ? SDLK_LSHIFT : SDLK_SPACE);
  gamerun::everyFrame = [&] {
    CutsceneManager* manager = scenelookup::Part<CutsceneManager>("Cutscene");
    if (manager == nullptr || currentSceneIndex != kForestGate) return;
    const size_t index = manager->currentPage_;
    if (completeAt.size() < manager->pages_.size()) {
      completeAt.resize(manager->pages_.size(), -1);
      endedAt.resize(manager->pages_.size(), -1);
    }
    for (size_t i = 0; i < index && i < endedAt.size(); ++i)
      if (endedAt[i] < 0) endedAt[i] = gamerun::frame;
    const CutscenePage* page = index < manager->pages_.size() ? manager->pages_[index] : nullptr;
    if (page != nullptr && page->running_ && page->TextComplete() && completeAt[index] < 0)
      completeAt[index] = gamerun::frame;
  };
  EndAt(420);
  gamerun::Run();
  ASSERT_FALSE(completeAt.empty());
  for (size_t i = 0; i < completeAt.size(); ++i) {
    if (endedAt[i] < 0) continue;  // still showing at the end
    EXPECT_GE(endedAt[i] - completeAt[i], 90) << "page " << i << " turned after " << endedAt[i] - completeAt[i]
                                              << " steps of its whole text";
  }
}

}  // namespace
