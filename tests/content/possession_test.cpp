// The mask taking bodies over in the real program, with pushed mouse and key input only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "components/ikhandler.h"
#include "components/iksegment.h"
#include "components/particle/particleemitter.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"
#include "system/shell/levelbounds.h"
#include "graphics/camera.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

float Distance(vec2 a, vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

vec2 HeadOf(const std::string& body) {
  GameObject* object = Object(body);
  Transform* head = object ? object->transform.FindByName("Diver Head") : nullptr;
  return head ? head->globalPosition : vec2{0.0f, 0.0f};
}

// Puts an object at a point, at rest.
using scenelookup::Place;

// A scripted run: each step acts once, then waits until its condition holds (or its time is up,
// which fails it); the program quits after the last step.
struct Step {
  std::string what;
  std::function<void()> act;
  std::function<bool()> until;
  int maxFrames;
};

class Possession : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }

  // Loads the scene at frame 3 and plays the steps from frame 12, each until it comes true or its
  // frames run out; `everyFrame` runs before them.
  void Play(int sceneIndex, const std::vector<Step>& steps, std::function<void()> everyFrame = nullptr) {
    gamerun::msPerFrame = 34;  // two fixed steps a frame
    gamerun::LoadSceneAt(sceneIndex);
    std::vector<steprun::Step> run;
    for (const Step& step : steps) run.push_back({step.what, step.act, step.maxFrames, step.until, true});
    steprun::Play(run, 12, [everyFrame] {
      if (gamerun::frame >= 12 && everyFrame) everyFrame();
    });
  }
};

// The diver in the hollow: the mask sits on its head, the player's keys walk it onto the weight
// plate that the body alone cannot hold down, and the mask leaves it standing there.
TEST_F(Possession, TheMaskSteersTheDiverOntoTheHollowPlate) {
  float diverStart = 0.0f, playerStart = 0.0f, diverLeft = 0.0f, diverHeight = 0.0f;
  bool pointing = true, beamDrawn = false;
  auto pointAbove = [&] {
    // While the mask holds on to the head, its merge beam streams toward it.
    if (Mask* mask = Part<Mask>("Mask"); mask && !mask->merged_) {
      GameObject* beam = Object("Emitter");
      ParticleEmitter* motes = beam ? beam->GetComponent<ParticleEmitter>() : nullptr;
      if (motes && !motes->liveParticles.empty() && motes->target != nullptr) beamDrawn = true;
    }
    // Just above the head: the mask stops short of the pointer on the body's top.
    GameObject* diver = Object("Diver 1");
    Transform* head = diver ? diver->transform.FindByName("Diver Head") : nullptr;
    if (!pointing || !head || gamerun::frame % 4 != 0) return;
    const SDL_Point p = gamerun::ScreenOfWorldNow(head->globalPosition.x, head->globalPosition.y + 20.0f);
    gamerun::PushMouse(p.x, p.y, false, false);
  };
  auto rightButton = [](bool down) {
    return [down] {
      const SDL_Point p = gamerun::ScreenOfWorldNow(Where("Mask").x, Where("Mask").y);
      gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
    };
  };
  Play(10,
       {
           {"the body stands left of the diver with the mask above it", [] {
              Place("Player", Where("Diver 1") + vec2{-200.0f, 0.0f});
              Place("Mask", Where("Diver 1") + vec2{-200.0f, 100.0f});
            }, [] { return Distance(Where("Mask"), HeadOf("Diver 1") + vec2{0.0f, 20.0f}) < 30.0f; }, 120},
           {"holding the right button on the head for the merge time takes the diver over", [&] {
              diverHeight = Where("Diver 1").y;
              rightButton(true)();
            }, [] {
              Mask* mask = Part<Mask>("Mask");
              return mask && mask->merged_;
            }, 60},
           {"the diver is the steered body and the player's body rests", [&] {
              pointing = false;
              rightButton(false)();  // the release after the merge only arms the unmerge
            }, [&] {
              Mask* mask = Part<Mask>("Mask");
              DivingEnemy* diver = Part<DivingEnemy>("Diver 1");
              Player* player = Part<Player>("Player");
              return mask && diver && player && mask->merged_ && mask->unmergeArmed_ &&
                     mask->currentBodyControl_ == diver && diver->controlled_ && diver->faced_ &&
                     !player->controlled_ && Object("Mask")->transform.parent == &Object("Diver 1")->transform &&
                     std::fabs(Where("Diver 1").y - diverHeight) < 1.0f;  // taken over where it stood
            }, 10},
           {"D walks the diver onto the plate; the body stays where it is", [&] {
              diverStart = Where("Diver 1").x;
              playerStart = Where("Player").x;
              gamerun::PushKey(SDLK_d, true);
            }, [] { return Where("Diver 1").x >= Where("Hollow Plate").x - 10.0f; }, 200},
           {"standing on the plate the diver holds the vine open", [&] { gamerun::PushKey(SDLK_d, false); }, [&] {
              VineDoor* vine = Part<VineDoor>("Hollow Vine");
              return vine && !vine->IsAtStart() && Where("Diver 1").x > diverStart + 300.0f &&
                     std::fabs(Where("Player").x - playerStart) < 5.0f;
            }, 90},
           {"a second press and release of the right button leaves the diver", rightButton(true), nullptr, 4},
           {"the mask is free and the body is steered again", rightButton(false), [] {
              Mask* mask = Part<Mask>("Mask");
              DivingEnemy* diver = Part<DivingEnemy>("Diver 1");
              Player* player = Part<Player>("Player");
              return mask && diver && player && !mask->merged_ && !diver->controlled_ && !diver->faced_ &&
                     player->controlled_ && mask->currentBodyControl_ == player;
            }, 10},
           {"D now walks the body while the diver stays on the plate", [&] {
              diverLeft = Where("Diver 1").x;
              playerStart = Where("Player").x;
              gamerun::PushKey(SDLK_d, true);
            }, [&] { return Where("Player").x > playerStart + 100.0f; }, 60},
           {"the vine stays open under the diver", [] { gamerun::PushKey(SDLK_d, false); }, [&] {
              VineDoor* vine = Part<VineDoor>("Hollow Vine");
              return vine && !vine->IsAtStart() && std::fabs(Where("Diver 1").x - diverLeft) < 5.0f;
            }, 10},
       },
       pointAbove);
  EXPECT_TRUE(beamDrawn);
}

