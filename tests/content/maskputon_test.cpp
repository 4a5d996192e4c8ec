// Putting the mask on by hand in the real loop: the mask is far off, the pointer goes to the body's
// head and the right button is clicked quickly (pressed and let go in about a tenth of a second).
// The mask must fly home and go on, and one more quick click must take it off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kRootway = 7;

using scenelookup::Place;

float Distance(vec2 a, vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct PutOnCase {
  const char* name;
  vec2 maskAway;     // where the pointer first sends the mask, from the body
  bool clickOnHead;  // false: the click lands on empty ground beside the body
};

class MaskPutOn : public testing::TestWithParam<PutOnCase> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(MaskPutOn, AQuickRightClickOnTheHeadCallsTheMaskHome) {
  const PutOnCase& c = GetParam();
  SDL_Point clickAt{0, 0};
  auto mask = [] { return Part<Mask>("Mask"); };
  auto worn = [&] { return mask() && mask()->merged_ && mask()->currentBody_ == Object("Player"); };
  auto quickClick = [&] {
    gamerun::PushMouse(clickAt.x, clickAt.y, true, false, SDL_BUTTON_RIGHT);
    gamerun::script[gamerun::frame + 3] = [&] { gamerun::PushMouse(clickAt.x, clickAt.y, false, true, SDL_BUTTON_RIGHT); };
  };
  gamerun::msPerFrame = 34;  // two fixed steps a frame
  gamerun::LoadSceneAt(kRootway);
  steprun::Play(
      {
          {"the body rests, the pointer sends the mask far off", [&] {
             Place("Player", Where("Gate Seed Switch") + vec2{-450.0f, -100.0f});
             const SDL_Point p = scenelookup::ScreenOf(Where("Player") + c.maskAway);
             gamerun::PushMouse(p.x, p.y, false, false);
           }, 60, [&] { return mask() && !mask()->merged_ && Distance(Where("Mask"), Where("Head")) > 250.0f; }},
          {"the pointer moves to the head (or beside the body) and clicks quickly", [&] {
             const vec2 target = c.clickOnHead ? Where("Head") : Where("Player") + vec2{220.0f, -20.0f};
             clickAt = scenelookup::ScreenOf(target);
             gamerun::PushMouse(clickAt.x, clickAt.y, false, false);
             gamerun::script[gamerun::frame + 2] = quickClick;
           }, 60, [&] { return worn() == c.clickOnHead; }, c.clickOnHead},
          {"one more quick click takes a worn mask off", [&] {
             if (worn()) quickClick();
           }, 20, [&] { return !worn(); }, true},
      },
      12, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rootway, MaskPutOn,
                         testing::Values(PutOnCase{"FarRight", {520.0f, 120.0f}, true},
                                         PutOnCase{"FarLeftHigh", {-420.0f, 260.0f}, true},
                                         PutOnCase{"ClickBesideTheBody", {520.0f, 120.0f}, false}),
                         [](const testing::TestParamInfo<PutOnCase>& info) { return std::string(info.param.name); });

}  // namespace
