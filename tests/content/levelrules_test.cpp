// What the levels promise a player who goes where the route does not: the edges hold, a fall out
// comes back at the checkpoint, the camera shows only the level, the log door blocks, a lift is
// there when the player comes, and checkpoints and the exit take the body with or without the mask.
// Each runs the real program with pushed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "components/environment/tilemapmanager.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/story/dialoguebox.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "objects/scenelist.h"
#include "physics/rigidbody2d.h"
#include "system/shell/levelbounds.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;
using Step = steprun::Step;

constexpr int kForest = 6, kRootway = 7, kMire = 8, kBloom = 9, kThornGate = 11, kBossArena = 13;

void PutBody(vec2 at) {
  GameObject* body = Object("Player");
  if (!body) return;
  body->transform.SetPosition(at);
  if (auto* rigid = body->GetComponent<RigidBody2D>()) rigid->velocity = {0.0f, 0.0f};
}

// The mask off the body and a little above it.
void FreeMaskBeside(vec2 body) {
  Mask* mask = Part<Mask>("Mask");
  if (!mask) return;
  if (mask->merged_) mask->Unmerge();
  mask->transform->SetPosition(body + vec2{0.0f, 120.0f});
}

std::function<void()> Hold(SDL_Keycode key, int frames) {
  return [key, frames] {
    gamerun::PushKey(key, true);
    gamerun::script[gamerun::frame + frames] = [key] { gamerun::PushKey(key, false); };
  };
}

// The world point at the left edge of the view.
float ViewLeft() { return -Camera::position.x - Camera::kViewWidth / Camera::zoom * 0.5f; }
float ViewBottom() { return -Camera::position.y - Camera::kViewHeight / Camera::zoom * 0.5f; }

class LevelRules : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
  void Play(int sceneIndex, const std::vector<Step>& steps, std::function<void()> everyFrame = nullptr) {
    gamerun::msPerFrame = 34;  // two fixed steps a frame
    gamerun::LoadSceneAt(sceneIndex);
    steprun::Play(steps, 14, everyFrame);
  }
};

TEST_F(LevelRules, TheForestsLeftEdgeHoldsAndTheViewStaysInside) {
  const LevelBox* box = nullptr;
  LevelBox seen;
  float lowestViewLeft = 1e9f, lowestViewBottom = 1e9f;
  Play(kForest, {
      {"the level has bounds", [&] { seen = LevelBounds::Current(); box = &seen; }, 1,
       [&] { return seen.valid; }},
      {"holding A for four seconds at the start", Hold(SDLK_a, 118), 125, [&] {
         const vec2 body = Where("Player");
         return body.x >= seen.min.x && body.y > seen.min.y;
       }},
  }, [&] {
    if (gamerun::frame < 20 || !box) return;
    lowestViewLeft = std::min(lowestViewLeft, ViewLeft());
    lowestViewBottom = std::min(lowestViewBottom, ViewBottom());
  });
  EXPECT_GE(lowestViewLeft, seen.min.x - 1.0f) << "the view showed what lies left of the level";
  EXPECT_GE(lowestViewBottom, seen.min.y - 1.0f) << "the view showed what lies below the level";
}

TEST_F(LevelRules, AFallOutOfTheLevelComesBackAtTheCheckpointWithinASecond) {
  LevelBox box;
  int fellAt = 0;
  Play(kForest, {
      {"touching the first checkpoint", [] { PutBody(Where("Checkpoint 1") + vec2{0.0f, 20.0f}); }, 20,
       [] { return Part<Checkpoint>("Checkpoint 1") && Part<Checkpoint>("Checkpoint 1")->activated_; }},
      {"the body drops below the level", [&] {
         box = LevelBounds::Current();
         fellAt = gamerun::frame;
         PutBody(vec2{Where("Checkpoint 1").x + 900.0f, box.min.y - 40.0f});
       }, 30, [&] {
         const vec2 body = Where("Player");
         const vec2 back = Checkpoint::playerRespawnPos;
         return std::abs(body.x - back.x) < 80.0f && body.y > box.min.y;
       }, true},
      {"it walks again after the respawn", Hold(SDLK_d, 60), 90, [] {
         return Where("Player").x > Checkpoint::playerRespawnPos.x + 40.0f;
       }},
  });
}

TEST_F(LevelRules, TheLogDoorBlocksTheBody) {
  float reached = 0.0f;
  Play(kRootway, {
      {"left of the root gate, holding D for three seconds", [] {
         PutBody(Where("Root Gate") + vec2{-200.0f, -60.0f});
         FreeMaskBeside(Where("Root Gate") + vec2{-200.0f, -60.0f});
         Hold(SDLK_d, 88)();
       }, 95, [&] {
         reached = Where("Player").x;
         return reached < Where("Root Gate").x - 20.0f;
       }},
  });
}

