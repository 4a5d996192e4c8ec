/*
 * Steps the level transition, the plain fade, the level lock and the cursor by hand and checks the
 * state after each step. With a fixed step of 0.25 s, every hold and fade takes a countable number
 * of updates. LevelFadeTransitor objects register in a global list, through which the static
 * EndLevel reaches them. Several tests replace globals such as the scene list or the state
 * request, and restore them before they return.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/pointcollider.h"
#include "platform/gamepad.h"
#include "system/config.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"
#include "ui/button.h"
#include "ui/buttoncallbacks.h"
#include "ui/customcursor.h"
#include "ui/fade.h"
#include "ui/levelfadetransitor.h"
#include "ui/levellocker.h"
#include "ui/uipass.h"

namespace {

class FadeStepTest : public testing::Test {
 protected:
  void SetUp() override {
    fixedDeltaTime = 0.25f;
    object = new GameObject("Fade Sprite");
    renderer = object->AddComponent<Renderer>();
  }
  void TearDown() override {
    GameObject::DeleteTree(object);
    // The list holds plain pointers. A leftover entry would let a later EndLevel reach a deleted
    // component.
    LevelFadeTransitorList.clear();
  }
  // Takes the seven values one per line. OnInit comes after reading, since it starts the
  // transition from them and enters it in the list.
  LevelFadeTransitor* MakeTransitor(const char* values) {
    auto* transitor = object->AddComponent<LevelFadeTransitor>();
    std::istringstream in(values);
    EXPECT_TRUE(transitor->Deserialize(in));
    transitor->OnInit();
    return transitor;
  }
  GameObject* object = nullptr;
  Renderer* renderer = nullptr;
};

// Start alpha, start speed, end speed, reset in, reset out, start hold, end hold.
TEST_F(FadeStepTest, StartHoldsThenFadesOutAndHides) {
  LevelFadeTransitor* fade = MakeTransitor("1\n2\n4\n0\n0\n1\n0.5\n");
  ASSERT_EQ(LevelFadeTransitorList.size(), 1u);
  // The hold of 1 s is four steps. The fourth ends it and moves to the next state without touching
  // alpha; then 2 * 0.25 = 0.5 is taken off in each step.
  for (int i = 0; i < 4; ++i) {
    fade->Update();
    EXPECT_FLOAT_EQ(renderer->colour_.w, 1.0f) << i;
  }
  EXPECT_EQ(fade->state_, FadeStartFade);
  fade->Update();
  EXPECT_FLOAT_EQ(fade->alpha_, 0.5f);
  fade->Update();
  EXPECT_FLOAT_EQ(fade->alpha_, 0.0f);
  EXPECT_EQ(fade->state_, FadeIdle);
  EXPECT_FALSE(object->isActive);
  fade->OnFree();
  EXPECT_TRUE(LevelFadeTransitorList.empty());
}

TEST_F(FadeStepTest, EndLevelResumesFromTheCurrentAlphaThenMovesOn) {
  const std::vector<std::string> savedList = sceneList;
  const int savedIndex = currentSceneIndex;
  void (*savedRequest)(int) = requestProgramState;
  // Static because a lambda that is turned into a plain function pointer cannot capture a local
  // variable.
  static int requested = 0;
  requestProgramState = [](int state) { requested = state; };
  sceneList = {"a", "b", "c", "d", "e"};
  currentSceneIndex = 3;
  pendingSceneIndex = -1;

  LevelFadeTransitor* fade = MakeTransitor("1\n2\n1\n0\n0\n0\n0.5\n");
  fade->Update();  // hold of 0 ends at once
  fade->Update();  // 0.5
  // The end fade starts at the 0.5 reached so far and not at 0. With end speed 1 it gains 0.25 a
  // step: 0.75, then 1. The end hold of 0.5 s takes two more steps before scene 3 + 1 is
  // requested.
  LevelFadeTransitor::EndLevel(false);
  fade->Update();
  EXPECT_FLOAT_EQ(fade->alpha_, 0.75f);
  fade->Update();
  EXPECT_EQ(fade->state_, FadeEndHold);
  fade->Update();
  EXPECT_EQ(pendingSceneIndex, -1);
  fade->Update();
  EXPECT_EQ(pendingSceneIndex, 4);
  EXPECT_EQ(requested, 4);

  // With the win flag the end hold shows the win screen instead.
  isGameRunning_ = true;
  pendingSceneIndex = -1;
  LevelFadeTransitor::EndLevel(true);
  // Alpha is already 1, so one step finishes the fade and two finish the hold.
  for (int i = 0; i < 3; ++i) fade->Update();
  EXPECT_FALSE(isGameRunning_);
  EXPECT_EQ(pendingSceneIndex, -1);

  isGameRunning_ = true;
  sceneList = savedList;
  currentSceneIndex = savedIndex;
  requestProgramState = savedRequest;
}

// The tutorial asks for the end in every step after its delay: the end fade and hold still run out.
TEST_F(FadeStepTest, EndLevelAskedEveryStepStillMovesOn) {
  const std::vector<std::string> savedList = sceneList;
  const int savedIndex = currentSceneIndex;
  void (*savedRequest)(int) = requestProgramState;
  requestProgramState = [](int) {};
  sceneList = {"a", "b", "c", "d", "e", "f"};
  currentSceneIndex = 4;
  pendingSceneIndex = -1;
  LevelFadeTransitor* fade = MakeTransitor("0\n2\n1\n0\n0\n0\n0.5\n");
  // Four steps of fading and two of holding make six, well within the limit of 12. If a repeated
  // request started the fade or the hold over, the index would still be -1 at the end.
  for (int i = 0; i < 12 && pendingSceneIndex == -1; ++i) {
    LevelFadeTransitor::EndLevel(false);
    fade->Update();
  }
  EXPECT_EQ(pendingSceneIndex, 5);
  sceneList = savedList;
  currentSceneIndex = savedIndex;
  requestProgramState = savedRequest;
}

TEST_F(FadeStepTest, DeathHoldRespawnsEveryPlayerAfterOneSecond) {
  LevelFadeTransitor* fade = MakeTransitor("0\n0\n0\n4\n2\n0\n0\n");
  GameObject* body = new GameObject("Player");
  Player* player = body->AddComponent<Player>();
  PlayerList.push_back(player);
  // The state is set directly, in place of a death and the fade-in before it. Both hold values are
  // 0, so the second of waiting does not come from the stored numbers.
  fade->state_ = FadeDeathHold;
  fade->alpha_ = 1.0f;
  for (int i = 0; i < 3; ++i) fade->Update();
  EXPECT_FALSE(player->respawning_);
  fade->Update();
  EXPECT_TRUE(player->respawning_);
  EXPECT_EQ(player->animState_, Player::AnimRespawn);
  EXPECT_EQ(fade->state_, FadeDeathFadeOut);
  fade->Update();
  EXPECT_FLOAT_EQ(fade->alpha_, 0.5f);
  // The list must drop the player before its object is deleted.
  PlayerList.clear();
  GameObject::DeleteTree(body);
}

TEST_F(FadeStepTest, FadeEndsOncePastItsTarget) {
  struct Case {
    float speed;
    float start;
    float out;
    int stepsToEnd;  // -1: never within the steps tried
  };
  // Reaching the target is not enough; the fade ends in the step that goes past it and then sets
  // the exact value. From 1 at speed -1 alpha goes 0.75, 0.5, and the third step ends it. Speed 0
  // counts as rising: 0.8 is already above 0.5 and ends at once, while 0.5 on 0.5 never passes.
  for (const Case& c : {Case{-1.0f, 1.0f, 0.5f, 3}, Case{0.0f, 0.5f, 0.5f, -1}, Case{0.0f, 0.8f, 0.5f, 1},
                        Case{2.0f, 0.0f, 1.0f, 3}}) {
    Fade fade;
    // This Fade belongs to no object, so its renderer is handed over before OnInit.
    fade.renderer_ = renderer;
    renderer->colour_.w = c.start;
    fade.speed = c.speed;
    fade.outAlpha = c.out;
    fade.OnInit();
    int steps = 0;
    while (fade.isFading_ && steps < 10) {
      fade.Update();
      ++steps;
    }
    if (c.stepsToEnd < 0) {
      EXPECT_TRUE(fade.isFading_) << c.speed;
      continue;
    }
    EXPECT_EQ(steps, c.stepsToEnd) << c.speed << " " << c.start;
    EXPECT_FLOAT_EQ(renderer->colour_.w, c.out);
  }
}

TEST(LevelLocker, GreysOutButtonsBeyondTheLevelReached) {
  const int32_t savedLevel = config.level;
  config.level = 4;
  struct Case {
    const char* value;
    float red;
    float expectedRed;
  };
  // Level 1 stands for scene 4, which is reached, and level 2 for scene 5, which is not. Greying
  // lowers red to 0.2 but does not raise it, so a sprite at 0.1 keeps its value.
  for (const Case& c : {Case{"1", 1.0f, 1.0f}, Case{"2", 1.0f, 0.2f}, Case{"2", 0.1f, 0.1f}}) {
    GameObject* parent = new GameObject("Level Button");
    Button* button = parent->AddComponent<Button>();
    button->parameter_ = c.value;
    GameObject* sprite = new GameObject("Sprite");
    parent->transform.AddChild(sprite);
    Renderer* renderer = sprite->AddComponent<Renderer>();
    renderer->colour_ = {c.red, 1.0f, 1.0f, 1.0f};
    // The locker sits on the sprite and takes the level from the Button on its parent, so the
    // child must be attached before OnInit.
    sprite->AddComponent<LevelLocker>()->OnInit();
    EXPECT_FLOAT_EQ(renderer->colour_.x, c.expectedRed) << c.value;
    GameObject::DeleteTree(parent);
  }
  config.level = savedLevel;
}

TEST(CustomCursor, MenuHitPointSitsAboveLeftAndAPadParksTheCursorOnce) {
  GameObject* cursor = new GameObject("Cursor", {0, 0}, 0.0f, {32.0f, 32.0f});
  PointCollider* point = cursor->AddComponent<PointCollider>();
  CustomCursor* custom = cursor->AddComponent<CustomCursor>();
  std::istringstream empty("");
  custom->Deserialize(empty);
  // OnInit finds the two sprites by these names. The size of 20 by 30 matters below.
  for (const char* name : {"Menu", "Level"}) {
    GameObject* child = new GameObject(name, {0, 0}, 0.0f, {20.0f, 30.0f});
    cursor->transform.AddChild(child);
    child->AddComponent<Animator>();
  }
  custom->OnInit();
  EXPECT_EQ(cursorCollider_, point);

  const bool savedFocus = inputHasFocus;
  const int savedIndex = currentSceneIndex;
  inputHasFocus = false;  // the pointer maps from pixel (0, 0)
  currentSceneIndex = 1;
  custom->Update();
  const vec2 origin = point->point;
  EXPECT_TRUE(custom->menuCursorTrans_->owner->isActive);
  EXPECT_FALSE(custom->levelCursorTrans_->owner->isActive);
  // With the menu sprite showing, the hit point is moved by half its size, 10 to the left and 15
  // up. The second update gives the bare pointer position to compare with.
  custom->menuCursorTrans_->owner->SetActive(false, true);  // the level sprite: the hit point is the pointer
  currentSceneIndex = 4;
  custom->Update();
  EXPECT_TRUE(custom->levelCursorTrans_->owner->isActive);
  EXPECT_FLOAT_EQ(origin.x, point->point.x - 10.0f);
  EXPECT_FLOAT_EQ(origin.y, point->point.y + 15.0f);

  Platform::FakePad pad;
  pad.connected = true;
  Platform::UseFakePad(&pad);
  controllers.assign(1, Controller{});
  custom->Update();
  EXPECT_FLOAT_EQ(cursor->transform.globalPosition.x, 2000.0f);
  // Moving the cursor by hand shows that a connected pad does not send it back to 2000 in every
  // update.
  cursor->transform.SetPosition(5.0f, 5.0f);
  custom->Update();
  EXPECT_FLOAT_EQ(cursor->transform.globalPosition.x, 5.0f);  // parked once only
  // The pad is a local object, so the platform layer must forget its address before the test ends.
  Platform::UseFakePad(nullptr);
  controllers.clear();

  inputHasFocus = savedFocus;
  currentSceneIndex = savedIndex;
  // This global points at a component of the cursor that is deleted next.
  cursorCollider_ = nullptr;
  GameObject::DeleteTree(cursor);
}

}  // namespace
