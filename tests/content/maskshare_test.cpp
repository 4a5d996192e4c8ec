// The mask's hits come off the body's health (one pool); the HUD must show which part of the loss
// was the mask's. In the real loop the pointer flies the mask into the spikes near the start of
// the Thorn Gate while the body stands unhurt: the bar's lost part must be drawn in the mask's tint.
#include <gtest/gtest.h>

#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kThornGate = 11;

// Sample pixels of the last picture's top band (where the HUD is) whose colour is the mask's cold
// teal; neither the canopy's green, the night's blue nor the bar's near-black cover counts.
int TealPixelsInTheHudBand() {
  int count = 0;
  for (int row = 0; row < 300; row += 4) {
    for (int column = 400; column < 1520; column += 8) {
      const programrun::Rgb pixel = gamerun::PictureAt(column, row);
      if (pixel.g - pixel.r >= 40 && pixel.b - pixel.r >= 45) ++count;
    }
  }
  return count;
}

class MaskShare : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_F(MaskShare, TheMasksHitsShowOnTheHealthBarInItsOwnTint) {
  int tealPixels = 0;
  float bodyDamage = -1.0f;
  gamerun::msPerFrame = 34;
  gamerun::LoadSceneAt(kThornGate);
  steprun::Play(
      {
          {"the pointer flies the mask into the spikes until it is hit", nullptr, 200, [] {
             const SDL_Point p = scenelookup::ScreenOf(Where("Spikes 1"));
             gamerun::PushMouse(p.x, p.y, false, false);
             const Mask* mask = Part<Mask>("Mask");
             return mask && mask->maskDamage_ > 0.0f;
           }, true},
          {"a moment later the bar shows the loss", nullptr, 10, [&] {
             tealPixels = TealPixelsInTheHudBand();
             if (const Player* player = Part<Player>("Player")) bodyDamage = player->damageTaken_;
             return true;
           }},
      },
      12, nullptr);
  EXPECT_EQ(bodyDamage, 0.0f) << "the body itself was hurt";
  EXPECT_GE(tealPixels, 20) << "the mask's share of the loss does not show in its tint";
}

}  // namespace