// Nor does jumping get a body over a closed log door: running at it from the ground before it
// with Space pressed again and again for four seconds, the body stays on the near side (the
// doors were low enough that a jump from the raised ground before them landed on top).
TEST_F(LevelRules, AJumpingBodyDoesNotGetOverAClosedLogDoor) {
  struct Door {
    int scene;
    const char* name;
    float startOffset;  // left of the door, on the ground a player runs from
  };
  for (const Door door : {Door{kForest, "Gate", -220.0f}, Door{kRootway, "Root Gate", -560.0f}}) {
    SCOPED_TRACE(door.name);
    gamerun::Reset();
    float furthest = -1e9f, doorX = 0.0f;
    bool running = false;
    Play(door.scene, {
        {"left of the door, the mask beside the body", [&] {
           doorX = Where(door.name).x;
           PutBody(Where(door.name) + vec2{door.startOffset, 40.0f});
           FreeMaskBeside(Where(door.name) + vec2{door.startOffset, 40.0f});
         }, 15, [&] {
           gamerun::SaveShot(std::string("closed_door_") + (door.scene == kForest ? "forest" : "rootway"));
           return true;
         }},
        {"holding D and jumping for four seconds", [&] {
           running = true;
           Hold(SDLK_d, 118)();
         }, 120, [&] { return furthest < doorX - 20.0f; }},
    }, [&] {
      if (!running) return;
      if (gamerun::frame % 12 == 0) Hold(SDLK_SPACE, 5)();
      furthest = std::max(furthest, Where("Player").x);
      // The pointer a little ahead of the body, so the mask keeps up with it.
      if (gamerun::frame % 4 == 0) {
        const SDL_Point p = scenelookup::ScreenOf(Where("Player") + vec2{150.0f, 80.0f});
        gamerun::PushMouse(p.x, p.y, false, false);
      }
    });
    EXPECT_LT(furthest, doorX - 20.0f) << "the body got over the closed door";
    gamerun::Cleanup();
  }
}

// ThornGate's thorn bush is a hazard: walking into it hurts before anything behind it does (it
// was a harmless picture, and only the spikes beyond it hurt).
TEST_F(LevelRules, TheThornBushHurtsABodyWalkingIntoIt) {
  float before = 0.0f, hurtAtX = 0.0f;
  const auto health = [] { return Part<Player>("Player") ? Part<Player>("Player")->HitPointsLeft() : 0.0f; };
  Play(kThornGate, {
      {"the body a little left of the bush", [&] {
         PutBody(Where("Thorns 1") + vec2{-200.0f, 0.0f});
         before = health();
       }, 10, nullptr},
      {"walking right into it hurts", Hold(SDLK_d, 60), 60, [&] {
         if (hurtAtX == 0.0f && health() < before) hurtAtX = Where("Player").x;
         return health() < before;
       }, true},
      {"the body let go", [] { gamerun::PushKey(SDLK_d, false); }, 2, [&] {
         return hurtAtX < Where("Spikes 1").x - 150.0f;  // the bush, not the spikes behind it
       }},
  });
}

// The worn mask gives the body its faced box (a child collider): the gate must stop it as well.
TEST_F(LevelRules, TheLogDoorBlocksTheBodyWearingTheMask) {
  bool merged = false;
  Play(kRootway, {
      {"the mask on the body", nullptr, 300, [&] { return merged; }, true},
      {"left of the root gate, holding D for three seconds", [] {
         PutBody(Where("Root Gate") + vec2{-200.0f, -60.0f});
         Hold(SDLK_d, 88)();
       }, 95, [] {
         return Part<Mask>("Mask")->merged_ && Where("Player").x < Where("Root Gate").x - 20.0f;
       }},
  }, [&] {
    if (gamerun::frame >= 14 && !merged) merged = gamerun::MergeMaskStep();
  });
}

