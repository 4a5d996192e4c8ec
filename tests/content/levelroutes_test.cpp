// Each later level played from its start to its exit in the real program: the player is moved to
// each section in turn (jump sequences would make the script brittle), the section's mechanism
// is worked with pushed input or plain contact, and what it must do is checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/renderer.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bosscore.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"
#include "system/config.h"
#include "system/programstate.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;
using scenelookup::ScreenOf;

// Puts the player (and a free mask beside it) at a point, at rest.
void MovePlayer(vec2 to) {
  GameObject* player = Object("Player");
  if (!player) return;
  player->transform.SetPosition(to);
  if (auto* body = player->GetComponent<RigidBody2D>()) body->velocity = {0.0f, 0.0f};
  GameObject* mask = Object("Mask");
  if (mask && mask->transform.parent && mask->transform.parent->owner != player)
    mask->transform.SetPosition({to.x, to.y + 90.0f});
}

float PlayerDamage() {
  Player* player = Part<Player>("Player");
  return player ? player->damageTaken_ : 0.0f;
}

// While set, the pointer is kept over this object: the mask flies toward the pointer and, once
// close, aims at it.
std::string pointAt;
// Whether a checkpoint's sparkle has played since the last checkpoint step began.
bool checkpointSparkled = false;

// A route: steps run one after another; each acts, waits its frames, then checks.
using Step = steprun::Step;

class Route : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }

  // Loads the scene at frame 3, runs the steps from frame 12 and quits after the last one.
  void Play(int sceneIndex, const std::vector<Step>& steps) {
    gamerun::msPerFrame = 34;  // two fixed steps a frame
    gamerun::LoadSceneAt(sceneIndex);
    pointAt.clear();
    steprun::Play(steps, 12, [this] {
      if (gamerun::frame == 10) loadedIndex = currentSceneIndex;
      if (VfxPlayerManager::IsPlaying("CheckpointEffect")) checkpointSparkled = true;
      if (!pointAt.empty() && gamerun::frame % 3 == 0) {
        const SDL_Point at = ScreenOf(Where(pointAt));
        gamerun::PushMouse(at.x, at.y, false, false);
      }
    });
    EXPECT_EQ(loadedIndex, sceneIndex);
  }

  // Clicks the left mouse button over a world point (the mask fires toward the cursor).
  static std::function<void()> ClickAt(const std::string& target) {
    return [target] {
      const SDL_Point at = ScreenOf(Where(target));
      gamerun::PushMouse(at.x, at.y, true, false);
      gamerun::script[gamerun::frame + 2] = [at] { gamerun::PushMouse(at.x, at.y, false, true); };
    };
  }
  static std::function<void()> MoveTo(const std::string& target, vec2 offset = {0.0f, 0.0f}) {
    return [target, offset] {
      pointAt.clear();
      MovePlayer(Where(target) + offset);
    };
  }
  // Moves there and keeps the pointer over the target.
  static std::function<void()> MoveToAndPoint(const std::string& target, vec2 offset) {
    return [target, offset] {
      MovePlayer(Where(target) + offset);
      pointAt = target;
    };
  }
  static Step CheckpointStep(const std::string& name) {
    auto moveThere = MoveTo(name, {0.0f, 20.0f});
    return {name + " records the respawn point and sparkles", [moveThere] {
              checkpointSparkled = false;
              moveThere();
            }, 20, [name] {
              Checkpoint* checkpoint = Part<Checkpoint>(name);
              return checkpoint && checkpoint->activated_ && checkpointSparkled;
            }};
  }
  static Step ExitStep(int nextIndex) {
    return {"the exit leads on", MoveTo("Exit", {0.0f, 10.0f}), 200,
            [nextIndex] { return currentSceneIndex == nextIndex; }};
  }
  static Step ReachedStep(int sceneIndex) {
    return {"reaching the level raises the level reached", nullptr, 1,
            [sceneIndex] { return config.level >= sceneIndex; }};
  }
  static bool AwayFromStart(const std::string& platform) {
    auto* moving = Part<TriggeredMovingPlatform>(platform);
    return moving && !moving->atStart_;
  }

  int loadedIndex = -2;
};

