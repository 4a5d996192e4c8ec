/*
 * Supplies the prompt texts and decides whether a move has been made. WatchForMove takes a
 * snapshot of the body, mask and pointer, and TutorialMoveMade compares the live state with it,
 * storing the latest cooldowns in the watch for the next call. It should therefore be called each
 * step with the same watch. Without a mask, the flight, fire and merge lessons pass at once, and
 * the mode lesson accepts a change of form instead.
 */
#include "managers/tutorialmoves.h"

#include <SDL.h>

#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "system/options.h"

namespace {

constexpr float kJumpRise = 30.0f;        // above the height the prompt found the body at
constexpr float kMaskFlightReach = 160.0f;  // away from the body: clearly off the head
constexpr int kPointerMove = 24;  // pixels: a hand on the mouse, not a jitter

// The binding is read on each call, so a key moved in the options shows in the next text built.
// SDL returns an empty name for a scancode it has no name for, and that becomes "?".
std::string KeyOf(GameAction action) {
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(options.keys[action]));
  return name != nullptr && name[0] != '\0' ? name : "?";
}

// With fewer than two enabled forms there is nothing to change to, and the form lesson passes by
// itself.
int EnabledFormCount(const Player& player) {
  int count = 0;
  for (int form : {FormOffence, FormUtility, FormDefence})
    if (player.FormEnabled(form)) ++count;
  return count;
}

}  // namespace

namespace {

// A value without a prompt, such as kTutorialMoveCount, gives an empty string.
std::string KeyboardPrompt(TutorialMove move) {
  switch (move) {
    case TutorialMoveWalk:
      return KeyOf(MoveLeft) + " / " + KeyOf(MoveRight) + ": walk to your friend";
    case TutorialMoveJump:
      return KeyOf(Jump) + " or Space: jump";
    case TutorialMoveStrike:
      return KeyOf(FormAction) + ": strike";
    case TutorialMoveFlyMask:
      return "Move the mouse: your mask flies toward the pointer";
    case TutorialMoveFire:
      return "Left mouse: fire";
    case TutorialMoveMerge:
      return "Right mouse on the body's head: merge the mask back";
    case TutorialMoveSwitchMode:
      return "Mouse wheel: change the mask's mode";
    case TutorialMoveChangeForm:
      return KeyOf(NextForm) + ": change the body's form";
    case TutorialMoveWalkOn:
      return KeyOf(MoveRight) + ": walk on";
    case TutorialMoveMeetCreatures:
      return "Creatures wake: " + KeyOf(FormAction) + " strikes them, left mouse fires";
    default:
      return std::string();
  }
}

// The pad's buttons are fixed: the options page moves keys only.
std::string PadPrompt(TutorialMove move) {
  switch (move) {
    case TutorialMoveWalk:
      return "Left stick: walk to your friend";
    case TutorialMoveJump:
      return "A: jump";
    case TutorialMoveStrike:
      return "Left trigger: strike";
    case TutorialMoveFlyMask:
      return "Right stick: your mask flies where it points";
    case TutorialMoveFire:
      return "Right trigger: fire";
    case TutorialMoveMerge:
      return "Right shoulder with the mask on the body's head: merge it back";
    case TutorialMoveSwitchMode:
      return "Left shoulder: change the mask's mode";
    case TutorialMoveChangeForm:
      return "Left shoulder: change the body's form";
    case TutorialMoveWalkOn:
      return "Left stick right: walk on";
    case TutorialMoveMeetCreatures:
      return "Creatures wake: left trigger strikes, right trigger fires";
    default:
      return std::string();
  }
}

}  // namespace

std::string TutorialMovePrompt(TutorialMove move, InputDevice device) {
  return device == InputDevice::Pad ? PadPrompt(move) : KeyboardPrompt(move);
}

std::string TutorialMovePrompt(TutorialMove move) { return TutorialMovePrompt(move, LastInputDevice()); }

float TutorialMoveLeastShowTime(TutorialMove move) { return move == TutorialMoveFlyMask ? 1.5f : 0.5f; }

