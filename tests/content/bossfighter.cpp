/*
 * Plays the boss fight by reading the live scene each frame and pushing mouse and key input in
 * response. Frame() first books health lost and starts any dodge, then handles a fall, and last
 * runs the state machine in `doing`, so a dodge can overlap shooting or possession. A possession
 * goes Shooting, ToTheArea, Holding, Steering and back to Shooting; a fall goes through
 * BackToTheVine and WalkingIn. Releases that belong to a later frame are queued in gamerun::script
 * under that frame's number.
 */
#include "content/bossfighter.h"

#include <cmath>
#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bosscontrols.h"
#include "gamefiles/boss/bossstateattack.h"
#include "gamefiles/boss/bossstatecontrolled.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/vinedoor.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

Boss* TheBoss() { return Part<Boss>("Boss"); }
Player* TheBody() { return Part<Player>("Player"); }

using scenelookup::Place;

void PointAt(vec2 at) {
  // World positions must become screen pixels before they are pushed as mouse input.
  const SDL_Point p = scenelookup::ScreenOf(at);
  gamerun::PushMouse(p.x, p.y, false, false);
}

void RightButton(bool down) {
  const SDL_Point p = scenelookup::ScreenOf(Where("Mask"));
  gamerun::PushMouse(p.x, p.y, down, !down, SDL_BUTTON_RIGHT);
}

}  // namespace

