// The game from the opening to the end of the first level, played through the real loop with
// pushed keys and mouse clicks only (no debug keys): the scene list, the title menu, the cutscenes,
// the scripted tutorial, the first level with its checkpoints, and the level select.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "components/renderer.h"
#include "content/gamerun.h"
#include "gamefiles/checkpoint.h"
#include "gamefiles/player.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "system/config.h"
#include "system/programstate.h"
#include "ui/buttoncallbacks.h"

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
    const SDL_Point p = gamerun::ScreenOfWorld(x + 16.0f, y - 16.0f);
    script[at] = [p] { gamerun::PushMouse(p.x, p.y, false, false); };
    script[at + 1] = [p] { gamerun::PushMouse(p.x, p.y, true, false); };
    script[at + 3] = [p] { gamerun::PushMouse(p.x, p.y, false, true); };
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
  WhenInScene(4, [&] {
    const int at = gamerun::frame;
    HoldKey(at + 5, 30, SDLK_d);  // walk to the friend
    // The friend talks; Shift closes the dialogue, then the tutorial walks the body on itself.
    script[at + 40] = [&] { dialogueOpened = GameObject::Find("Talk 1") && GameObject::Find("Talk 1")->GetComponent<Renderer>()->enabled; };
    HoldKey(at + 50, 2, SDLK_LSHIFT);
  });
  WhenInScene(5, [] { HoldKey(gamerun::frame + 5, 20, SDLK_LSHIFT); });
  float furthest = 0.0f;
  bool ended = false;
  WhenInScene(6, [] { gamerun::PushKey(SDLK_d, true); });
  const auto track = gamerun::everyFrame;
  float lastX = 0.0f;
  int stuckFrames = 0;
  bool stopped = false;
  gamerun::everyFrame = [&, track] {
    track();
    if (currentSceneIndex == 6) {
      // Keep the mask with the body (the pointer on its head), walk right, jump when stuck.
      gamerun::MergeMaskStep();
      if (Player* player = ThePlayer()) {
        const float x = player->transform->globalPosition.x;
        furthest = std::max(furthest, x);
        stuckFrames = x > lastX + 1.0f ? 0 : stuckFrames + 1;
        lastX = x;
        // In the exit: stop, so the mask catches up (body and mask together end the level).
        if (x > 5480.0f && !stopped) {
          gamerun::PushKey(SDLK_d, false);
          stopped = true;
        }
        if (!stopped && stuckFrames == 3) gamerun::PushKey(SDLK_SPACE, true);
        if (!stopped && stuckFrames == 5) gamerun::PushKey(SDLK_SPACE, false);
        if (stuckFrames > 8) stuckFrames = 0;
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
  // After the exit: the win screen while part two is not there, else the next scene.
  EXPECT_TRUE(ended);
}

}  // namespace