// Without a mask its mode and shot timer stay at 0; TutorialMoveMade does not compare them in that
// case.
TutorialMoveWatch WatchForMove(const Player& player, const Mask* mask) {
  TutorialMoveWatch watch;
  watch.bodyStart = player.transform->globalPosition;
  watch.bodyForm = player.currentForm_;
  watch.pointerStart = cursorPosition;
  watch.formKeyUses = player.formKeyUses_;
  watch.lastAttackTimer = player.attackTimer_;
  if (mask != nullptr) {
    watch.maskMode = mask->mode_;
    watch.lastShotTimer = mask->shotTimer_;
  }
  return watch;
}

bool TutorialMoveMade(TutorialMove move, const Player& player, const Mask* mask, TutorialMoveWatch& watch) {
  // The earlier cooldowns are copied before the watch is overwritten. A timer running down from
  // 0.30 to 0.28 is no action; one that jumps from 0.28 to 0.50 was restarted by a new one.
  const float attackBefore = watch.lastAttackTimer, shotBefore = watch.lastShotTimer;
  watch.lastAttackTimer = player.attackTimer_;
  if (mask != nullptr) watch.lastShotTimer = mask->shotTimer_;
  const vec2 body = player.transform->globalPosition;
  switch (move) {
    case TutorialMoveJump:
      // From the lowest point seen: a prompt that came mid-jump waits for the next one.
      if (body.y < watch.bodyStart.y) watch.bodyStart.y = body.y;
      // If the prompt finds the body at height 80 in mid-jump and it lands at 0, the start sinks
      // to 0 and the next jump has to rise above 30.
      return body.y > watch.bodyStart.y + kJumpRise;
    case TutorialMoveStrike:
      // Whichever form the body wears, its action: a strike, a dash or the iron body.
      return player.attackTimer_ > attackBefore || player.dashTimer_ > 0.0f || player.ironBody_;
    case TutorialMoveFlyMask: {
      if (mask == nullptr) return true;
      // A mask on a head or still held is not flying, however far the pointer has moved.
      if (mask->merged_ || mask->tutorialHeld_) return false;
      const vec2 at = mask->transform->globalPosition;
      const float dx = at.x - body.x, dy = at.y - body.y;
      // Compared as squares to spare a root: a pointer moved by (20, 20) gives 800, above 24 * 24
      // = 576, while (10, 10) gives 200 and does not count.
      const int px = cursorPosition.x - watch.pointerStart.x, py = cursorPosition.y - watch.pointerStart.y;
      // The pad's stick aims without the pointer.
      const bool aimed = LastInputDevice() == InputDevice::Pad || px * px + py * py > kPointerMove * kPointerMove;
      // Both parts are needed: a mask 120 off in each direction gives 28800, above 160 * 160 =
      // 25600, but counts only once the player has aimed.
      return aimed && dx * dx + dy * dy > kMaskFlightReach * kMaskFlightReach;
    }
    case TutorialMoveFire:
      if (mask == nullptr) return true;
      // A raised shield counts as well as a restarted shot timer.
      return mask->shotTimer_ > shotBefore || (mask->shield_ != nullptr && mask->shield_->up_);
    case TutorialMoveMerge:
      // The mask has to sit on the player's own body; being merged with another one is not enough.
      return mask == nullptr || (mask->merged_ && mask->currentBody_ == player.owner);
    case TutorialMoveSwitchMode:
      return mask == nullptr ? player.currentForm_ != watch.bodyForm : mask->mode_ != watch.maskMode;
    case TutorialMoveChangeForm:
      // The form key itself: the mode switch before changes the form too, but teaches the mask.
      if (EnabledFormCount(player) < 2) return true;
      // Both conditions have to hold: a form changed by other means leaves the key count alone,
      // and a form cycled back to the starting one shows no change.
      return player.formKeyUses_ != watch.formKeyUses && player.currentForm_ != watch.bodyForm;
    default:
      // The walks and the meeting with the creatures end up here, as the manager's phases end
      // them.
      return false;
  }
}