TEST_F(LevelRules, ALiftTouchedInPassingComesBackForTheNextRide) {
  vec2 liftStart{0.0f, 0.0f};
  Play(kRootway, {
      {"the lift starts down", [&] { liftStart = Where("Root Lift"); }, 1,
       [] { return Part<TriggeredMovingPlatform>("Root Lift")->atStart_; }},
      {"a touch of its pad sends it up without the body", [&] {
         PutBody(Where("Lift Pad") + vec2{0.0f, 40.0f});
         gamerun::script[gamerun::frame + 4] = [&] { PutBody(liftStart + vec2{-400.0f, 60.0f}); };
       }, 100, [] { return !Part<TriggeredMovingPlatform>("Root Lift")->atStart_; }, true},
      {"with no one on it, it comes back down", nullptr, 220, [&] {
         auto* lift = Part<TriggeredMovingPlatform>("Root Lift");
         return lift->atStart_ && !lift->moving_ && std::abs(Where("Root Lift").y - liftStart.y) < 2.0f;
       }, true},
      {"the body steps on its pad again and it rides up", [&] {
         PutBody(Where("Lift Pad") + vec2{0.0f, 40.0f});
       }, 100, [&] { return Where("Root Lift").y > liftStart.y + 60.0f && Where("Player").y > liftStart.y + 60.0f; }, true},
  });
}

// How To Play says Shift closes a dialogue: an NPC's box must stay closed while the body still
// stands by the NPC (it opened again the next step), and open again once the body comes back.
TEST_F(LevelRules, ShiftClosesAnNpcsBoxUntilTheBodyComesBack) {
  auto open = [] {
    auto* box = Part<DialogueBox>("Elder Dialogue");
    return box != nullptr && box->IsOpen();
  };
  Play(kRootway, {
      {"the body by the elder opens her box", [] { PutBody(Where("NPC Elder") + vec2{-70.0f, 10.0f}); }, 40,
       open, true},
      {"a Shift tap closes it and it stays closed by her", Hold(SDLK_LSHIFT, 3), 40, [&] { return !open(); }},
      {"walking off and back opens it again", [] { PutBody(Where("NPC Elder") + vec2{-900.0f, 10.0f}); }, 10,
       [&] { return !open(); }},
      {"back by the elder", [] { PutBody(Where("NPC Elder") + vec2{-70.0f, 10.0f}); }, 40, open, true},
  });
}

TEST_F(LevelRules, ACheckpointTakesTheBodyWearingTheMask) {
  bool merged = false;
  Play(kRootway, {
      {"the mask on the body", nullptr, 300, [&] { return merged; }, true},
      {"the worn body walks into checkpoint 2", [] {
         PutBody(Where("Checkpoint 2") + vec2{-160.0f, 20.0f});
         Hold(SDLK_d, 40)();
       }, 60, [] { return Part<Checkpoint>("Checkpoint 2")->activated_; }, true},
  }, [&] {
    if (gamerun::frame >= 14 && !merged) merged = gamerun::MergeMaskStep();
  });
}

TEST_F(LevelRules, TheExitTakesTheBodyWithoutTheMask) {
  Play(kRootway, {
      {"the bare body at the exit", [] {
         PutBody(Where("Exit") + vec2{0.0f, 10.0f});
         FreeMaskBeside(Where("Checkpoint 1"));
       }, 200, [] { return currentSceneIndex == kMire; }, true},
  });
}

TEST_F(LevelRules, APressOnTheOwnHeadPutsTheMaskOnAtTheFirstTry) {
  bool pointing = false;
  Play(kRootway, {
      {"the mask off, the pointer resting on the head", [&] {
         FreeMaskBeside(Where("Player"));
         pointing = true;
       }, 30, [] { return !Part<Mask>("Mask")->merged_; }},
      // A hand presses as the mask comes in, a little short of the head (the mask stops short of
      // the pointer, and the merge zoom moves the world under it).
      {"one press of the right button with the mask just above the head", [] {
         Mask* mask = Part<Mask>("Mask");
         mask->transform->SetPosition(Where("Head") + vec2{0.0f, 50.0f});
         const SDL_Point p = scenelookup::ScreenOf(Where("Head"));
         gamerun::PushMouse(p.x, p.y, true, false, SDL_BUTTON_RIGHT);
         gamerun::script[gamerun::frame + 1] = [] {
           Mask* held = Part<Mask>("Mask");
           if (!held->merged_) held->transform->SetPosition(Where("Head") + vec2{0.0f, 50.0f});
         };
         gamerun::script[gamerun::frame + 3] = [p] { gamerun::PushMouse(p.x, p.y, false, true, SDL_BUTTON_RIGHT); };
       }, 10, [] { return Part<Mask>("Mask")->merged_; }, true},
  }, [&] {
    if (pointing && gamerun::frame % 4 == 0) {
      const SDL_Point p = scenelookup::ScreenOf(Where("Head"));
      gamerun::PushMouse(p.x, p.y, false, false);
    }
  });
}

