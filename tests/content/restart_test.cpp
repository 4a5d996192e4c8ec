// Pause > Restart in the real loop, driven by pushed events only: the level must come back as a
// fresh load left it, and the Defence shield, raised with the mask far off, must stand on the mask.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/combat/weapon.h"
#include "objects/gameobject.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

// Scene index handed to `LoadSceneAt`; the step thresholds and pointer offsets below are tuned to
// this level.
constexpr int kThornGate = 11;
// Pushed as it stands, unlike `away`, which `ScreenOf` has to convert from a world point through
// the current camera.
const SDL_Point kPauseRestartButton{960, 584};  // the pause page's Restart, in screen pixels

float Distance(vec2 a, vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void PushWheel(int y) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = gamerun::MainWindowId();
  wheel.wheel.y = y;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&wheel);
}

// What a fresh load shows a second after it, as text so that a difference names itself.
std::string LevelState() {
  const Mask* mask = Part<Mask>("Mask");
  const Player* player = Part<Player>("Player");
  const GameObject* shield = Object("MaskShield");
  if (!mask || !player || !shield) return "pieces missing";
  std::ostringstream text;
  // Positions are rounded to whole units, so tiny physics differences don't count: 99.6 and 100.4
  // both read 100.
  text << "mode " << mask->mode_ << " form " << player->currentForm_ << " weapon " << mask->WeaponTypeOfMask()
       << " shield shown " << shield->isActive << " merged " << mask->merged_ << " frozen " << mask->frozen_
       << " pool " << player->HitPointsOfPool() << " body at " << std::lround(Where("Player").x) << ","
       << std::lround(Where("Player").y);
  return text.str();
}

int UtilityShotsInFlight() {
  const auto& pools = BulletManager::objectPools;
  // The weapon type is used as an index, so the pool list must be longer than it; until then the
  // answer is no shots.
  if (pools.size() <= WeaponMaskUtility) return 0;
  int count = 0;
  for (const GameObject* shot : pools[WeaponMaskUtility])
    if (shot->isActive) ++count;
  return count;
}

class Restart : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_F(Restart, PauseRestartBringsTheLevelBackAsAFreshLoad) {
  std::string fresh, restarted;
  vec2 maskAtStart{};  // where the level put the mask
  SDL_Point away{0, 0};
  // Looked up on every call, not kept, because the steps run across a restart of the level.
  auto mask = [] { return Part<Mask>("Mask"); };
  // Presses now and releases three frames later. The release copies its point and button, since
  // this call's parameters are gone by then.
  auto click = [](SDL_Point at, uint8_t button) {
    gamerun::PushMouse(at.x, at.y, true, false, button);
    gamerun::script[gamerun::frame + 3] = [at, button] { gamerun::PushMouse(at.x, at.y, false, true, button); };
  };
  // It also sets the length of the waits: 30 frames of 34 ms make 1020 ms, the second that two of
  // the steps name.
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::LoadSceneAt(kThornGate);
  steprun::Play(
      {
          {"a second after the load", [&] { maskAtStart = Where("Mask"); }, 30, [&] {
             // Only records the baseline, so this step passes whatever the text says.
             fresh = LevelState();
             return true;
           }},
          {"the pointer sends the mask far off", [&] {
             // The offset is about 449 units long (the root of 420² + 160²), leaving ample room
             // for the 250 the mask must travel.
             away = scenelookup::ScreenOf(Where("Player") + vec2{420.0f, 160.0f});
             gamerun::PushMouse(away.x, away.y, false, false);
           }, 50, [&] { return Distance(Where("Mask"), maskAtStart) > 250.0f; }},
          {"the wheel turns the mask to Defence", [&] {
             // Two notches 25 frames apart: the first reaches Utility, as in the last step, and
             // the second Defence.
             PushWheel(-1);
             gamerun::script[gamerun::frame + 25] = [] { PushWheel(-1); };
           }, 60, [&] { return mask() && mask()->mode_ == MaskDefence; }, true},
          {"the left button held raises the shield on the mask", [&] {
             // Pressed without a release, so the button stays down until the next step lets it go.
             gamerun::PushMouse(away.x, away.y, true, false);
           }, 20, [&] {
             GameObject* shield = Object("MaskShield");
             return shield && shield->isActive && Distance(Where("MaskShield"), Where("Mask")) < 16.0f;
           }, true},
          {"let go, Escape pauses", [&] {
             gamerun::PushMouse(away.x, away.y, false, true);
             gamerun::PushKey(SDLK_ESCAPE, true);
             gamerun::script[gamerun::frame + 2] = [] { gamerun::PushKey(SDLK_ESCAPE, false); };
           }, 20, [] { return Object("Pause") && Object("Pause")->isActive; }, true},
          {"Restart clicked: the level comes back", [&] {
             // The pointer rests on the button first; the press follows at frame 2 and the release
             // at frame 5.
             gamerun::PushMouse(kPauseRestartButton.x, kPauseRestartButton.y, false, false);
             gamerun::script[gamerun::frame + 2] = [&] { click(kPauseRestartButton, SDL_BUTTON_LEFT); };
           }, 60, [&] {
             GameObject* page = Object("Pause");
             // A missing page doesn't count as closed, so the check waits for a level that has its
             // pause page, hidden.
             return page && !page->isActive;
           }, true},
          {"a second later it is as the fresh load was", nullptr, 30, [&] {
             // Taken after the same wait as the baseline, so both texts describe a level of equal
             // age.
             restarted = LevelState();
             return restarted == fresh;
           }},
          {"the wheel turns it to Utility and one click fires a shot", [&] {
             // Worked out again, since the body and camera may stand elsewhere than when the first
             // aim was taken.
             away = scenelookup::ScreenOf(Where("Player") + vec2{420.0f, 160.0f});
             gamerun::PushMouse(away.x, away.y, false, false);
             PushWheel(-1);
             gamerun::script[gamerun::frame + 40] = [&] { click(away, SDL_BUTTON_LEFT); };
           }, 70, [&] { return mask() && mask()->mode_ == MaskUtility && UtilityShotsInFlight() > 0; }, true},
      },
      12, nullptr);
  // Repeats the step's comparison so that a failure prints both texts.
  EXPECT_EQ(restarted, fresh);
}

}  // namespace
