// The body is held while the free mask is too far off (the camera's leash). A walk toward the mask
// shortens that distance and must answer; a walk away stays held.
#include <gtest/gtest.h>

#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"

namespace {

using scenelookup::Object;
using scenelookup::Place;
using scenelookup::Where;

constexpr int kForest = 6;

class MaskLeash : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

struct LeashCase {
  const char* name;
  float maskSide;  // +1: the mask rests far right of the body, -1: far left
  SDL_Keycode key;
  char vk;
  bool walks;
};

TEST_F(MaskLeash, AWalkTowardTheFarMaskAnswersAndAWalkAwayIsHeld) {
  const LeashCase cases[] = {
      {"toward the mask on the right", 1.0f, SDLK_d, 'D', true},
      {"away from the mask on the right", 1.0f, SDLK_a, 'A', false},
      {"toward the mask on the left", -1.0f, SDLK_a, 'A', true},
  };
  for (const LeashCase& c : cases) {
    SCOPED_TRACE(c.name);
    gamerun::Reset();
    gamerun::msPerFrame = 34;  // two fixed steps a frame
    vec2 start{0.0f, 0.0f}, maskAt{0.0f, 0.0f};
    float xBefore = 0.0f, xAfter = 0.0f;
    bool lockedWhileHeld = false;
    gamerun::LoadSceneAt(kForest);
    gamerun::script[40] = [&] {
      const CameraFollowSettings& s = cameraFollowSettings;
      // Past the distance at which the camera holds the body, on the level's ground line.
      const float far = Camera::kViewWidth / s.minZoom * s.boundaryThreshold + 200.0f;
      // A mask far left of the start would be outside the level: the body walks in first.
      if (c.maskSide < 0.0f) Place("Player", Where("Player") + vec2{far + 400.0f, 40.0f});
      start = Where("Player");
      maskAt = start + vec2{c.maskSide * far, 150.0f};
    };
    gamerun::everyFrame = [&] {
      if (gamerun::frame < 40) return;
      Place("Mask", maskAt);  // held there, as a pointer resting far off would keep it
      const SDL_Point p = gamerun::ScreenOfWorldNow(maskAt.x, maskAt.y);
      gamerun::PushMouse(p.x, p.y, false, false);
    };
    gamerun::script[70] = [&] {
      xBefore = Where("Player").x;
      gamerun::PushKey(c.key, true);
    };
    for (int f = 72; f < 100; ++f) {
      gamerun::script[f] = [&] {
        if (Player* player = Object("Player")->GetComponent<Player>())
          lockedWhileHeld |= player->movementLocked;
      };
    }
    gamerun::script[100] = [&] {
      xAfter = Where("Player").x;
      gamerun::PushKey(c.key, false);
      gamerun::PushQuit();
    };
    gamerun::Run();
    EXPECT_TRUE(lockedWhileHeld) << "the mask was not far enough to hold the body";
    const float walked = (xAfter - xBefore) * (c.vk == 'D' ? 1.0f : -1.0f);
    if (c.walks) {
      EXPECT_GT(walked, 40.0f) << "held " << c.vk << " for a second toward the mask";
    } else {
      EXPECT_LT(walked, 5.0f) << "the body walked away from the far mask";
    }
    gamerun::Cleanup();
  }
}

}  // namespace
