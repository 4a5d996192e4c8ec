// Aiming by hand in the real loop: the pointer is moved onto a target as an eye follows it on the
// screen and then rests; the world under it must stay put, so the first click hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/levelobjects/shootswitch.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kRootway = 7;

using scenelookup::Place;

class Aim : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

// Rootway's seed switch, 450 units right of the resting body: the pointer glides onto it in ten
// frames, aimed each frame at where the switch is seen, then rests for a second, while the right
// button is held (the view zooms in) and let go (it zooms back). The world point under the pointer
// stays on the switch all that time, and one click flips it.
TEST_F(Aim, AStillPointerStaysOnItsTargetAndTheFirstClickHits) {
  const std::string target = "Gate Seed Switch";
  const float halfSize = 32.0f;  // the switch is 64 units wide
  int restFrom = -1;
  float worstDrift = 0.0f;
  bool wasActivated = false;
  float zoomBefore = 0.0f;
  bool clicked = false;  // the switch's camera glide that follows is the level's own
  SDL_Point pointerAt{0, 0};  // the screen pixel the hand left the pointer on
  auto offTarget = [&] {
    const vec2 under = AimRotation::CursorWorld();
    const vec2 at = Where(target);
    return std::fmax(std::fabs(under.x - at.x), std::fabs(under.y - at.y));
  };
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::LoadSceneAt(kRootway);
  steprun::Play(
      {
          {"the body rests 450 units left of the switch, the mask on its head", [&] {
             Place("Player", Where(target) + vec2{-450.0f, -100.0f});
             Place("Mask", Where("Player") + vec2{0.0f, 80.0f});
             const SDL_Point p = scenelookup::ScreenOf(Where("Player") + vec2{0.0f, 80.0f});
             gamerun::PushMouse(p.x, p.y, false, false);
             if (ShootSwitch* s = Part<ShootSwitch>(target)) wasActivated = s->activated_;
           }, 60, nullptr},
          {"the hand moves the pointer onto the switch in ten frames", [&] {
             const SDL_Point from = scenelookup::ScreenOf(Where("Player") + vec2{0.0f, 80.0f});
             for (int i = 1; i <= 10; ++i) {
               gamerun::script[gamerun::frame + i] = [&pointerAt, from, i] {
                 // Each frame a tenth nearer to where the switch is seen now.
                 const SDL_Point to = scenelookup::ScreenOf(Where("Gate Seed Switch"));
                 const float share = static_cast<float>(i) / 10.0f;
                 pointerAt = {from.x + static_cast<int>((to.x - from.x) * share),
                              from.y + static_cast<int>((to.y - from.y) * share)};
                 gamerun::PushMouse(pointerAt.x, pointerAt.y, false, false);
               };
             }
           }, 12, nullptr},
          {"the pointer rests: the world under it stays on the switch for a second", [&] {
             restFrom = gamerun::frame;
           }, 30, [&] { return worstDrift < halfSize; }},
          {"the right button held zooms the view in about the pointer", [&] {
             zoomBefore = Camera::zoom;
             gamerun::PushMouse(pointerAt.x, pointerAt.y, true, false, SDL_BUTTON_RIGHT);
           }, 40, [&] { return Camera::zoom > zoomBefore + 0.05f && worstDrift < halfSize; }},
          {"let go, it zooms back out about the pointer", [&] {
             gamerun::PushMouse(pointerAt.x, pointerAt.y, false, true, SDL_BUTTON_RIGHT);
           }, 40, [&] { return std::fabs(Camera::zoom - zoomBefore) < 0.01f && worstDrift < halfSize; }},
          {"one click flips the switch", [&] {
             clicked = true;
             gamerun::PushMouse(pointerAt.x, pointerAt.y, true, false);
             gamerun::script[gamerun::frame + 2] = [&] { gamerun::PushMouse(pointerAt.x, pointerAt.y, false, true); };
           }, 60, [&] {
             ShootSwitch* s = Part<ShootSwitch>(target);
             return s && s->activated_ != wasActivated;
           }, true},
      },
      12, [&] {
        if (restFrom < 0 || clicked || gamerun::frame <= restFrom + 1) return;
        worstDrift = std::fmax(worstDrift, offTarget());
      });
  EXPECT_LT(worstDrift, halfSize);
}

}  // namespace