// The pointer and the checks of a boss take-over in the arena, for the tests that steer the boss.
struct BossTakeOver {
  std::string pointAt = "Player";  // the object the pointer is kept on
  vec2 pointOffset{60.0f, 120.0f};

  static Boss* boss() { return Part<Boss>("Boss"); }
  static BossControls* controls() { return Part<BossControls>("Boss Control Area"); }
  static Mask* mask() { return Part<Mask>("Mask"); }

  void KeepPointing() const {
    if (pointAt.empty() || gamerun::frame % 3 != 0) return;
    const vec2 at = Where(pointAt) + pointOffset;
    const SDL_Point p = gamerun::ScreenOfWorldNow(at.x, at.y);
    gamerun::PushMouse(p.x, p.y, false, false);
  }
  static std::function<void()> RightButton(bool down) {
    return [down] {
      const SDL_Point p = gamerun::ScreenOfWorldNow(Where("Mask").x, Where("Mask").y);
      gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
    };
  }
  static bool Guarding() { return boss() && boss()->requestedStateId_ == BossStateGuardId; }
  static bool MaskInArea() { return Distance(Where("Mask"), Where("Boss Control Area")) < 40.0f; }
  void ToTheArea() {
    pointAt = "Boss Control Area";
    pointOffset = {0.0f, 0.0f};
  }
  static bool Steering() {
    return controls() && controls()->controlling_ && boss()->requestedStateId_ == BossStateControlledId &&
           boss()->activeStateId_ == BossStateControlledId && mask()->merged_ && mask()->mergeLocked_ &&
           Distance(Where("Mask"), Where("Mask Attach Point")) < 1.0f;
  }
  static bool Released() {
    return controls() && !controls()->controlling_ && !mask()->merged_ && !mask()->mergeLocked_ &&
           !mask()->followLocked_;
  }