TEST_F(Route, RootwaySeedSwitchLiftAndExit) {
  float liftStart = 0.0f;
  Play(7, {
      ReachedStep(7),
      CheckpointStep("Checkpoint 1"),
      {"standing under the seed switch", MoveToAndPoint("Gate Seed Switch", {-80.0f, -220.0f}), 90, nullptr},
      {"a shot at the seed switch lifts the root gate", ClickAt("Gate Seed Switch"), 120,
       [] { return AwayFromStart("Root Gate"); }},
      CheckpointStep("Checkpoint 2"),
      {"onto the lift", [&] {
         liftStart = Where("Root Lift").y;
         MovePlayer(Where("Root Lift") + vec2{0.0f, 90.0f});
       }, 220,
       [&] { return AwayFromStart("Root Lift") && Where("Player").y > liftStart + 80.0f; }},
      CheckpointStep("Checkpoint 3"),
      ExitStep(8),
  });
}

TEST_F(Route, MireVentPickupTimedVineAndExit) {
  float damageBefore = 0.0f;
  bool utilityLockedAtStart = false;
  Play(8, {
      {"utility mode is locked at the start", nullptr, 1, [&] {
         Mask* mask = Part<Mask>("Mask");
         utilityLockedAtStart = mask && mask->disableUtility_;
         return utilityLockedAtStart;
       }},
      CheckpointStep("Checkpoint 1"),
      {"stepping on the vent fills the hollow with fog", MoveTo("Mire Vent 1", {0.0f, 20.0f}), 10,
       [] { return Object("Mire Fog 1") && Object("Mire Fog 1")->isActive; }},
      {"the fog hurts", [&] {
         damageBefore = PlayerDamage();
         MovePlayer(Where("Mire Fog 1"));
       }, 30, [&] { return PlayerDamage() > damageBefore; }},
      CheckpointStep("Checkpoint 2"),
      {"the pickup unlocks utility mode", MoveTo("UtilityModePickup"), 90, [] {
         Mask* mask = Part<Mask>("Mask");
         return mask && !mask->disableUtility_;
       }},
      {"its dialogue opens", nullptr, 30, [] {
         GameObject* box = Object("UtilityModePickup Dialogue");
         return box && box->renderer && box->renderer->enabled;
       }},
      {"Shift closes the dialogue", [] {
         // Tapped until the box is gone: a press in the step the box opened is not taken.
         for (int tap = 0; tap < 3; ++tap) {
           gamerun::script[gamerun::frame + 1 + 12 * tap] = [] {
             GameObject* box = Object("UtilityModePickup Dialogue");
             if (box && box->renderer && box->renderer->enabled) gamerun::PushKey(SDLK_LSHIFT, true);
           };
           gamerun::script[gamerun::frame + 5 + 12 * tap] = [] { gamerun::PushKey(SDLK_LSHIFT, false); };
         }
       }, 45, [] {
         GameObject* box = Object("UtilityModePickup Dialogue");
         return box && box->renderer && !box->renderer->enabled;
       }},
      {"the timed switch opens the vine", MoveTo("Vine Timer"), 60,
       [] { return Part<VineDoor>("Mire Vine") && !Part<VineDoor>("Mire Vine")->IsAtStart(); }},
      CheckpointStep("Checkpoint 3"),
      {"the vine closes again once the time is up", nullptr, 200,
       [] { return Part<VineDoor>("Mire Vine") && Part<VineDoor>("Mire Vine")->IsAtStart(); }},
      ExitStep(9),
  });
}

