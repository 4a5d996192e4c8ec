// The game from the opening to the end of the first level, played through the real loop with
// pushed keys and mouse clicks only (no debug keys): the scene list, the title menu, the cutscenes,
// the tutorial (each move made as it is asked for), the first level with its checkpoints, and the level select.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "content/gamerun.h"
#include "content/tutorialdriver.h"
#include "managers/tutorialmanager.h"
#include <cstdio>
#include <cstdlib>
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "system/config.h"
#include "components/renderer.h"
#include "system/programstate.h"
#include "ui/button.h"
#include "ui/buttoncallbacks.h"
#include "ui/cinematicbarshandler.h"
#include "ui/levelfadetransitor.h"
#include "ui/levellocker.h"
#include "ui/text.h"

namespace {

using gamerun::script;

class GameFlow : public testing::Test {
 protected:
  void SetUp() override {
    gamerun::Reset();
    gamerun::msPerFrame = 100;  // six steps a frame
    gamerun::everyFrame = [this] {
      if (visited.empty() || visited.back() != currentSceneIndex) visited.push_back(currentSceneIndex);
    };
    script[2] = [] { gamerun::PushFocus(); };
  }
  void TearDown() override { gamerun::Cleanup(); }

  // A left click on a world point of the menu view (camera at the origin): the pointer moves
  // there, the button goes down and, two frames later, up. The menu cursor's hit point lies half a
  // cursor (16 units) left of and above the pointer, so the pointer is set that much right and down.
  void ClickAt(int at, float x, float y) {
    auto point = [x, y] { return gamerun::ScreenOfWorldNow(x + 16.0f, y - 16.0f); };
    script[at] = [point] { gamerun::PushMouse(point().x, point().y, false, false); };
    script[at + 1] = [point] { gamerun::PushMouse(point().x, point().y, true, false); };
    script[at + 3] = [point] { gamerun::PushMouse(point().x, point().y, false, true); };
  }
  // Runs `action` once, in the first frame from `from` on in which the scene index is `scene`.
  void WhenInScene(int scene, std::function<void()> action) {
    pending.push_back({scene, std::move(action)});
    gamerun::everyFrame = [this] {
      if (visited.empty() || visited.back() != currentSceneIndex) visited.push_back(currentSceneIndex);
      for (Pending& p : pending) {
        if (!p.done && currentSceneIndex == p.scene && nextState == currentState) {
          p.done = true;
          p.action();
        }
      }
    };
  }
  // Walking right by hand: jump whenever the body has not moved on for a few frames.
  void JumpWhenStuck(float x) {
    stuckFrames_ = x > lastX_ + 1.0f ? 0 : stuckFrames_ + 1;
    lastX_ = x;
    if (stuckFrames_ == 3) gamerun::PushKey(SDLK_SPACE, true);
    if (stuckFrames_ == 5) gamerun::PushKey(SDLK_SPACE, false);
    if (stuckFrames_ > 8) stuckFrames_ = 0;
  }
  float lastX_ = 0.0f;
  int stuckFrames_ = 0;
  struct Pending {
    int scene;
    std::function<void()> action;
    bool done = false;
  };
  std::vector<Pending> pending;
  std::vector<int> visited;
};

Player* ThePlayer() {
  GameObject* object = GameObject::Find("Player");
  return object ? object->GetComponent<Player>() : nullptr;
}

// Holds a key from now on for `frames` frames.
void HoldKey(int from, int frames, SDL_Keycode key) {
  script[from] = [key] { gamerun::PushKey(key, true); };
  script[from + frames] = [key] { gamerun::PushKey(key, false); };
}

TEST_F(GameFlow, FromTheOpeningThroughTheTutorialToTheEndOfTheFirstLevel) {
  // Scripted by scene: each scene's input starts when the scene is there.
  WhenInScene(1, [this] {
    ClickAt(gamerun::frame + 10, 0.0f, 40.0f);  // "Play"
  });
  WhenInScene(3, [] { HoldKey(gamerun::frame + 5, 20, SDLK_LSHIFT); });  // hold to skip the intro
  bool dialogueOpened = false;
  WhenInScene(5, [] { HoldKey(gamerun::frame + 5, 20, SDLK_LSHIFT); });
  float furthest = 0.0f;
  bool ended = false;
  WhenInScene(6, [] { gamerun::PushKey(SDLK_d, true); });
  const auto track = gamerun::everyFrame;
  bool stopped = false, backLeft = false;
  gamerun::everyFrame = [&, track, this] {
    track();
    if (currentSceneIndex == 4) {
      // The tutorial asks for each move; the player makes them as they are asked for.
      tutorialdriver::Step();
      if (std::getenv("TAMSEL_TRACE") && gamerun::frame % 20 == 0) {
        GameObject* t = GameObject::Find("Tutorial Manager");
        std::printf("f%d phase %d move %d\n", gamerun::frame, t ? t->GetComponent<TutorialManager>()->phase_ : -1,
                    t ? t->GetComponent<TutorialManager>()->move_ : -1);
      }
      GameObject* talk = GameObject::Find("Talk 1");
      if (talk && talk->GetComponent<Renderer>()->enabled) dialogueOpened = true;
    }
    if (currentSceneIndex == 6) {
      // Keep the mask with the body (the pointer on its head), walk right, jump when stuck.
      gamerun::MergeMaskStep();
      if (Player* player = ThePlayer()) {
        const float x = player->transform->globalPosition.x;
        furthest = std::max(furthest, x);
        // In the exit: stay there, so the mask catches up (body and mask together end the level).
        if (x > 5480.0f && !stopped) {
          gamerun::PushKey(SDLK_d, false);
          stopped = true;
        }
        if (stopped && x > 5560.0f && !backLeft) {
          gamerun::PushKey(SDLK_a, true);
          backLeft = true;
        } else if (stopped && x < 5520.0f && backLeft) {
          gamerun::PushKey(SDLK_a, false);
          backLeft = false;
        }
        if (!stopped) JumpWhenStuck(x);
      }
    }
    if ((currentSceneIndex == 6 && winScreenPage_ && winScreenPage_->isActive) || currentSceneIndex > 6) ended = true;
    if (gamerun::frame > 2500 || ended) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  const std::vector<int> expected{0, 1, 3, 4, 5, 6};
  std::vector<int> upTo6;
  for (int index : visited) {
    if (index < 0) continue;
    upTo6.push_back(index);
    if (index == 6) break;
  }
  EXPECT_EQ(upTo6, expected);
  EXPECT_TRUE(dialogueOpened);
  EXPECT_GT(furthest, 5300.0f);
  // After the exit: the win screen while the later levels are not there, else the next scene.
  EXPECT_TRUE(ended) << "the body got to x " << furthest;
}

// Past the second checkpoint the body stands on the spikes until it dies, and comes back at that
// checkpoint.
// Share of sampled pixels of the last picture, rows fromRow to toRow counted from the bottom,
// that are nearly black.
double ShareNearlyBlack(int fromRow = 0, int toRow = 1080, int below = 24) {
  return gamerun::ShareOfPicture({8, fromRow + 4, 1920, toRow}, 24, 12, [below](const unsigned char* pixel) {
    return pixel[0] < below && pixel[1] < below && pixel[2] < below;
  });
}

// Once the start fade is over the tutorial shows its level; when the friend talks, the bars
// frame the top and bottom of the view and leave the middle open.
TEST_F(GameFlow, TutorialBarsFrameTheViewOnlyWhileTheyAreIn) {
  script[3] = [] {
    pendingSceneIndex = 4;
    nextState = Restart;
  };
  script[8] = [] { gamerun::PushKey(SDLK_d, true); };  // toward the friend, who starts the talk
  double darkAfterFade = -1.0, darkTop = -1.0, darkBottom = -1.0, darkMiddle = -1.0;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != 4) return;
    if (gamerun::frame == 16) darkAfterFade = ShareNearlyBlack();
    GameObject* bars = GameObject::Find("Cinematic Bars");
    CinematicBarsHandler* handler = bars ? bars->GetComponent<CinematicBarsHandler>() : nullptr;
    if (handler && darkTop < 0.0 && handler->mode_ == BarsIdle && handler->upperPercent_ > 0.0f) {
      darkTop = ShareNearlyBlack(1020, 1080);
      // The friend's dialogue box opens below the upper bar, leaving the lower bar whole.
      darkBottom = ShareNearlyBlack(0, 60, 56);
      darkMiddle = ShareNearlyBlack(400, 680);
    }
    if (gamerun::frame > 400 || darkTop >= 0.0) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_LT(darkAfterFade, 0.2);
  EXPECT_GT(darkTop, 0.95);  // the upper bar hides the HUD
  EXPECT_GT(darkBottom, 0.95);
  EXPECT_LT(darkMiddle, 0.2);
}

// The scene manager may reorder the list: the tutorial's rules follow the level that carries the
// tutorial manager, wherever it stands, and hold nowhere else.
TEST_F(GameFlow, TutorialRulesFollowTheTutorialLevelWhereverItStandsInTheList) {
  const std::vector<std::string> shipped = sceneList;
  bool frozenElsewhere = true, frozenInTutorial = false;
  int tutorialAt = -1;
  script[3] = [&] {
    auto named = [](const char* file) {
      return std::find_if(sceneList.begin(), sceneList.end(),
                          [file](const std::string& name) { return name.find(file) != std::string::npos; });
    };
    const auto tutorial = named("\\Tutorial.scn"), forest = named("\\Forest.scn");
    ASSERT_NE(tutorial, sceneList.end());
    ASSERT_NE(forest, sceneList.end());
    std::iter_swap(tutorial, forest);  // the first level takes the tutorial's place
    tutorialAt = static_cast<int>(forest - sceneList.begin());
    pendingSceneIndex = static_cast<int>(tutorial - sceneList.begin());
    nextState = Restart;
  };
  script[12] = [&] {
    GameObject* mask = GameObject::Find("Mask");
    frozenElsewhere = mask == nullptr || mask->GetComponent<Mask>()->frozen_;  // a level with a mask
    pendingSceneIndex = tutorialAt;
    nextState = Restart;
  };
  script[20] = [&] {
    GameObject* mask = GameObject::Find("Mask");
    frozenInTutorial = mask != nullptr && mask->GetComponent<Mask>()->frozen_;
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  sceneList = shipped;
  EXPECT_FALSE(frozenElsewhere);
  EXPECT_TRUE(frozenInTutorial);
}

TEST_F(GameFlow, DyingInTheFirstLevelRespawnsAtTheLastCheckpoint) {
  script[3] = [] {
    pendingSceneIndex = 6;
    nextState = Restart;
  };
  script[8] = [] { gamerun::PushKey(SDLK_d, true); };
  bool died = false, onSpikes = false, goingLeft = false, releasedKeys = false;
  float furthestX = 0.0f;
  float checkpointX = 0.0f, respawnedX = 0.0f;
  int respawnedAt = -1;
  double darkWhileHeld = -1.0;  // the picture during the death hold, far from the level's origin
  const auto track = gamerun::everyFrame;
  gamerun::everyFrame = [&, track, this] {
    track();
    if (currentSceneIndex != 6 || gamerun::frame < 5) return;
    gamerun::MergeMaskStep();
    Player* player = ThePlayer();
    if (!player) return;
    const float x = player->transform->globalPosition.x;
    furthestX = std::max(furthestX, x);
    if (!onSpikes) JumpWhenStuck(x);
    if (!onSpikes && x > 2620.0f) onSpikes = true;
    // Back and forth over the spikes until the body dies.
    if (onSpikes && !died) {
      if (x > 2820.0f && !goingLeft) {
        gamerun::PushKey(SDLK_d, false);
        gamerun::PushKey(SDLK_a, true);
        goingLeft = true;
      } else if (x < 2580.0f && goingLeft) {
        gamerun::PushKey(SDLK_a, false);
        gamerun::PushKey(SDLK_d, true);
        goingLeft = false;
      }
    }
    if (died && !releasedKeys) {
      gamerun::PushKey(SDLK_a, false);
      gamerun::PushKey(SDLK_d, false);
      releasedKeys = true;
    }
    if (player->dead_ && !died) {
      died = true;
      checkpointX = Checkpoint::playerRespawnPos.x;
    }
    GameObject* fade = GameObject::Find("LevelFade");
    LevelFadeTransitor* transitor = fade ? fade->GetComponent<LevelFadeTransitor>() : nullptr;
    if (transitor && transitor->state_ == FadeDeathHold && darkWhileHeld < 0.0) darkWhileHeld = ShareNearlyBlack();
    if (died && !player->dead_ && respawnedAt < 0 && !player->respawning_) {
      respawnedAt = gamerun::frame;
      respawnedX = x;
    }
    if (gamerun::frame > 900 || (respawnedAt > 0 && gamerun::frame > respawnedAt + 5)) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(onSpikes) << "the body got to x " << furthestX;
  EXPECT_TRUE(died);
  // The last checkpoint touched: the second one, unless the body fell before it on the way.
  EXPECT_TRUE(std::abs(checkpointX - 2300.0f) < 60.0f || std::abs(checkpointX + 500.0f) < 60.0f) << checkpointX;
  EXPECT_GT(respawnedAt, 0);
  EXPECT_NEAR(respawnedX, checkpointX, 80.0f);
  EXPECT_GT(darkWhileHeld, 0.97) << "the death fade covers the view";
}

// With the level reached raised to the first level, level select opens it; a level beyond stays
// locked: greyed, and its button does nothing.
TEST_F(GameFlow, LevelSelectOpensAReachedLevelAndKeepsALaterOneLocked) {
  script[3] = [] {
    config.level = 6;  // the level reached: the first level
    pendingSceneIndex = 1;
    nextState = Restart;
  };
  vec4 lockedColour{}, openColour{};
  int afterLocked = -2;
  std::vector<int> missing;
  WhenInScene(1, [this] { ClickAt(gamerun::frame + 8, 0.0f, -40.0f); });  // "Level select"
  WhenInScene(2, [&, this] {
    const int at = gamerun::frame;
    script[at + 4] = [&] {
      lockedColour = GameObject::Find("Level 4")->GetComponent<Renderer>()->colour_;
      openColour = GameObject::Find("Level 3")->GetComponent<Renderer>()->colour_;
    };
    for (int value : {1, 3, 4, 5, 6, 7, 8, 10})  // a button for every level of the list
      if (!GameObject::Find("Level " + std::to_string(value))) missing.push_back(value);
    ClickAt(at + 8, -200.0f, -30.0f);  // "Rootway": scene 7, beyond the level reached
    script[at + 30] = [&] { afterLocked = currentSceneIndex; };
    ClickAt(at + 34, -200.0f, 55.0f);  // "The forest": scene 6
  });
  const auto track = gamerun::everyFrame;
  gamerun::everyFrame = [&, track] {
    track();
    if (gamerun::frame > 400 || currentSceneIndex == 6) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_EQ(afterLocked, 2);
  EXPECT_FLOAT_EQ(lockedColour.x, 0.2f);
  EXPECT_GT(openColour.x, 0.5f);
  EXPECT_EQ(visited.back(), 6);
  EXPECT_TRUE(missing.empty()) << "no button for level " << missing.front();
}

// Walking the level buttons by keys, a selected locked one says on screen why it does not open,
// and the line goes once an open button is selected again.
TEST_F(GameFlow, ASelectedLockedLevelSaysWhenItOpens) {
  script[3] = [] {
    config.level = 6;  // the level reached: the first level
    pendingSceneIndex = 2;
    nextState = Restart;
  };
  WhenInScene(2, [] {
    const int at = gamerun::frame;
    for (int press = 0; press < 3; ++press) HoldKey(at + 4 + press * 4, 2, SDLK_DOWN);
    for (int press = 0; press < 3; ++press) HoldKey(at + 20 + press * 4, 2, SDLK_UP);
  });
  int lockedFrames = 0, openFrames = 0;
  std::vector<std::string> faults;
  const auto track = gamerun::everyFrame;
  gamerun::everyFrame = [&, track] {
    track();
    if (currentSceneIndex != 2) return;
    GameObject* note = GameObject::Find("Locked Note");
    const Text* line = note ? note->GetComponent<Text>() : nullptr;
    for (int value : {1, 3, 4, 5}) {
      GameObject* object = GameObject::Find("Level " + std::to_string(value));
      Button* button = object ? object->GetComponent<Button>() : nullptr;
      LevelLocker* locker = object ? object->GetComponent<LevelLocker>() : nullptr;
      if (!button || !locker || !button->isSelected_) continue;
      const bool shown = line && note->isActive;
      if (locker->locked_) {
        ++lockedFrames;
        if (!shown || line->value_.find(locker->caption_ ? locker->caption_->text : "?") == std::string::npos)
          faults.push_back("frame " + std::to_string(gamerun::frame) + ": level " + std::to_string(value) +
                           " locked, note " + (shown ? line->value_ : "hidden"));
      } else {
        ++openFrames;
        if (shown) faults.push_back("frame " + std::to_string(gamerun::frame) + ": open level " +
                                    std::to_string(value) + " with the note " + line->value_);
      }
    }
    if (gamerun::frame > 60) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GT(lockedFrames, 0) << "the keys never reached a locked level";
  EXPECT_GT(openFrames, 0);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