  // From the level's start to the mask on the boss's head, the hold that put it there let go.
  std::vector<Step> StepsToSteer() {
    return {
           {"the challenge stone wakes the boss", [] {
              Place("Player", Where("Challenge Stone") + vec2{0.0f, 30.0f});
            }, [this] { return boss() && boss()->fightStarted_; }, 60},
           {"body and mask at the vine open it", [this] {
              Place("Player", Where("Boss Vine Trigger") + vec2{0.0f, -100.0f});
              Place("Mask", Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
              pointAt = "Boss Vine Trigger";
              pointOffset = {0.0f, 20.0f};
            }, [] { return Part<VineDoor>("Left Vine") && !Part<VineDoor>("Left Vine")->IsAtStart(); }, 200},
           {"the body walks into the arena", [this] {
              gamerun::PushKey(SDLK_d, true);
              pointAt = "Player";
              pointOffset = {60.0f, 120.0f};
            }, [] { return Where("Player").x > Where("Close Trigger").x + 80.0f; }, 300},
           {"and stops there", [] { gamerun::PushKey(SDLK_d, false); }, [this] { return boss()->BodyInArena(); }, 5},
           {"at rest the arm hangs from the shoulder, its claw on the head's key frame", nullptr, [] {
              IKHandler* arm = Part<IKHandler>("IKTest");
              return arm && !arm->follow && !arm->links.empty() && Distance(Where("IKhead"), Where("IKTest")) < 300.0f &&
                     Distance(arm->links.front()->head, Where("IKhead")) < 1.0f &&
                     Distance(arm->links.back()->tail, Where("IKTest")) < 1.0f;
            }, 10},
           {"the boss comes to guard", nullptr, Guarding, 900},
           {"the mask flies into the opened area", [this] { ToTheArea(); }, MaskInArea, 90},
           {"holding the right button there for the merge time puts the mask on the boss",
            RightButton(true), Steering, 60},
           {"the release that ends the hold keeps the boss steered", RightButton(false),
            [this] { return mask()->unmergeArmed_ && Steering(); }, 20},
    };
  }
};

// The boss arena, the body inside: while the boss guards, the mask is held in the glowing area beside it and sits
// on the boss's head; the pointer then swings the boss's arm. Swung into the boss's own body the
// arm hurts it and throws the mask off; in the next guard the player takes the arm again and lets
// go with a right click, and the boss walks on.
TEST_F(Possession, TheMaskSwingsTheBossArmIntoTheBoss) {
  BossTakeOver takeOver;
  std::string& pointAt = takeOver.pointAt;
  vec2& pointOffset = takeOver.pointOffset;
  float damageBefore = 0.0f, headToAim = 0.0f;
  auto keepPointing = [&] { takeOver.KeepPointing(); };
  auto rightButton = &BossTakeOver::RightButton;
  auto boss = &BossTakeOver::boss;
  auto mask = &BossTakeOver::mask;
  auto guarding = &BossTakeOver::Guarding;
  auto maskInArea = &BossTakeOver::MaskInArea;
  auto toTheArea = [&] { takeOver.ToTheArea(); };
  auto steering = &BossTakeOver::Steering;
  auto released = &BossTakeOver::Released;
  std::vector<Step> steps = takeOver.StepsToSteer();
  const std::vector<Step> after = {
           {"the pointer drags the arm's head after it", [&] {
              pointAt = "Boss";
              pointOffset = {-420.0f, 120.0f};  // over the body: the claw strikes wide
              headToAim = Distance(Where("IKhead"), Where("Boss") + pointOffset);
            }, [&] {
              IKHandler* arm = Part<IKHandler>("IKTest");
              const vec2 head = Where("IKhead");
              // The chain reaches toward the head (it is slid back onto the shoulder, not stretched).
              const vec2 aim = Where("Boss") + pointOffset;
              return steering() && arm && arm->follow && !arm->links.empty() &&
                     Distance(head, aim) < 0.4f * headToAim &&
                     Distance(arm->links.front()->head, aim) < Distance(Where("IKTest"), aim) - 100.0f;
            }, 60},
           {"swung into the boss's body the arm hurts the boss and throws the mask off", [&] {
              damageBefore = boss()->damageTaken_;
              pointOffset = {0.0f, -40.0f};
            }, [&] {
              return boss()->damageTaken_ >= damageBefore + boss()->armDamage_ && released() &&
                     boss()->controlledState_->step_ >= 2;
            }, 90},
           {"the staggered boss walks again", [&] {
              pointAt = "Player";
              pointOffset = {60.0f, 120.0f};
            }, [&] { return boss()->requestedStateId_ != BossStateControlledId; }, 200},
           {"the boss guards once more", nullptr, guarding, 900},
           {"the mask flies into the area again", toTheArea, maskInArea, 90},
           {"a second hold takes the boss again", rightButton(true), steering, 60},
           {"its release keeps the boss steered", rightButton(false), [&] { return mask()->unmergeArmed_ && steering(); },
            20},
           {"a right press lets go of the boss", [&] {
              damageBefore = boss()->damageTaken_;
              rightButton(true)();
            }, [&] {
              return released() && boss()->requestedStateId_ == BossStateMoveId && boss()->damageTaken_ == damageBefore;
            }, 20},
           {"the mask flies free again", [&] {
              rightButton(false)();
              pointAt = "Player";
              pointOffset = {60.0f, 120.0f};
              headToAim = Where("Mask").x;
            }, [&] {
              // Back at the pointer by the body, wherever the boss stood.
              return !mask()->merged_ && Where("Mask").x < headToAim - 100.0f &&
                     Distance(Where("Mask"), Where("Player") + pointOffset) < 60.0f;
            }, 120},
  };
  steps.insert(steps.end(), after.begin(), after.end());
  Play(13, steps, keepPointing);
}

// While the mask steers the boss the arena's camera wants the whole arena, more than its backdrops
// cover: the view stays inside the level and its backdrops (no black beyond the walls or above).
TEST_F(Possession, TheViewStaysInsideTheArenaWhileTheBossIsSteered) {
  BossTakeOver takeOver;
  float leastZoomSeen = 10.0f, worstOverreach = 0.0f, leastDrawn = 1.0f;
  int steeredFrames = 0;
  vec2 cover{0.0f, 0.0f};
  auto watchTheView = [&] {
    takeOver.KeepPointing();
    cover = LevelBounds::BackdropCover();
    const LevelBox box = LevelBounds::Current();
    if (!box.valid) return;
    const float halfW = Camera::kViewWidth / Camera::zoom * 0.5f, halfH = Camera::kViewHeight / Camera::zoom * 0.5f;
    const vec2 centre{-Camera::position.x, -Camera::position.y};
    worstOverreach = std::max({worstOverreach, box.min.x - (centre.x - halfW), (centre.x + halfW) - box.max.x,
                               (centre.y + halfH) - box.max.y, box.min.y - (centre.y - halfH)});
    if (!BossTakeOver::Steering()) return;
    ++steeredFrames;
    leastZoomSeen = std::min(leastZoomSeen, Camera::zoom);
    leastDrawn = std::min(leastDrawn, static_cast<float>(gamerun::ShareNotClearColour()));
  };
  std::vector<Step> steps = takeOver.StepsToSteer();
  steps.push_back({"the arm is swung about above the boss while the camera settles", [&] {
                     takeOver.pointAt = "Boss";
                     takeOver.pointOffset = {-300.0f, 260.0f};
                   }, [&] { return steeredFrames >= 80 || !BossTakeOver::Steering(); }, 120});
  Play(13, steps, watchTheView);

  ASSERT_GT(cover.x, 0.0f);
  EXPECT_GE(steeredFrames, 40);
  EXPECT_GE(leastZoomSeen, std::max(Camera::kViewWidth / cover.x, Camera::kViewHeight / cover.y) - 0.001f);
  EXPECT_LE(worstOverreach, 1.0f);
  EXPECT_GT(leastDrawn, 0.97f);
}

}  // namespace