TEST_F(LevelRules, APointerHeldOffCentreKeepsTheBodyInViewAndTheMaskInTheLevel) {
  bool holding = false;
  bool bodyLeftTheView = false, maskLeftTheLevel = false;
  Play(kForest, {
      {"the mask off, the pointer held at the screen's right edge for six seconds", [&] {
         FreeMaskBeside(Where("Player"));
         holding = true;
       }, 180, [] {
         gamerun::SaveShot("forest_pointer_off_centre");
         return true;
       }},
  }, [&] {
    if (!holding) return;
    if (gamerun::frame % 4 == 0) gamerun::PushMouse(1910, 300, false, false);
    const SDL_Point body = scenelookup::ScreenOf(Where("Player"));
    if (body.x < 0 || body.x > 1920 || body.y < 0 || body.y > 1080) bodyLeftTheView = true;
    const LevelBox box = LevelBounds::Current();
    const vec2 mask = Where("Mask");
    if (mask.x < box.min.x - 1.0f || mask.x > box.max.x + 1.0f || mask.y > box.max.y + 1.0f) maskLeftTheLevel = true;
  });
  EXPECT_FALSE(bodyLeftTheView) << "the camera followed the mask and left the body behind";
  EXPECT_FALSE(maskLeftTheLevel);
}

// In the Forest, the mask off, the pointer held up-left and D held for a second and a half: the
// body stays in the view every frame. The camera glided after a focus held three quarters
// of half a view behind a walking body, and its lag carried the body past the right edge.
TEST_F(LevelRules, APointerHeldUpLeftWhileTheBodyRunsKeepsTheBodyInView) {
  bool holding = false;
  int worstRight = 0, worstLeft = 1920;
  float walked = 0.0f, startX = 0.0f;
  Play(kForest, {
      {"the body on open ground, the view settled on it", [] { PutBody(vec2{2000.0f, -200.0f}); }, 150, nullptr},
      {"the mask off, the pointer up-left, D held for a second and a half", [&] {
         FreeMaskBeside(Where("Player"));
         holding = true;
         startX = Where("Player").x;
         Hold(SDLK_d, 44)();
       }, 75, [&] {
         walked = Where("Player").x - startX;
         return walked > 300.0f;
       }},
  }, [&] {
    if (!holding) return;
    // A hand is never quite still: the pointer wobbles by a few pixels.
    if (gamerun::frame % 4 == 0) gamerun::PushMouse(600 + gamerun::frame % 8, 300, false, false);
    const SDL_Point body = scenelookup::ScreenOf(Where("Player"));
    worstRight = std::max(worstRight, body.x);
    worstLeft = std::min(worstLeft, body.x);
  });
  // The body's box is about 60 screen pixels wide: its centre stays that far inside the edges.
  EXPECT_LE(worstRight, 1920 - 60) << "the body ran out of the view's right edge (walked " << walked << ")";
  EXPECT_GE(worstLeft, 60);
}

// From afar: one press, held, with the pointer resting on the head; the mask flies in under the
// held button and goes on as it arrives (no second press).
TEST_F(LevelRules, AHeldPressOnTheOwnHeadPutsTheMaskOnAsItArrives) {
  bool pointing = false, mergedWhileHeld = false, releasedBeforeMerge = false;
  int releaseAt = -1;
  Play(kRootway, {
      {"the mask off, far above the body, the pointer resting on the head", [&] {
         FreeMaskBeside(Where("Player"));
         Part<Mask>("Mask")->transform->SetPosition(Where("Player") + vec2{0.0f, 330.0f});
         pointing = true;
       }, 1, [] { return !Part<Mask>("Mask")->merged_; }},
      {"the right button pressed out of reach and held", [&] {
         const SDL_Point p = scenelookup::ScreenOf(Where("Head"));
         gamerun::PushMouse(p.x, p.y, true, false, SDL_BUTTON_RIGHT);
         releaseAt = gamerun::frame + 120;
         gamerun::script[releaseAt] = [] {
           const SDL_Point at = scenelookup::ScreenOf(Where("Head"));
           gamerun::PushMouse(at.x, at.y, false, true, SDL_BUTTON_RIGHT);
         };
       }, 130, [&] { return mergedWhileHeld && !releasedBeforeMerge; }},
  }, [&] {
    Mask* mask = Part<Mask>("Mask");
    if (releaseAt > 0 && mask && mask->merged_ && !mergedWhileHeld) {
      mergedWhileHeld = gamerun::frame <= releaseAt;
      releasedBeforeMerge = !mergedWhileHeld;
    }
    if (pointing && gamerun::frame % 4 == 0) {
      const SDL_Point p = scenelookup::ScreenOf(Where("Head"));
      gamerun::PushMouse(p.x, p.y, false, false);
    }
  });
  EXPECT_TRUE(mergedWhileHeld);
}

