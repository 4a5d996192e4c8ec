// Enemies after a fight, in the real loop with pushed input: a body that comes back at a
// checkpoint is not handed to the enemy that chased it there, and the Hollow's diver, the only
// weight for the vine's plate, comes back to its post after it was killed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "content/steprun.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/enemyreturn.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

constexpr int kThornGate = 11;
constexpr int kHollow = 10;

using scenelookup::Place;

// A key tapped as a hand does: down, then up two frames later.
std::function<void()> Tap(SDL_Keycode key) {
  return [key] {
    gamerun::PushKey(key, true);
    gamerun::script[gamerun::frame + 2] = [key] { gamerun::PushKey(key, false); };
  };
}

class EnemyReturnRun : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }

  void Play(int sceneIndex, const std::vector<steprun::Step>& steps, std::function<void()> everyFrame) {
    gamerun::msPerFrame = 34;  // two fixed steps a frame
    gamerun::LoadSceneAt(sceneIndex);
    steprun::Play(steps, 12, [everyFrame] {
      if (gamerun::frame >= 12 && everyFrame) everyFrame();
    });
  }
};

// ThornGate's brute, struck at Checkpoint 2, kills the body there. When the body comes back at
// that checkpoint the brute is back at its post, patrolling, and D walks the body freely.
TEST_F(EnemyReturnRun, TheBruteThatKilledTheBodyIsBackAtItsPostWhenTheBodyReturns) {
  vec2 post{0.0f, 0.0f};
  float xBeforeWalk = 0.0f;
  auto brute = [] { return Part<BasicEnemy>("Walker 1"); };
  auto player = [] { return Part<Player>("Player"); };
  // The pointer rests on the body, as a hand holds it while walking.
  auto pointAtBody = [] {
    if (gamerun::frame % 4 != 0) return;
    const SDL_Point p = scenelookup::ScreenOf(Where("Player") + vec2{0.0f, 60.0f});
    gamerun::PushMouse(p.x, p.y, false, false);
  };
  Play(kThornGate,
       {
           {"the body takes Checkpoint 2", [&] {
              post = Where("Walker 1");
              Place("Player", Where("Checkpoint 2") + vec2{0.0f, 20.0f});
              Place("Mask", Where("Checkpoint 2") + vec2{0.0f, 100.0f});
            }, 60, [] {
              return std::fabs(Checkpoint::playerRespawnPos.x - (Where("Checkpoint 2").x)) < 1.0f;
            }, true},
           {"the brute has followed the body there; a strike turns it on the body", [&] {
              // Left of the body, which faces it.
              Place("Walker 1", Where("Player") + vec2{-130.0f, 0.0f});
              gamerun::PushKey(SDLK_a, true);
              gamerun::script[gamerun::frame + 2] = [] {
                gamerun::PushKey(SDLK_a, false);
                Tap(SDLK_LSHIFT)();
              };
              if (Player* p = player()) p->damageTaken_ = p->maxHp_ - 1.0f;
            }, 90, [&] { return brute() && brute()->aggro_; }, true},
           {"the brute kills the body", nullptr, 300, [&] { return player() && player()->dead_; }, true},
           {"the body comes back at Checkpoint 2", nullptr, 400, [&] {
              return player() && !player()->dead_ && !player()->respawning_;
            }, true},
           {"the brute stands at its post, chasing nothing, far from the checkpoint", nullptr, 1, [&] {
              BasicEnemy* b = brute();
              return b && !b->dead_ && !b->aggro_ && b->currentState_ == b->patrolState_ &&
                     std::fabs(Where("Walker 1").x - post.x) < 120.0f &&
                     std::fabs(Where("Walker 1").x - Where("Player").x) > 250.0f;
            }},
           {"D walks the body on", [&] {
              xBeforeWalk = Where("Player").x;
              gamerun::PushKey(SDLK_d, true);
            }, 40, [&] { return Where("Player").x > xBeforeWalk + 100.0f; }, true},
           {"the body is unhurt", [] { gamerun::PushKey(SDLK_d, false); }, 1,
            [&] { return player() && player()->damageTaken_ == 0.0f; }},
       },
       pointAtBody);
}