// The pointer rests on the lower half of a diver's head, where the head sits inside the top of
// the wider body box, and the mask comes from the side, from above or from low beside the feet:
// the body lets the aimed mask through to the head, and one held right button takes the diver
// over. Aimed at the body's middle, the mask is still stopped at the body's side.
TEST_F(Possession, AMaskAimedAtAnyPartOfADiversHeadTakesItOver) {
  struct Approach {
    const char* what;
    int scene;
    vec2 maskFromBody;     // where the free mask starts
    vec2 pointerFromHead;  // where the pointer rests
    bool takesOver;
    float playerFromBody = 420.0f;  // how far off the player's body stands, on the mask's side
  };
  const Approach approaches[] = {
      {"hollow, from above", 10, {10.0f, 230.0f}, {6.0f, -10.0f}, true},
      {"thorn gate, from the side", 11, {170.0f, 30.0f}, {8.0f, -9.0f}, true},
      {"thorn gate, from low beside the feet", 11, {100.0f, -30.0f}, {10.0f, -12.0f}, true},
      // The body right beside the diver: the pointer on the diver's head is not on the own head.
      {"hollow, the body just beside the diver", 10, {-150.0f, 60.0f}, {-6.0f, -9.0f}, true, 80.0f},
      {"hollow, aimed at the body's middle", 10, {-170.0f, -20.0f}, {0.0f, -72.0f}, false},
  };
  for (const Approach& approach : approaches) {
    SCOPED_TRACE(approach.what);
    gamerun::Reset();
    bool merged = false;
    int framesFlown = 0, framesHeld = 0;
    bool diverSteered = false;
    vec2 lastMask{0.0f, 0.0f};
    float maskNearestX = 1e9f;  // the mask's least distance across, body centre to mask centre
    vec2 pointerWorld{0.0f, 0.0f};
    auto aim = [&] {
      if (gamerun::frame % 4 != 0 || merged) return;
      pointerWorld = HeadOf("Diver 1") + approach.pointerFromHead;
      const SDL_Point p = gamerun::ScreenOfWorldNow(pointerWorld.x, pointerWorld.y);
      gamerun::PushMouse(p.x, p.y, false, false);
    };
    auto watch = [&] {
      aim();
      Mask* mask = Part<Mask>("Mask");
      DivingEnemy* diver = Part<DivingEnemy>("Diver 1");
      if (mask && diver && mask->merged_ && !merged) {
        merged = true;
        diverSteered = mask->currentBodyControl_ == diver && diver->faced_ && diver->controlled_;
      }
      lastMask = Where("Mask") - Where("Diver 1");
      if (!merged) maskNearestX = std::min(maskNearestX, std::fabs(Where("Mask").x - Where("Diver 1").x));
    };
    auto rightButton = [&](bool down) {
      const SDL_Point p = gamerun::ScreenOfWorldNow(pointerWorld.x, pointerWorld.y);
      gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
    };
    Play(approach.scene,
         {
             {"the body stands well off, the mask at its start", [&] {
                Place("Player", Where("Diver 1") + vec2{approach.maskFromBody.x < 0.0f ? -approach.playerFromBody : approach.playerFromBody, 0.0f});
                Place("Mask", Where("Diver 1") + approach.maskFromBody);
              }, nullptr, 1},
             {"the mask flies to the pointer and comes to rest", nullptr, [&] { return ++framesFlown >= 40; }, 41},
             {"the right button held once takes the diver over (or, aimed at the body, never)",
              [&] { rightButton(true); },
              [&] { return approach.takesOver ? merged : ++framesHeld >= 60 && !merged; }, 90},
             {"let go", [&] { rightButton(false); }, nullptr, 2},
         },
         watch);
    if (approach.takesOver) {
      EXPECT_TRUE(merged && diverSteered) << "the mask ended at " << lastMask.x << ", " << lastMask.y
                                          << " from the diver";
    } else {
      EXPECT_FALSE(merged);
      // The body's half width (33.6) plus the mask's (16.8): the mask stayed outside.
      EXPECT_GT(maskNearestX, 45.0f);
    }
    gamerun::Cleanup();
  }
}