TEST_F(Route, BloomFlowersPetalColumnAndExit) {
  float columnStart = 0.0f;
  Play(9, {
      {"utility mode came along from the mire", nullptr, 1, [] {
         Mask* mask = Part<Mask>("Mask");
         return mask && !mask->disableUtility_;
       }},
      CheckpointStep("Checkpoint 1"),
      {"standing under the seed switch", MoveToAndPoint("Bloom Seed Switch", {-100.0f, -200.0f}), 90, nullptr},
      {"a shot at the seed switch raises both flowers", ClickAt("Bloom Seed Switch"), 220,
       [] { return AwayFromStart("Bloom Flower 1") && AwayFromStart("Bloom Flower 2"); }},
      CheckpointStep("Checkpoint 2"),
      {"the first flower turret fires at the player with a twinkle at its barrel",
       MoveTo("Turret 1", {-260.0f, 20.0f}), 200, [] { return VfxPlayerManager::IsPlaying("TurretTwinkleEffect"); },
       true},
      {"the petal column carries the player up", [&] {
         columnStart = Where("Petal Column").y;
         MovePlayer(Where("Petal Column") + vec2{0.0f, 90.0f});
       }, 230, [&] { return AwayFromStart("Petal Column") && Where("Player").y > columnStart + 80.0f; }},
      CheckpointStep("Checkpoint 3"),
      ExitStep(10),
  });
}

// The diver is carried onto the plate here; possessing it is the mask's own test (the merge needs
// the pointer held over a moving head for the merge time, which a fixed script cannot keep).
TEST_F(Route, HollowDiverOnThePlatePickupAndExit) {
  Play(10, {
      CheckpointStep("Checkpoint 1"),
      {"the player alone on the plate does not open the vine", MoveTo("Hollow Plate", {0.0f, 70.0f}), 40,
       [] { return Part<VineDoor>("Hollow Vine") && Part<VineDoor>("Hollow Vine")->IsAtStart(); }},
      {"the diver on the plate holds the vine open", [] {
         MovePlayer(Where("Hollow Plate") + vec2{-300.0f, 20.0f});
         if (GameObject* diver = Object("Diver 1")) diver->transform.SetPosition(Where("Hollow Plate") + vec2{0.0f, 110.0f});
       }, 120, [] { return Part<VineDoor>("Hollow Vine") && !Part<VineDoor>("Hollow Vine")->IsAtStart(); }},
      CheckpointStep("Checkpoint 2"),
      {"the pickup unlocks defence mode", MoveTo("DefenceModePickup"), 90, [] {
         Mask* mask = Part<Mask>("Mask");
         return mask && !mask->disableDefence_;
       }},
      CheckpointStep("Checkpoint 3"),
      ExitStep(11),
  });
}

TEST_F(Route, ThornGateTimedLogPoisonFlowerAndExit) {
  float damageBefore = 0.0f;
  Play(11, {
      CheckpointStep("Checkpoint 1"),
      {"the timed switch lifts the log", MoveTo("Gate Timer", {0.0f, -40.0f}), 80,
       [] { return AwayFromStart("Thorn Log"); }},
      {"the vent starts the fog", MoveTo("Thorn Vent", {0.0f, 20.0f}), 10,
       [] { return Object("Thorn Fog") && Object("Thorn Fog")->isActive; }},
      {"the fog hurts", [&] {
         damageBefore = PlayerDamage();
         MovePlayer(Where("Thorn Fog"));
       }, 30, [&] { return PlayerDamage() > damageBefore; }},
      CheckpointStep("Checkpoint 2"),
      {"standing under the shelf switch", MoveToAndPoint("Shelf Seed Switch", {-100.0f, -200.0f}), 90, nullptr},
      {"a shot at the shelf switch raises the flower", ClickAt("Shelf Seed Switch"), 200,
       [] { return AwayFromStart("Shelf Flower"); }},
      CheckpointStep("Checkpoint 3"),
      ExitStep(12),
  });
}

}  // namespace