void Fighter::Frame() {
  Boss* boss = TheBoss();
  Player* body = TheBody();
  BossControls* controls = Part<BossControls>("Boss Control Area");
  // The control area is not required here; without it `steering` below simply stays false.
  if (boss == nullptr || body == nullptr || boss->isDead_) return;
  // Only a rise counts as loss, so healing or a respawn never subtracts from the total.
  if (body->damageTaken_ > lastBodyDamage) bodyLoss += body->damageTaken_ - lastBodyDamage;
  if (unhurt && body->damageTaken_ > 0.5f * body->maxHp_) body->damageTaken_ = 0.0f;
  // Stored after the heal above, so the next hit is measured from zero: with 100 health, damage
  // going from 40 to 60 adds 20, is reset, and a following hit of 15 adds 15.
  lastBodyDamage = body->damageTaken_;
  const bool guarding = boss->requestedStateId_ == BossStateGuardId;
  const float toBoss = Where("Boss").x - Where("Player").x;
  const bool throwing = boss->activeStateId_ == BossStateAttackId && boss->currentAction_.type == BossThrowRock &&
                        boss->attackState_ != nullptr && boss->attackState_->step_ == 2;
  if (dodges && throwing && !throwSeen) {
    // A far volley falls steeply: under its arc, toward the boss; a near one flies flat: away.
    const bool right = std::fabs(toBoss) > 600.0f ? toBoss > 0.0f : toBoss < 0.0f;
    // With the boss 700 to the right this is D, toward it; at 300 to the right it is A, away from
    // it.
    const SDL_Keycode aside = right ? SDLK_d : SDLK_a;
    gamerun::PushKey(aside, true);
    gamerun::script[gamerun::frame + 6] = [aside] { gamerun::PushKey(aside, false); };
  }
  // Remembering the last frame makes the dodge fire once per throw rather than on every frame of
  // the step.
  throwSeen = throwing;
  // Out of the swing's way while there is room behind.
  const bool windingUp = boss->activeStateId_ == BossStateAttackId && boss->currentAction_.type == BossForwardSwing &&
                         boss->attackState_ != nullptr && boss->attackState_->step_ == 1;
  // Room is checked only when the boss is on the right, since the body then backs toward the Left
  // Vine and needs more than 200 units.
  if (dodges && windingUp && !swingSeen && std::fabs(toBoss) < 450.0f &&
      (toBoss < 0.0f || Where("Player").x - Where("Left Vine").x > 200.0f)) {
    const SDL_Keycode away = toBoss > 0.0f ? SDLK_a : SDLK_d;
    gamerun::PushKey(away, true);
    gamerun::script[gamerun::frame + 6] = [away] { gamerun::PushKey(away, false); };
  }
  swingSeen = windingUp;
  const bool steering = controls != nullptr && controls->controlling_;
  // Back in the waiting room after a fall: body and mask open the vine again and walk in.
  if (!boss->BodyInArena() && doing != Doing::BackToTheVine && doing != Doing::WalkingIn && !body->dead_ &&
      !body->respawning_) {
    // Counted once per fall, because the two walk-in states are excluded above, and not before the
    // body has finished respawning.
    ++deaths;
    doing = Doing::BackToTheVine;
    Place("Player", Where("Boss Vine Trigger") + vec2{0.0f, -100.0f});
    Place("Mask", Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
    return;
  }
  switch (doing) {
    case Doing::BackToTheVine:
      if (gamerun::frame % 3 == 0) PointAt(Where("Boss Vine Trigger") + vec2{0.0f, 20.0f});
      if (Part<VineDoor>("Left Vine") && !Part<VineDoor>("Left Vine")->IsAtStart()) {
        // D stays held across frames until WalkingIn sees the body 80 units past the Close
        // Trigger.
        gamerun::PushKey(SDLK_d, true);
        doing = Doing::WalkingIn;
      }
      return;
    case Doing::WalkingIn:
      if (gamerun::frame % 3 == 0) PointAt(Where("Player") + vec2{60.0f, 120.0f});
      if (Where("Player").x > Where("Close Trigger").x + 80.0f) {
        gamerun::PushKey(SDLK_d, false);
        doing = Doing::Shooting;
      }
      return;
    case Doing::Shooting:
      if (possesses && guarding) {
        doing = Doing::ToTheArea;
        return;
      }
      // Six frames between clicks leave time for the release queued two frames after each press;
      // lastClick starts at -100, so the first shot need not wait.
      if (gamerun::frame - lastClick >= 6) {
        const SDL_Point aim = scenelookup::ScreenOf(Where("Boss"));
        gamerun::PushMouse(aim.x, aim.y, true, false);
        gamerun::script[gamerun::frame + 2] = [aim] { gamerun::PushMouse(aim.x, aim.y, false, true); };
        lastClick = gamerun::frame;
        ++shots;
      }
      return;
    case Doing::ToTheArea:
      // The guard may end before the mask arrives, and then the attempt is dropped.
      if (!guarding) {
        doing = Doing::Shooting;
      } else if (std::hypot(Where("Mask").x - Where("Boss Control Area").x,
                            Where("Mask").y - Where("Boss Control Area").y) < 40.0f) {
        RightButton(true);
        doing = Doing::Holding;
      } else if (gamerun::frame % 3 == 0) {
        PointAt(Where("Boss Control Area"));
      }
      return;
    case Doing::Holding:
      if (steering) {
        RightButton(false);
        ++possessions;
        doing = Doing::Steering;
        steerFrames = 0;
      } else if (!guarding) {
        // The button is let go on this path too, or it would still be held while shooting.
        RightButton(false);
        doing = Doing::Shooting;
      }
      return;
    case Doing::Steering:
      if (!steering) {
        // Adds one when control ended with the arm at step 2 or 3, otherwise nothing.
        armHits += boss->controlledState_ != nullptr && boss->controlledState_->step_ >= 2 &&
                   boss->controlledState_->step_ < 4;
        doing = Doing::Shooting;
      } else if (sweeps) {
        // Across the boss's shoulders, where the mask sits, and back in about a second and a half.
        const float seconds = static_cast<float>(steerFrames++) * 4.0f / 60.0f;
        // Each frame counts as 4/60 s: the offset is 0 at first, about 298 after six frames, and a
        // full swing takes some 22 frames.
        PointAt(Where("Boss") + vec2{300.0f * std::sin(seconds * 4.2f), 150.0f});
      } else if (gamerun::frame % 3 == 0) {
        PointAt(Where("Boss") + vec2{0.0f, -40.0f});
      }
      return;
  }
}