bool InSolidTile(vec2 point) {
  using namespace TilemapManager;
  return IsSolid(static_cast<int>(std::floor((point.x - offset.x) / colliderSize.x)),
                 static_cast<int>(std::floor((point.y - offset.y) / colliderSize.y)));
}

// The mask let go of inside the arena's right wall (the body walked into its edge): it comes out
// to the side, inside the level. Searched only up and down it went below the bottom row, where no
// tile is solid, and sat under the floor.
TEST_F(LevelRules, AMaskLetGoOfInsideASideWallComesOutInsideTheLevel) {
  const vec2 inWall{4430.0f, -156.0f};
  bool startedInWall = false, outside = false, inTile = false;
  int watched = 0;
  Play(kBossArena, {
      {"the mask let go of inside the right wall", [&] {
         startedInWall = InSolidTile(inWall);
         FreeMaskBeside(inWall - vec2{0.0f, 120.0f});
       }, 40, nullptr},
  }, [&] {
    Mask* mask = Part<Mask>("Mask");
    if (!startedInWall || !mask || mask->merged_) return;
    const LevelBox box = LevelBounds::Current();
    const vec2 at = Where("Mask");
    ++watched;
    outside |= at.x < box.min.x - 1.0f || at.x > box.max.x + 1.0f || at.y < box.min.y - 1.0f || at.y > box.max.y + 1.0f;
    inTile |= InSolidTile(at);
  });
  ASSERT_TRUE(startedInWall) << "the arena's right wall moved: choose a point inside it";
  EXPECT_GT(watched, 30);
  EXPECT_FALSE(outside) << "the mask left the level";
  EXPECT_FALSE(inTile) << "the mask stayed in the wall";
}

// The Bloom's seed turret cannot be hurt and shows it: the mask's shots at its flower end there
// in a puff instead of flying through it as if they missed.
TEST_F(LevelRules, TheSeedTurretStopsTheMasksShotsAtItsFlower) {
  vec2 flower{0.0f, 0.0f};
  float furthest = -1e9f;
  int fired = 0;
  Play(kBloom, {{"the mask beside the turret fires at its flower", [&] {
                   flower = Where("TurretBarrel");
                   FreeMaskBeside(flower + vec2{-300.0f, -120.0f});
                 }, 80, [&] { return fired > 3; }}},
       [&] {
         Mask* mask = Part<Mask>("Mask");
         if (flower.x == 0.0f || mask == nullptr || mask->merged_) return;
         mask->transform->SetPosition(flower + vec2{-300.0f, 0.0f});
         if (gamerun::frame % 10 == 0) {
           BulletManager::Fire(mask->transform, flower + vec2{300.0f, 0.0f});
           ++fired;
         }
         for (GameObject* shot : objectsByTag[Tag("Bullet")]) {
           if (shot->isActive && shot->GetComponent<MaskOffenceBullet>() != nullptr)
             furthest = std::max(furthest, shot->transform.globalPosition.x);
         }
       });
  EXPECT_GT(furthest, flower.x - 200.0f) << "no shot flew";
  EXPECT_LT(furthest, flower.x) << "a shot flew through the flower";
}

// The Mire's valve starts the fog when something arrives on it (a shot, the body, the mask): a mask
// left resting on it starts the fog once, and the fog rests after its time as the hint says (it
// came on again the step after it ended, for as long as the mask sat there).
TEST_F(LevelRules, TheMireFogRestsWhileTheMaskStaysOnTheValve) {
  bool pointing = false, fogStarted = false, fogRested = false, fogBackWhileResting = false;
  int maskOnValveFrames = 0, watched = 0;
  Play(kMire, {
      {"the body at the first checkpoint, the pointer resting on the valve", [&] {
         PutBody(Where("Checkpoint 1") + vec2{0.0f, 20.0f});
         FreeMaskBeside(Where("Checkpoint 1"));
         pointing = true;
       }, 90, [&] { return fogStarted; }, true},
      // The fog runs four seconds; this is well over twice that.
      {"the mask stays on the valve", nullptr, 412, [&] {
         return fogRested && maskOnValveFrames > watched * 3 / 4;
       }},
  }, [&] {
    if (!pointing) return;
    const vec2 valve = Where("Mire Vent 1");
    if (gamerun::frame % 4 == 0) {
      const SDL_Point p = scenelookup::ScreenOf(valve);
      gamerun::PushMouse(p.x, p.y, false, false);
    }
    GameObject* fog = Object("Mire Fog 1");
    const bool fogOn = fog && fog->isActive;
    fogStarted |= fogOn;
    if (!fogStarted) return;
    ++watched;
    const vec2 mask = Where("Mask");
    if (std::fabs(mask.x - valve.x) < 40.0f && std::fabs(mask.y - valve.y) < 56.0f) ++maskOnValveFrames;
    if (!fogOn) fogRested = true;
    if (fogOn && fogRested) fogBackWhileResting = true;
  });
  EXPECT_TRUE(fogRested) << "the fog stayed on while the mask rested on the valve";
  EXPECT_FALSE(fogBackWhileResting) << "the resting mask started the fog again";
}