// The Hollow: the body strikes its only diver dead before the diver is steered onto the plate.
// A few seconds after its fade the diver stands at its post again; the mask takes it over and
// walks it onto the plate, and the vine opens.
TEST_F(EnemyReturnRun, AKilledHollowDiverComesBackAndStillOpensTheVine) {
  vec2 post{0.0f, 0.0f};
  bool sawItGone = false;
  bool pointAtHead = false;
  auto diver = [] { return Part<DivingEnemy>("Diver 1"); };
  auto everyFrame = [&] {
    if (EnemyReturn* back = Part<EnemyReturn>("Diver 1"); back && back->waiting_) {
      GameObject* head = Object("Diver Head");
      sawItGone |= head && !head->isActive;
    }
    if (gamerun::frame % 4 != 0) return;
    vec2 at = Where("Player") + vec2{0.0f, 140.0f};
    if (pointAtHead) {
      GameObject* object = Object("Diver 1");
      Transform* head = object ? object->transform.FindByName("Diver Head") : nullptr;
      if (head) at = head->globalPosition + vec2{0.0f, 20.0f};
    }
    const SDL_Point p = scenelookup::ScreenOf(at);
    gamerun::PushMouse(p.x, p.y, false, false);
  };
  auto rightButton = [](bool down) {
    return [down] {
      const SDL_Point p = scenelookup::ScreenOf(Where("Mask"));
      gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
    };
  };
  Play(kHollow,
       {
           {"the body faces the diver", [&] {
              post = Where("Diver 1");
              Place("Player", post + vec2{-150.0f, 0.0f});
              Place("Mask", post + vec2{-150.0f, 140.0f});
              Tap(SDLK_d)();
            }, 20, nullptr},
           {"two strikes a second apart kill it", [] {
              Tap(SDLK_LSHIFT)();
              gamerun::script[gamerun::frame + 40] = Tap(SDLK_LSHIFT);
              gamerun::script[gamerun::frame + 80] = Tap(SDLK_LSHIFT);
            }, 120, [&] { return diver() && diver()->dead_; }, true},
           {"after its fade it is gone", nullptr, 120, [&] { return sawItGone; }, true},
           {"then it stands at its post again, alive and whole", nullptr, 200, [&] {
              DivingEnemy* d = diver();
              GameObject* head = Object("Diver Head");
              return d && !d->dead_ && d->damageTaken_ == 0.0f && head && head->isActive &&
                     std::fabs(Where("Diver 1").x - post.x) < 2.0f;
            }, true},
           {"the mask rests above its head", [&] {
              pointAtHead = true;
              Place("Mask", Where("Diver 1") + vec2{-120.0f, 100.0f});
            }, 120, [] {
              GameObject* object = Object("Diver 1");
              Transform* head = object ? object->transform.FindByName("Diver Head") : nullptr;
              return head && std::hypot(Where("Mask").x - head->globalPosition.x,
                                        Where("Mask").y - head->globalPosition.y - 20.0f) < 30.0f;
            }, true},
           {"holding the right button there takes it over", rightButton(true), 60, [] {
              Mask* mask = Part<Mask>("Mask");
              return mask && mask->merged_ && mask->currentBodyControl_ == Part<DivingEnemy>("Diver 1");
            }, true},
           {"D walks it onto the plate and the vine opens", [&] {
              pointAtHead = false;
              rightButton(false)();
              gamerun::PushKey(SDLK_d, true);
            }, 240, [] {
              VineDoor* vine = Part<VineDoor>("Hollow Vine");
              return vine && !vine->IsAtStart();
            }, true},
           {"", [] { gamerun::PushKey(SDLK_d, false); }, 1, nullptr},
       },
       everyFrame);
}

}  // namespace
