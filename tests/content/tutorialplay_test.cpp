// The tutorial played through the real loop with pushed keys, pointer moves, clicks and the wheel:
// it asks for one move at a time, waits while the player does nothing, and leads on to the next
// scene once every move has been made.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "components/fontrenderer.h"
#include "content/gamerun.h"
#include "content/tutorialdriver.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "managers/tutorialmanager.h"
#include "managers/tutorialmoves.h"
#include "objects/scenelist.h"
#include "platform/gamepad.h"
#include "ui/text.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kTutorial = 4;

using tutorialdriver::ShownPrompt;
using tutorialdriver::Shows;

TutorialManager* Manager() { return Part<TutorialManager>("Tutorial Manager"); }
Mask* TheMask() { return Part<Mask>("Mask"); }

// The pointer on a point beside the body, pushed every third frame so keys are not held up.
void PointBesideTheBody(vec2 offset) {
  if (gamerun::frame % 3 != 0) return;
  const SDL_Point at = scenelookup::ScreenOf(Where("Player") + offset);
  gamerun::PushMouse(at.x, at.y, false, false);
}

void PushWheel(int notches) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = gamerun::MainWindowId();
  wheel.wheel.y = notches;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&wheel);
}

class TutorialPlay : public testing::Test {
 protected:
  void SetUp() override {
    gamerun::Reset();
    gamerun::msPerFrame = 67;  // four fixed steps a frame
    gamerun::LoadSceneAt(kTutorial);
  }
  void TearDown() override {
    Platform::UseFakePad(nullptr);
    gamerun::Cleanup();
  }
};

// A key held for a few frames: the step presses, the next lets go.
std::vector<steprun::Step> Tap(const std::string& what, SDL_Keycode key) {
  return {{what + " (down)", [key] { gamerun::PushKey(key, true); }, 4, nullptr},
          {what + " (up)", [key] { gamerun::PushKey(key, false); }, 2, nullptr}};
}

// The prompt comes, then stays while the move is not made (longer than it takes to read it).
std::vector<steprun::Step> Asked(const std::string& what, TutorialMove move, int within) {
  return {{what + " is asked for", nullptr, within, [move] { return Shows(move); }, true},
          {what + " is still asked for while it is not made", nullptr, 30, [move] { return Shows(move); }}};
}

TEST_F(TutorialPlay, WaitsOnTheFirstPromptWhileThePlayerDoesNothing) {
  float startX = 0.0f;
  steprun::Play({{"the walk prompt shows", [&] { startX = Where("Player").x; }, 30,
                  [] { return Shows(TutorialMoveWalk); }, true},
                 // Ten seconds of nothing but the pointer drifting over the view.
                 {"ten idle seconds later it still asks for the walk", nullptr, 150,
                  [&] {
                    return Shows(TutorialMoveWalk) && Manager() && Manager()->phase_ <= TutorialWaitForPlayer &&
                           currentSceneIndex == kTutorial && std::fabs(Where("Player").x - startX) < 1.0f &&
                           TheMask() && TheMask()->tutorialHeld_;
                  }}},
                12, [] { PointBesideTheBody(vec2{200.0f + 4.0f * static_cast<float>(gamerun::frame % 50), 150.0f}); });
}