// The free mask rests on the diver's face, the body far off, the pointer near the face's edge and
// still while the right button is held: the merge zoom moves the world under the pointer, yet the
// one hold keeps its contact and takes the diver over.
TEST_F(Possession, OneStillHoldOnTheDiversFaceTakesItOverWhileTheViewZooms) {
  SDL_Point pointer{0, 0};
  int settling = 0;
  bool merged = false;
  float longestHold = 0.0f;
  int holdsBroken = 0;
  float lastTimer = 0.0f;
  auto watch = [&] {
    Mask* mask = Part<Mask>("Mask");
    if (!mask) return;
    if (mask->merged_) merged = true;
    if (lastTimer > 0.0f && mask->mergeTimer_ == 0.0f && !mask->merged_) ++holdsBroken;
    lastTimer = mask->mergeTimer_;
    longestHold = std::max(longestHold, mask->mergeTimer_);
  };
  Play(10,
       {
           {"the body stands off, the mask on the diver's face", [&] {
              Place("Player", Where("Diver 1") + vec2{-600.0f, 0.0f});
              Place("Mask", HeadOf("Diver 1"));
            }, nullptr, 1},
           {"the pointer follows the face until the view settles and the mask rests there", nullptr, [&] {
              // Steered by where the program reads the pointer, so it rests on the face itself.
              if (settling == 0) pointer = gamerun::ScreenOfWorldNow(HeadOf("Diver 1").x, HeadOf("Diver 1").y);
              if (gamerun::frame % 4 == 0) {
                const vec2 off = HeadOf("Diver 1") + vec2{18.0f, -14.0f} - AimRotation::CursorWorld();
                const float scale = Camera::zoom * 0.75f;  // half a step: the read lags the push
                pointer.x += static_cast<int>(std::lround(off.x * scale));
                pointer.y -= static_cast<int>(std::lround(off.y * scale));
                gamerun::PushMouse(pointer.x, pointer.y, false, false);
              }
              return ++settling >= 60;
            }, 61},
           {"the right button held once, the pointer never moving", [&] {
              gamerun::PushMouse(pointer.x, pointer.y, true, false, SDL_BUTTON_RIGHT);
            }, [&] { return merged; }, 90},
           {"let go", [&] { gamerun::PushMouse(pointer.x, pointer.y, false, true, SDL_BUTTON_RIGHT); }, nullptr, 2},
       },
       watch);
  EXPECT_TRUE(merged) << "longest hold " << longestHold << " s, broken " << holdsBroken << " times";
  EXPECT_EQ(holdsBroken, 0);
}