// The seed turrets aim at the body: a mask left resting by a turret, the body out of its reach,
// draws no fire, so the shared health does not drain away out of view (the body fell that way).
struct TurretCase {
  const char* name;
  int sceneIndex;
  const char* turret;
  const char* bodyAt;  // a checkpoint out of the turret's reach
};

class TurretAim : public LevelRules, public testing::WithParamInterface<TurretCase> {};

TEST_P(TurretAim, ATurretLeavesAMaskRestingByItAlone) {
  const TurretCase c = GetParam();
  vec2 turret{0.0f, 0.0f};
  float poolAtStart = 0.0f, poolAtEnd = 0.0f;
  int seedsSeen = 0;
  Play(c.sceneIndex, {
      {"the body at a checkpoint, the mask in the turret's reach for eight seconds", [&] {
         PutBody(Where(c.bodyAt) + vec2{0.0f, 20.0f});
         FreeMaskBeside(Where(c.bodyAt));
         turret = Where(c.turret);
         poolAtStart = Part<Player>("Player")->HitPointsOfPool();
       }, 240, [&] {
         poolAtEnd = Part<Player>("Player")->HitPointsOfPool();
         return true;
       }},
  }, [&] {
    Mask* mask = Part<Mask>("Mask");
    if (turret.x == 0.0f || mask == nullptr || mask->merged_) return;
    mask->transform->SetPosition(turret + vec2{-200.0f, 60.0f});
    for (GameObject* shot : objectsByTag[Tag("Bullet")]) {
      if (shot->isActive && shot->GetComponent<FlowerTurretBullet>() != nullptr) ++seedsSeen;
    }
  });
  EXPECT_EQ(seedsSeen, 0) << "the turret fired at the resting mask";
  EXPECT_EQ(poolAtEnd, poolAtStart);
}

INSTANTIATE_TEST_SUITE_P(Levels, TurretAim,
                         testing::Values(TurretCase{"Bloom", kBloom, "Turret 1", "Checkpoint 2"},
                                         TurretCase{"ThornGate", kThornGate, "Turret 1", "Checkpoint 2"}),
                         [](const testing::TestParamInfo<TurretCase>& info) { return std::string(info.param.name); });

// What a player may do with a turret is said before the first one: the Bloom's gardener, on the
// way up to it, says shots cannot hurt it (nothing did, and the puffs read as misses).
TEST_F(LevelRules, TheBloomSaysTurretsCannotBeHurtBeforeTheFirstOne) {
  auto openBox = [] {
    auto* box = Part<DialogueBox>("Gardener Dialogue");
    return box != nullptr && box->IsOpen() ? box : nullptr;
  };
  Play(kBloom, {
      {"the body on the cliff, short of the first turret's reach", [] {
         PutBody(Where("Checkpoint 2") + vec2{0.0f, 20.0f});
         FreeMaskBeside(Where("Checkpoint 2"));
       }, 40, [&] { return openBox() != nullptr; }, true},
      {"the gardener says shots cannot hurt the turret", nullptr, 40, [&] {
         gamerun::SaveShot("bloom_gardener_on_turrets");
         const std::string words = openBox() ? openBox()->message_ : "";
         return words.find("can't hurt") != std::string::npos && words.find("turret") != std::string::npos &&
                Where("Player").x < Where("Turret 1").x - 350.0f;
       }},
  });
}

