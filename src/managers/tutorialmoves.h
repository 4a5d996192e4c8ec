#pragma once
#include <cstdint>
#include <string>

#include "system/input.h"
#include "system/inputdevice.h"
#include "system/mathutils.h"

class Mask;
class Player;

// The moves the tutorial asks for, in the order it asks for them.
enum TutorialMove : int32_t {
  TutorialMoveWalk = 0,
  TutorialMoveJump,
  TutorialMoveStrike,
  TutorialMoveFlyMask,
  TutorialMoveFire,
  TutorialMoveMerge,
  TutorialMoveSwitchMode,
  TutorialMoveChangeForm,
  TutorialMoveWalkOn,
  TutorialMoveMeetCreatures,  // names the waking creatures; ended by them, not by a move
  kTutorialMoveCount
};

// What a move is measured against: the body and mask as they were when the prompt appeared
// (the body's height: the lowest since), and the cooldowns of the step before (an action
// restarts its cooldown).
struct TutorialMoveWatch {
  vec2 bodyStart{0.0f, 0.0f};
  IntPoint pointerStart;  // the mask flies to the pointer: one left away from the body is no flight
  int maskMode = 0;
  int bodyForm = 0;
  int formKeyUses = 0;  // the body's count of form-key presses it acted on
  float lastAttackTimer = 0.0f;
  float lastShotTimer = 0.0f;
};

// The prompt's text, with the keys the game reads now (the options page may have moved them) or
// the pad's buttons; the one-argument form names the device the player used last.
std::string TutorialMovePrompt(TutorialMove move, InputDevice device);
std::string TutorialMovePrompt(TutorialMove move);
// How long a prompt shows before its move counts, so each can be read; moves made sooner are
// not counted (the mask's flight gets longest: it begins the moment the mask is let go).
float TutorialMoveLeastShowTime(TutorialMove move);
TutorialMoveWatch WatchForMove(const Player& player, const Mask* mask);
// Whether the player has made the move since the watch began; updates the watch's cooldowns.
// The walks are ended by waypoints, not here.
bool TutorialMoveMade(TutorialMove move, const Player& player, const Mask* mask, TutorialMoveWatch& watch);
