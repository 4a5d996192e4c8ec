// The free mask flying at a pointer past a door: a door blocks it, but a pointer just past the
// door's end (over a shut door, under a raised one) takes the mask round the corner instead of
// leaving it hanging there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/levelobjects/logdoor.h"
#include "physics/aabbcollider.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Place;
using scenelookup::Where;

constexpr int kForest = 6;
constexpr int kRootway = 7;
constexpr int kMire = 8;

class MaskDoor : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

struct DoorCase {
  const char* name;
  int scene;
  const char* door;
  bool raised;
  vec2 bodyAt;  // clear of the door's switch
  vec2 maskFrom;
  float pointerX;
  // The pointer's height above the door's top (below its bottom when raised): the mask's half
  // height is 16.8, so a positive margin leaves its box across the corner.
  float pointerPast;
  bool passes;
};

TEST_F(MaskDoor, APointerJustPastADoorsEndTakesTheMaskRoundItAndOneBesideItDoesNot) {
  const DoorCase cases[] = {
      {"over the Rootway's shut gate", kRootway, "Root Gate", false, {1450, 0}, {1230, -40}, 1430, 8, true},
      {"under the Forest's raised gate", kForest, "Gate", true, {4050, 0}, {3690, 150}, 3990, 12, true},
      {"over the Forest's shut gate, right to left", kForest, "Gate", false, {4050, 0}, {3910, 60}, 3610, 9,
       true},
      {"at the Rootway's shut gate's middle", kRootway, "Root Gate", false, {1450, 0}, {1200, -100}, 1450,
       -130, false},
      {"over the Mire's shut vine", kMire, "Mire Vine", false, {2900, -150}, {3000, -120}, 3250, 8, true},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.name);
    gamerun::Reset();
    gamerun::msPerFrame = 17;
    vec2 doorMin{}, doorMax{}, pointer{};
    gamerun::LoadSceneAt(c.scene);
    gamerun::script[30] = [&] {
      Place("Player", c.bodyAt);
      if (c.raised) Part<LogDoor>(c.door)->Trigger();
    };
    gamerun::script[200] = [&] {
      const AABBCollider* box = Part<AABBCollider>(c.door);
      doorMin = box->worldMin;
      doorMax = box->worldMax;
      const float y = c.raised ? doorMin.y - c.pointerPast : doorMax.y + c.pointerPast;
      pointer = vec2{c.pointerX, y};
      Place("Mask", c.maskFrom);
    };
    gamerun::everyFrame = [&] {
      if (gamerun::frame < 200) return;
      const SDL_Point p = gamerun::ScreenOfWorldNow(pointer.x, pointer.y);
      gamerun::PushMouse(p.x, p.y, false, false);
    };
    float maskX = 0.0f;
    gamerun::script[330] = [&] {
      maskX = Where("Mask").x;
      gamerun::PushQuit();
    };
    gamerun::Run();
    const bool fromLeft = c.maskFrom.x < doorMin.x;
    const bool beyond = fromLeft ? maskX > doorMax.x : maskX < doorMin.x;
    EXPECT_EQ(beyond, c.passes) << "mask ended at x " << maskX << ", door from " << doorMin.x << " to "
                                << doorMax.x;
    gamerun::Cleanup();
  }
}

}  // namespace

// What a shut door blocks does not move it: the free mask held against its side by a pointer
// beyond it, or the body walking into it, for 2 s, and the door stays where it stands.
TEST_F(MaskDoor, WhatAShutDoorBlocksDoesNotPushItAside) {
  struct PushCase {
    const char* what;
    bool body;  // the body walks into the door; else the mask is held against it
  };
  for (const PushCase c : {PushCase{"the mask held against it", false}, PushCase{"the body walking into it", true}}) {
    SCOPED_TRACE(c.what);
    gamerun::Reset();
    gamerun::msPerFrame = 17;
    gamerun::LoadSceneAt(kRootway);
    vec2 doorAt{}, pointer{};
    float doorMoved = 0.0f;
    gamerun::script[30] = [&] { Place("Player", c.body ? vec2{1200, -200} : vec2{1450, 0}); };
    gamerun::script[100] = [&] {
      doorAt = Where("Root Gate");
      pointer = vec2{doorAt.x + 200.0f, doorAt.y};
      if (c.body) {
        gamerun::PushKey(SDLK_d, true);
      } else {
        Place("Mask", vec2{doorAt.x - 80.0f, doorAt.y});
      }
    };
    gamerun::everyFrame = [&] {
      if (gamerun::frame < 100) return;
      if (!c.body) {
        const SDL_Point p = gamerun::ScreenOfWorldNow(pointer.x, pointer.y);
        gamerun::PushMouse(p.x, p.y, false, false);
      }
      const vec2 now = Where("Root Gate");
      doorMoved = std::max(doorMoved, std::hypot(now.x - doorAt.x, now.y - doorAt.y));
    };
    gamerun::script[220] = [&] {
      if (c.body) gamerun::PushKey(SDLK_d, false);
      gamerun::PushQuit();
    };
    float blockedAt = 0.0f;
    gamerun::script[219] = [&] { blockedAt = Where(c.body ? "Player" : "Mask").x; };
    gamerun::Run();
    EXPECT_LT(blockedAt, doorAt.x) << "it went past the door";
    EXPECT_LT(doorMoved, 0.001f) << "the door was pushed";
    gamerun::Cleanup();
  }
}