// ThornGate's shelf flower is a step up to the gate shelf however it was raised: one shot from
// afar lifts it to where a jump from the ground reaches it and a second jump reaches the shelf.
// It rose past a jump's reach, so a flower raised empty took two more shots to ride up.
TEST_F(LevelRules, OneShotOfThornGatesShelfSwitchMakesTheWayUp) {
  bool pointing = false;
  Play(kThornGate, {
      {"the body on the ground west of the flower, the pointer on the shelf switch", [&] {
         scenelookup::Place("Diver 1", Where("Checkpoint 1"));  // out of the way
         PutBody(Where("Shelf Flower") + vec2{-500.0f, 30.0f});
         FreeMaskBeside(Where("Shelf Flower") + vec2{-500.0f, 30.0f});
         pointing = true;
       }, 60, nullptr},
      {"one click raises the flower, empty", [&] {
         const SDL_Point at = scenelookup::ScreenOf(Where("Shelf Seed Switch"));
         gamerun::PushMouse(at.x, at.y, true, false);
         gamerun::script[gamerun::frame + 2] = [at, &pointing] {
           gamerun::PushMouse(at.x, at.y, false, true);
           pointing = false;
         };
       }, 150, [] {
         auto* flower = Part<TriggeredMovingPlatform>("Shelf Flower");
         return flower && !flower->atStart_ && !flower->moving_;
       }, true},
      {"a running jump from the ground lands on it", [] {
         PutBody(vec2{Where("Shelf Flower").x - 170.0f, Where("Player").y});
         Hold(SDLK_d, 30)();
         Hold(SDLK_SPACE, 8)();
       }, 60, [] {
         gamerun::SaveShot("thorngate_on_the_raised_flower");
         const vec2 body = Where("Player"), flower = Where("Shelf Flower");
         return std::fabs(body.x - flower.x) < 110.0f && body.y > flower.y + 20.0f && body.y < flower.y + 120.0f;
       }},
      {"a second jump reaches the shelf", [] {
         Hold(SDLK_d, 40)();
         Hold(SDLK_SPACE, 8)();
       }, 60, [] {
         gamerun::SaveShot("thorngate_on_the_shelf");
         return Where("Player").x > Where("Shelf Flower").x + 120.0f && Where("Player").y > 40.0f;
       }},
  }, [&] {
    if (pointing && gamerun::frame % 3 == 0) {
      const SDL_Point at = scenelookup::ScreenOf(Where("Shelf Seed Switch"));
      gamerun::PushMouse(at.x, at.y, false, false);
    }
  });
}

// A body back at Rootway's second checkpoint after the walker felled it has a moment: walking on
// for a second it is not struck in the next three. The walker, sent back to its post, still saw
// the body where it had died in the respawn's collision pass and chased it to the checkpoint; and
// its post and patrol began a short walk from the checkpoint.
TEST_F(LevelRules, ARespawnAtRootwaysSecondCheckpointIsSafeForAFewSeconds) {
  const auto player = [] { return Part<Player>("Player"); };
  float damageAtRespawn = 0.0f;
  Play(kRootway, {
      {"the body takes the second checkpoint", [] {
         PutBody(Where("Checkpoint 2") + vec2{0.0f, 20.0f});
         FreeMaskBeside(Where("Checkpoint 2"));
       }, 20, [] { return Checkpoint::playerRespawnPos.x == Where("Checkpoint 2").x; }},
      {"the walker sees the body and chases it", [] {
         PutBody(Where("Walker 1") + vec2{-200.0f, 0.0f});
         FreeMaskBeside(Where("Walker 1") + vec2{-200.0f, 0.0f});
       }, 30, nullptr},
      {"the body falls", [&] { player()->TakeDirectDamage(player()->HitPointsOfPool()); }, 400, [&] {
         return !player()->dead_ && !player()->respawning_ &&
                std::fabs(Where("Player").x - Where("Checkpoint 2").x) < 80.0f;
       }, true},
      {"walking on for a second", [&] {
         damageAtRespawn = player()->damageTaken_;
         Hold(SDLK_d, 30)();
       }, 30, nullptr},
      {"not struck in the next three", nullptr, 90, [&] { return player()->damageTaken_ == damageAtRespawn; }},
  });
}