TEST_F(TutorialPlay, EachMoveMadeLeadsToTheNextPromptAndTheLastToTheNextScene) {
  std::vector<std::string> seen;
  auto record = [&seen] {
    const std::string prompt = ShownPrompt();
    if (!prompt.empty() && (seen.empty() || seen.back() != prompt)) seen.push_back(prompt);
  };
  auto then = [](std::vector<steprun::Step> a, const std::vector<steprun::Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<steprun::Step> steps = {
      {"the walk prompt shows", nullptr, 30, [] { return Shows(TutorialMoveWalk); }, true},
      {"walking right reaches the friend, who talks", [] { gamerun::PushKey(SDLK_d, true); }, 300,
       [] { return Part<DialogueBox>("Talk 1") && Part<DialogueBox>("Talk 1")->IsOpen(); }, true},
      {"the walk is let go", [] { gamerun::PushKey(SDLK_d, false); }, 10, nullptr},
  };
  steps = then(steps, Tap("Shift closes the talk", SDLK_LSHIFT));
  steps = then(steps, Asked("the jump", TutorialMoveJump, 200));
  steps = then(steps, Tap("Space jumps", SDLK_SPACE));
  steps = then(steps, Asked("the strike", TutorialMoveStrike, 60));
  steps = then(steps, Tap("Shift strikes", SDLK_LSHIFT));
  steps = then(steps, {
      {"after the strike the mask is let off the head", nullptr, 60,
       [] { return TheMask() && !TheMask()->tutorialHeld_ && !TheMask()->frozen_ && !TheMask()->merged_; }, true},
      {"the pointer leads the mask away", nullptr, 200,
       [] {
         PointBesideTheBody(vec2{260.0f, 160.0f});
         return Shows(TutorialMoveFire);
       },
       true},
  });
  steps = then(steps, Asked("the shot", TutorialMoveFire, 5));
  steps = then(steps, {
      {"left button down", [] {
         const SDL_Point at = scenelookup::ScreenOf(Where("Player") + vec2{260.0f, 160.0f});
         gamerun::PushMouse(at.x, at.y, true, false);
       }, 3, nullptr},
      {"left button up: a shot, and the merge is asked for", [] {
         const SDL_Point at = scenelookup::ScreenOf(Where("Player") + vec2{260.0f, 160.0f});
         gamerun::PushMouse(at.x, at.y, false, true);
       }, 30, [] { return Shows(TutorialMoveMerge); }, true},
  });
  steps = then(steps, Asked("the merge", TutorialMoveMerge, 5));
  steps = then(steps, {
      {"the right button on the head merges the mask", nullptr, 300,
       [] { return gamerun::MergeMaskStep() && Shows(TutorialMoveSwitchMode); }, true},
      {"the right button is let go", [] {
         const SDL_Point at = scenelookup::ScreenOf(Where("Head"));
         gamerun::PushMouse(at.x, at.y, false, true, SDL_BUTTON_RIGHT);
       }, 4, nullptr},
  });
  steps = then(steps, Asked("the mode switch", TutorialMoveSwitchMode, 5));
  steps = then(steps, {
      {"a notch of the wheel switches the mode", nullptr, 60,
       [] {
         if (gamerun::frame % 10 == 0) PushWheel(-1);
         return Shows(TutorialMoveChangeForm);
       },
       true},
  });
  steps = then(steps, Asked("the form change", TutorialMoveChangeForm, 5));
  steps = then(steps, {
      {"more notches of the wheel change the form but are not the form key", nullptr, 40,
       [] {
         if (gamerun::frame % 10 == 0) PushWheel(-1);
         return Shows(TutorialMoveChangeForm);
       }},
  });
  steps = then(steps, Tap("E changes the body's form", SDLK_e));
  steps = then(steps, {
      {"after the form change the walk on is asked for", nullptr, 30, [] { return Shows(TutorialMoveWalkOn); },
       true},
      {"walking on wakes the creatures", [] { gamerun::PushKey(SDLK_d, true); }, 300,
       [] { return Manager() && Manager()->phase_ == TutorialRunEnemies; }, true},
      {"the prompt names the creatures as something to strike or fire at", nullptr, 5,
       [] { return Shows(TutorialMoveMeetCreatures); }, true},
      {"the body stops", [] { gamerun::PushKey(SDLK_d, false); }, 2, nullptr},
      {"the creatures stand until they fall", nullptr, 90,
       [] { return Manager() && Manager()->phase_ == TutorialRunEnemies && Shows(TutorialMoveMeetCreatures); }},
      {"striking each creature as it comes, the tutorial leads to the next scene", nullptr, 900,
       [] {
         if (currentSceneIndex == kTutorial) tutorialdriver::Step();
         return currentSceneIndex == kTutorial + 1;
       },
       true},
  });
  steprun::Play(steps, 12, record);
  tutorialdriver::Release();
  std::vector<std::string> expected;
  for (int move = TutorialMoveWalk; move < kTutorialMoveCount; ++move)
    expected.push_back(TutorialMovePrompt(static_cast<TutorialMove>(move)));
  EXPECT_EQ(seen, expected);
}

// The prompt names the device the player used last: the pad's buttons once the pad is used,
// the keys again after a key, and a pad at rest changes nothing.
TEST_F(TutorialPlay, PromptNamesThePadAfterThePadIsUsedAndTheKeysAfterAKey) {
  Platform::FakePad pad;
  pad.connected = true;
  Platform::UseFakePad(&pad);
  const auto press = [&pad](uint16_t buttons) {
    pad.state.gamepad.buttons = buttons;
    ++pad.state.packetNumber;
  };
  const auto shows = [](InputDevice device) {
    return ShownPrompt() == TutorialMovePrompt(TutorialMoveWalk, device);
  };
  steprun::Play(
      {{"the walk prompt names the keys", nullptr, 30, [&] { return shows(InputDevice::KeyboardAndMouse); }, true},
       {"the pad's A is pressed: the prompt names the stick", [&] { press(Platform::kPadA); }, 20,
        [&] { return shows(InputDevice::Pad); }, true},
       {"A let go, the pad at rest: still the pad's words", [&] { press(0); }, 30,
        [&] { return shows(InputDevice::Pad); }},
       {"a key is pressed: the keys again", [] { gamerun::PushKey(SDLK_a, true); }, 20,
        [&] { return shows(InputDevice::KeyboardAndMouse); }, true},
       {"the key let go", [] { gamerun::PushKey(SDLK_a, false); }, 4, nullptr},
       {"the right stick pushed out: the pad again", [&] {
          pad.state.gamepad.thumbRX = 30000;
          ++pad.state.packetNumber;
        }, 20, [&] { return shows(InputDevice::Pad); }, true}},
      12, nullptr);
  Platform::UseFakePad(nullptr);
  EXPECT_NE(TutorialMovePrompt(TutorialMoveJump, InputDevice::Pad),
            TutorialMovePrompt(TutorialMoveJump, InputDevice::KeyboardAndMouse));
}

}  // namespace