// A shut door between the free mask and a body stops the take-over as a wall does. The fixture
// stands the Hollow's vine against the diver's side and widens the diver's head past the vine, so
// the mask on the vine's far side touches the head while the line to the body runs through the
// vine. Shut, the held button never takes the diver over; opened, it does.
TEST_F(Possession, AShutDoorBetweenTheMaskAndABodyStopsTheTakeOver) {
  constexpr float kMaskHalf = 16.8f;
  for (const bool doorOpen : {false, true}) {
    SCOPED_TRACE(doorOpen ? "the vine open" : "the vine shut");
    gamerun::Reset();
    bool merged = false;
    vec2 maskAt{0.0f, 0.0f};
    int framesHeld = 0;
    auto rightButton = [&](bool down) {
      const SDL_Point p = gamerun::ScreenOfWorldNow(maskAt.x, maskAt.y);
      gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
    };
    auto watch = [&] {
      Mask* mask = Part<Mask>("Mask");
      if (mask != nullptr && mask->merged_) merged = true;
      if (!merged && maskAt.x != 0.0f) scenelookup::Place("Mask", maskAt);
    };
    Play(10,
         {
             {"the vine against the diver's side, the widened head through it, the mask beyond",
              [&] {
                scenelookup::Place("Player", Where("Diver 1") + vec2{-500.0f, 0.0f});
                const AABBCollider* body = Part<AABBCollider>("Diver 1");
                Transform& head = *Object("Diver 1")->transform.FindByName("Diver Head");
                head.SetScale(vec2{head.globalScale.x * 8.0f, head.globalScale.y});
                const float vineWidth = Object("Hollow Vine")->transform.globalScale.x;
                const float vineRight = body->worldMin.x - 1.0f;
                scenelookup::Place("Hollow Vine", vec2{vineRight - vineWidth / 2.0f, head.globalPosition.y});
                maskAt = vec2{vineRight - vineWidth - kMaskHalf - 1.0f, head.globalPosition.y};
                if (doorOpen) Part<VineDoor>("Hollow Vine")->Trigger();
              }, nullptr, 60},
             {"the right button held", [&] { rightButton(true); },
              [&] { return doorOpen ? merged : ++framesHeld >= 90 && !merged; }, 120},
             {"let go", [&] { rightButton(false); }, nullptr, 2},
         },
         watch);
    EXPECT_EQ(merged, doorOpen);
    gamerun::Cleanup();
  }
}