// The Mire: a body felled in the fog by the first walker comes back at the first checkpoint. The
// player reads the gardener's words while the walker patrols to the end of its beat nearest the
// checkpoint, then walks on for a second: the body is not struck in the next three seconds. The
// walker came back to its post, but the west end of its beat let it see a body a second's walk
// from the checkpoint, and it fell again at the valve.
TEST_F(LevelRules, ARespawnAtTheMiresFirstCheckpointIsSafeForAFewSeconds) {
  const auto player = [] { return Part<Player>("Player"); };
  const auto walker = [] { return Part<BasicEnemy>("Walker 1"); };
  float poolAtRespawn = 0.0f, nearestWalker = 1e9f;
  bool watching = false;
  Play(kMire, {
      {"the body takes the first checkpoint", [] {
         PutBody(Where("Checkpoint 1") + vec2{0.0f, 20.0f});
       }, 20, [] { return Checkpoint::playerRespawnPos.x == Where("Checkpoint 1").x; }},
      {"the walker sees the body in the fog and chases it", [] {
         PutBody(Where("Walker 1") + vec2{-200.0f, 0.0f});
         FreeMaskBeside(Where("Walker 1") + vec2{-200.0f, 0.0f});
       }, 30, nullptr},
      {"the body falls", [&] { player()->TakeDirectDamage(player()->HitPointsOfPool()); }, 400, [&] {
         return !player()->dead_ && !player()->respawning_ &&
                std::fabs(Where("Player").x - Where("Checkpoint 1").x) < 80.0f;
       }, true},
      {"reading while the walker reaches the west end of its beat", nullptr, 900, [&] {
         return walker() && walker()->transform->globalPosition.x < walker()->leftLimit_ + 20.0f;
       }, true},
      {"walking on for a second", [&] {
         poolAtRespawn = player()->HitPointsOfPool();
         watching = true;
         Hold(SDLK_d, 30)();
       }, 30, nullptr},
      {"not struck in the next three", nullptr, 90, [&] { return player()->HitPointsOfPool() == poolAtRespawn; }},
  }, [&] {
    if (gamerun::frame % 4 == 0 && Object("Player")) {
      // The pointer a little ahead of the body, so the mask keeps up with it.
      const SDL_Point p = scenelookup::ScreenOf(Where("Player") + vec2{150.0f, 80.0f});
      gamerun::PushMouse(p.x, p.y, false, false);
    }
    if (!watching || !Object("Walker 1")) return;
    nearestWalker = std::min(nearestWalker, std::fabs(Where("Walker 1").x - Where("Player").x));
  });
  EXPECT_GT(nearestWalker, 300.0f) << "the walker came within " << nearestWalker << " units of the respawned body";
}

// ThornGate: through the timed log, the player stops at the vent and aims the mask's shot at it
// while the log closes behind: the walker of the fog beyond does not come out to them. Its beat
// reached the log itself, so the walker met the body between the closed log and the fog.
TEST_F(LevelRules, ThornGatesWalkerStaysInItsFogWhileTheBodyWaitsAtTheVent) {
  float nearest = 1e9f, poolBefore = 0.0f;
  bool watching = false;
  Play(kThornGate, {
      {"just through the log, the mask by the vent", [&] {
         PutBody(Where("Thorn Log") + vec2{90.0f, -40.0f});
         FreeMaskBeside(Where("Thorn Vent") + vec2{-60.0f, 0.0f});
         poolBefore = Part<Player>("Player")->HitPointsOfPool();
         watching = true;
       }, 300, [&] { return Part<Player>("Player")->HitPointsOfPool() == poolBefore; }},
  }, [&] {
    if (!watching) return;
    if (gamerun::frame % 4 == 0) {
      const SDL_Point p = scenelookup::ScreenOf(Where("Thorn Vent") + vec2{-60.0f, 40.0f});
      gamerun::PushMouse(p.x, p.y, false, false);
    }
    nearest = std::min(nearest, std::fabs(Where("Walker 1").x - Where("Player").x));
  });
  EXPECT_GT(nearest, 400.0f) << "the walker came within " << nearest << " units of the body by the vent";
}

// A player who stands still at a level's start meets no enemy there: for twenty seconds after
// the level opens no walking enemy comes within reach of the idle body and nothing hurts it (in
// the Mire a walker once reached the start in three seconds and halved the health).
class IdleStart : public LevelRules, public testing::WithParamInterface<int> {};

TEST_P(IdleStart, NoEnemyReachesABodyStandingAtTheStart) {
  constexpr float kReach = 400.0f;
  const int sceneIndex = GetParam();
  float nearest = 1e9f, health = 0.0f, healthAtStart = 0.0f;
  std::string nearestName;
  Play(sceneIndex, {{"twenty idle seconds", [&] {
                       if (Part<Player>("Player")) healthAtStart = Part<Player>("Player")->HitPointsLeft();
                     }, 590, nullptr}},
       [&] {
         if (currentSceneIndex != sceneIndex || !Part<Player>("Player")) return;
         health = Part<Player>("Player")->HitPointsLeft();
         for (BasicEnemy* enemy : BasicEnemyList) {
           if (enemy == nullptr || enemy->dead_ || !enemy->owner->isActive) continue;
           const float distance = std::fabs(enemy->transform->globalPosition.x - Where("Player").x);
           if (distance < nearest) nearest = distance, nearestName = enemy->owner->name;
         }
       });
  EXPECT_GT(nearest, kReach) << nearestName << " came within " << nearest << " units of the idle body";
  EXPECT_EQ(health, healthAtStart) << "the idle body was hurt";
}

// The levels with walking enemies.
INSTANTIATE_TEST_SUITE_P(Levels, IdleStart, testing::Values(6, 7, 8, 9, 10, 11));

}  // namespace