namespace {

// A point in the prompt box's left end, beside the pause panel (screen pixels, rows from the top).
constexpr int kBoxEndX = 340, kBoxEndY = 265;

bool PromptActive() {
  GameObject* prompt = Object("Tutorial Prompt");
  return prompt != nullptr && prompt->isActive;
}

bool PausePageShown() {
  GameObject* page = Object("Pause");
  return page != nullptr && page->isActive;
}

int ColourDistance(programrun::Rgb a, programrun::Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

// The prompt box is wider than the pause panel: paused, it goes whole (no empty frame beside the
// panel) and comes back as it was on resume.
TEST_F(TutorialPlay, PausingHidesThePromptBoxWholeAndResumingBringsItBack) {
  programrun::Rgb shownBoxEnd{}, pausedBoxEnd{};
  std::vector<steprun::Step> steps = {
      {"the walk prompt shows", nullptr, 30, [] { return Shows(TutorialMoveWalk); }, true},
      {"its box is drawn", nullptr, 3, [&] {
         shownBoxEnd = gamerun::PictureAt(kBoxEndX, kBoxEndY);
         return PromptActive();
       }}};
  for (const steprun::Step& step : Tap("Escape pauses", SDLK_ESCAPE)) steps.push_back(step);
  steps.push_back({"paused: the pause page shows and the prompt box with its text is gone", nullptr, 4, [&] {
                     pausedBoxEnd = gamerun::PictureAt(kBoxEndX, kBoxEndY);
                     return PausePageShown() && !PromptActive() && ColourDistance(shownBoxEnd, pausedBoxEnd) > 12;
                   }});
  for (const steprun::Step& step : Tap("Escape resumes", SDLK_ESCAPE)) steps.push_back(step);
  steps.push_back({"resumed: the same prompt shows again", nullptr, 4, [] {
                     return !PausePageShown() && Shows(TutorialMoveWalk) && PromptActive();
                   }});
  steprun::Play(steps, 12, nullptr);
}

namespace {

// Screen pixels of the pause panel (rows from the top): on the Resume button beside its caption,
// where the talk's box lay over it, and on the panel's face where the lower bar cut it.
const std::vector<SDL_Point> kPanelPoints = {{800, 450}, {1120, 450}, {700, 955}, {1220, 955}};

std::vector<programrun::Rgb> PanelPixels() {
  std::vector<programrun::Rgb> pixels;
  for (const SDL_Point& point : kPanelPoints) pixels.push_back(gamerun::PictureAt(point.x, point.y));
  return pixels;
}

}  // namespace

// Paused during the friend's talk, the pause page draws over the talk's box and the cinematic
// bars: the panel looks as it does when paused with no talk open.
TEST_F(TutorialPlay, PausedDuringTheTalkThePanelDrawsOverTheTalkAndTheBars) {
  std::vector<programrun::Rgb> alone, overTalk;
  std::vector<steprun::Step> steps = {{"the walk prompt shows", nullptr, 30, [] { return Shows(TutorialMoveWalk); }, true}};
  for (const steprun::Step& step : Tap("Escape pauses", SDLK_ESCAPE)) steps.push_back(step);
  steps.push_back({"the panel alone is drawn", nullptr, 4, [&] {
                     alone = PanelPixels();
                     return PausePageShown();
                   }});
  for (const steprun::Step& step : Tap("Escape resumes", SDLK_ESCAPE)) steps.push_back(step);
  steps.push_back({"walking right reaches the friend, who talks", [] { gamerun::PushKey(SDLK_d, true); }, 300,
                   [] { return Part<DialogueBox>("Talk 1") && Part<DialogueBox>("Talk 1")->IsOpen(); }, true});
  steps.push_back({"the walk is let go", [] { gamerun::PushKey(SDLK_d, false); }, 20, nullptr});
  for (const steprun::Step& step : Tap("Escape pauses during the talk", SDLK_ESCAPE)) steps.push_back(step);
  steps.push_back({"paused: the talk is still open under the panel", nullptr, 4, [&] {
                     overTalk = PanelPixels();
                     return PausePageShown() && Part<DialogueBox>("Talk 1")->IsOpen();
                   }});
  steprun::Play(steps, 12, nullptr);
  ASSERT_EQ(alone.size(), overTalk.size());
  for (size_t i = 0; i < alone.size(); ++i)
    EXPECT_LE(ColourDistance(alone[i], overTalk[i]), 12)
        << "the panel at " << kPanelPoints[i].x << ", " << kPanelPoints[i].y << " is covered";
}

namespace {

std::string TalkWords() {
  Text* words = nullptr;
  DialogueBox* talk = Part<DialogueBox>("Talk 1");
  if (talk != nullptr && talk->textObject_ != nullptr) words = talk->textObject_->GetComponent<Text>();
  return words != nullptr ? words->value_ : std::string();
}

bool TalkOpen() { return Part<DialogueBox>("Talk 1") && Part<DialogueBox>("Talk 1")->IsOpen(); }

// Walks to the friend until the talk opens, then lets go.
std::vector<steprun::Step> WalkUntilTheTalk() {
  return {{"the walk prompt shows", nullptr, 30, [] { return Shows(TutorialMoveWalk); }, true},
          {"walking right reaches the friend, who talks", [] { gamerun::PushKey(SDLK_d, true); }, 300, TalkOpen, true},
          {"the walk is let go", [] { gamerun::PushKey(SDLK_d, false); }, 10, nullptr}};
}

}  // namespace

// The talk's words name the keys after a key and close on a click as on Space or Shift.
TEST_F(TutorialPlay, TheTalkNamesTheKeysAndAClickClosesIt) {
  std::vector<steprun::Step> steps = WalkUntilTheTalk();
  steps.push_back({"the words name the keys", nullptr, 2, [] {
                     return TalkWords().find("Space, Shift or a click closes this.") != std::string::npos;
                   }});
  steps.push_back({"a click", [] { gamerun::PushMouse(960, 700, true, false); }, 3, nullptr});
  steps.push_back({"its release: the talk is closed", [] { gamerun::PushMouse(960, 700, false, true); }, 3,
                   [] { return !TalkOpen(); }});
  steprun::Play(steps, 12, nullptr);
}

// Once the pad is used the open talk names the pad's button, and the pad's A closes it without
// making the body jump.
TEST_F(TutorialPlay, TheTalkNamesThePadOnceItIsUsedAndThePadsAClosesIt) {
  Platform::FakePad pad;
  pad.connected = true;
  Platform::UseFakePad(&pad);
  const auto set = [&pad](uint16_t buttons, int16_t rightStickX) {
    pad.state.gamepad.buttons = buttons;
    pad.state.gamepad.thumbRX = rightStickX;
    ++pad.state.packetNumber;
  };
  float bodyY = 0.0f;
  std::vector<steprun::Step> steps = WalkUntilTheTalk();
  steps.push_back({"the right stick pushed out and back", [&] { set(0, 30000); }, 4, nullptr});
  steps.push_back({"the words name the pad's A", [&] { set(0, 0); }, 4, [&] {
                     bodyY = Where("Player").y;
                     return TalkOpen() && TalkWords().find("A closes this.") != std::string::npos &&
                            TalkWords().find("Shift") == std::string::npos;
                   }});
  steps.push_back({"the pad's A: the talk is closed", [&] { set(Platform::kPadA, 0); }, 3, [] { return !TalkOpen(); }});
  steps.push_back({"A let go: the body did not jump", [&] { set(0, 0); }, 10,
                   [&] { return std::fabs(Where("Player").y - bodyY) < 4.0f; }});
  steprun::Play(steps, 12, nullptr);
}

namespace {

void PutPlayer(vec2 at) {
  if (GameObject* body = Object("Player")) body->transform.SetPosition(at);
}

}  // namespace

// The creatures the tutorial wakes fall to the strike it taught: each is woken in turn beside the
// body, which walks up to it and strikes until it falls.
TEST_F(TutorialPlay, TheCreaturesFallToStrikes) {
  struct Creature {
    const char* name;
    const char* controller;
    bool fell = false;
  };
  std::vector<Creature> creatures = {{"Tutorial Walker", "Enemy 1 Controller"}, {"Tutorial Spire", "Enemy 2 Controller"}};
  size_t current = 0;
  int wokeAt = 0, lastStrike = 0;
  bool walking = false;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    if (current >= creatures.size() || f > 900) return gamerun::PushQuit();
    BasicEnemy* creature = Part<BasicEnemy>(creatures[current].name);
    if (f < 20 || creature == nullptr) return;
    if (wokeAt == 0) {
      // The body a little left of where the creature walks to.
      PutPlayer(creature->transform->globalPosition + vec2{-700.0f, -10.0f});
      Part<TutorialEnemyController>(creatures[current].controller)->Activate();
      wokeAt = f;
      return;
    }
    if (creature->dead_) {
      creatures[current++].fell = true;
      wokeAt = 0;
      if (walking) gamerun::PushKey(SDLK_d, false);
      walking = false;
      return;
    }
    if (f < wokeAt + 30) return;  // it walks to its place
    const float distance = creature->transform->globalPosition.x - Where("Player").x;
    if (distance > 110.0f != walking) {
      walking = !walking;
      gamerun::PushKey(SDLK_d, walking);
    } else if (!walking && f - lastStrike >= 8) {
      gamerun::PushKey(SDLK_LSHIFT, true);
      gamerun::script[f + 2] = [] { gamerun::PushKey(SDLK_LSHIFT, false); };
      lastStrike = f;
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  for (const Creature& creature : creatures) EXPECT_TRUE(creature.fell) << creature.name << " did not fall";
}

// A learner gets seconds to find the strike: a creature struck once and then left to hit a body that
// stands still beside it takes under half the body's health in four seconds.
TEST_F(TutorialPlay, ACreatureLeavesALearnerSecondsToStrikeBack) {
  const char* const creatures[][2] = {{"Tutorial Walker", "Enemy 1 Controller"}};
  for (const auto& creature : creatures) {
    gamerun::Cleanup();
    gamerun::Reset();
    gamerun::msPerFrame = 67;
    gamerun::LoadSceneAt(kTutorial);
    int wokeAt = 0;
    float poolAtStart = 0.0f, poolAtEnd = 0.0f;
    bool hit = false;
    gamerun::everyFrame = [&] {
      const int f = gamerun::frame;
      BasicEnemy* enemy = Part<BasicEnemy>(creature[0]);
      Player* body = Part<Player>("Player");
      if (f < 20 || enemy == nullptr || body == nullptr) return;
      if (wokeAt == 0) {
        PutPlayer(enemy->transform->globalPosition + vec2{-700.0f, -10.0f});
        Part<TutorialEnemyController>(creature[1])->Activate();
        wokeAt = f;
        return;
      }
      if (f < wokeAt + 30) return;  // it walks to its place
      if (f == wokeAt + 30) {
        PutPlayer(enemy->transform->globalPosition + vec2{-80.0f, -10.0f});  // within its reach, facing it
        poolAtStart = body->HitPointsOfPool();
        // One strike wakes its anger; then the body stands still.
        gamerun::script[f + 2] = [] { gamerun::PushKey(SDLK_LSHIFT, true); };
        gamerun::script[f + 4] = [] { gamerun::PushKey(SDLK_LSHIFT, false); };
        return;
      }
      poolAtEnd = body->HitPointsOfPool();
      hit = hit || poolAtEnd < poolAtStart;
      if (f >= wokeAt + 30 + 60 || body->dead_) gamerun::PushQuit();  // four seconds at fifteen frames a second
    };
    EXPECT_EQ(gamerun::Run(), 0);
    EXPECT_TRUE(hit) << creature[0] << " never reached the body";
    EXPECT_GT(poolAtEnd, 0.5f * poolAtStart) << creature[0];
  }
}

// Each prompt's words sit inside its box with room at both ends (the frame's border eats some), the
// longest ones too.
TEST_F(TutorialPlay, EachPromptFitsItsBoxWithAMargin) {
  int move = TutorialMoveWalk, shownAt = 0;
  std::vector<std::string> tight;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    TutorialManager* manager = Manager();
    if (f < 20 || manager == nullptr || manager->promptText_ == nullptr) return;
    if (move >= kTutorialMoveCount) return gamerun::PushQuit();
    if (shownAt == 0) {
      manager->move_ = move;  // the script rewrites the prompt on its next step
      shownAt = f;
      return;
    }
    if (f < shownAt + 2) return;
    const Text* text = manager->promptText_;
    float widest = 0.0f;
    for (float width : text->fontRenderer_->lineWidths) widest = std::max(widest, width);
    const float words = widest * text->owner->transform.globalScale.x;
    const float box = manager->promptPanel_->transform.globalScale.x;
    if (text->value_ != TutorialMovePrompt(static_cast<TutorialMove>(move)) || words + 80.0f > box)
      tight.push_back(TutorialMovePrompt(static_cast<TutorialMove>(move)));
    ++move;
    shownAt = 0;
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(move, kTutorialMoveCount);
  EXPECT_TRUE(tight.empty()) << tight.front();
}

// A creature that has walked in notices a body that stands near and comes at it, without being
// struck first; its blows stay gentle (a few points, seconds apart).
TEST_F(TutorialPlay, AWokenCreatureComesAtABodyNearItAndHitsGently) {
  int wokeAt = 0, hits = 0;
  float pool = 0.0f, biggestBlow = 0.0f, closest = 1e9f;
  gamerun::everyFrame = [&] {
    const int f = gamerun::frame;
    BasicEnemy* creature = Part<BasicEnemy>("Tutorial Walker");
    Player* body = Part<Player>("Player");
    if (f < 20 || creature == nullptr || body == nullptr) return;
    if (wokeAt == 0) {
      // Left of where the creature stops, inside what a walker sees but out of its reach.
      PutPlayer(Where("Enemy 1 Walk") + vec2{-180.0f, -90.0f});
      Part<TutorialEnemyController>("Enemy 1 Controller")->Activate();
      pool = body->HitPointsOfPool();
      wokeAt = f;
      return;
    }
    const float now = body->HitPointsOfPool();
    if (now < pool) {
      ++hits;
      biggestBlow = std::max(biggestBlow, pool - now);
    }
    pool = now;
    closest = std::min(closest, std::fabs(creature->transform->globalPosition.x - Where("Player").x));
    if (f >= wokeAt + 150) gamerun::PushQuit();  // ten seconds at fifteen frames a second
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_LT(closest, 120.0f) << "the creature never came at the body";
  EXPECT_GE(hits, 2);
  EXPECT_LE(hits, 6);  // no more than one blow every two seconds
  EXPECT_LE(biggestBlow, 12.0f);  // six from the body, six more when the mask on its head is caught too
}

// Killed by a creature's blow during the fight, the body comes back at the checkpoint before the
// creatures with the mask on its head and the fight's prompt shown, and the lesson goes on: it
// strikes the creatures down and the tutorial leads on to the next scene.
TEST_F(TutorialPlay, ABodyKilledInTheFightComesBackToTheSameLessonAndFinishesIt) {
  enum { Playing, Dead, Back } stage = Playing;
  bool promptBack = false, maskOnHead = false, nearTheFight = false;
  gamerun::everyFrame = [&] {
    Player* body = Part<Player>("Player");
    TutorialManager* manager = Manager();
    if (gamerun::frame > 2400 || (gamerun::frame > 12 && currentSceneIndex != kTutorial)) return gamerun::PushQuit();
    if (body == nullptr || manager == nullptr) return;
    if (stage == Playing) {
      tutorialdriver::Step();
      if (manager->phase_ != TutorialRunEnemies) return;
      tutorialdriver::Release();
      gamerun::PushKey(SDLK_d, false);
      body->TakeDamage(body->HitPointsOfPool() + 1.0f, Object("Tutorial Walker"), true);
      stage = Dead;
    } else if (stage == Dead) {
      if (body->dead_ || body->respawning_) return;
      stage = Back;
      nearTheFight = std::fabs(Where("Player").x - Where("Arena Checkpoint").x) < 150.0f;
    } else {
      promptBack = promptBack || Shows(TutorialMoveMeetCreatures);
      maskOnHead = maskOnHead || (TheMask() != nullptr && TheMask()->merged_ && TheMask()->currentBody_ == body->owner);
      tutorialdriver::Step();
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  tutorialdriver::Release();
  EXPECT_EQ(stage, Back) << "the body never came back";
  EXPECT_TRUE(nearTheFight) << "it came back far from the creatures";
  EXPECT_TRUE(promptBack);
  EXPECT_TRUE(maskOnHead);
  EXPECT_EQ(currentSceneIndex, kTutorial + 1) << "the lesson did not go on to its end";
}
