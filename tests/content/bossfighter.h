#pragma once
// A scripted player for the boss arena, for the content tests: call Frame() every frame once the
// body is inside the arena.

#include <SDL.h>

#include "system/mathutils.h"

// A player in the arena: the mask fires at the boss as fast as it can, and with `possesses` it also
// takes the boss in each guard and swings the boss's arm into its own body. With `unhurt` the body
// is healed before a hit could fell it, so the fight's length is measured without restarts.
struct Fighter {
  bool possesses = false;
  bool unhurt = true;
  bool dodges = false;  // a few steps aside as a volley leaves the boss's hand or a swing winds up
  bool sweeps = false;  // steering, the pointer sweeps to and fro across the boss as a hand would

  // What it has done: shots fired, possessions taken, arm hits landed, falls, health lost.
  int shots = 0, possessions = 0, armHits = 0, deaths = 0;
  float bodyLoss = 0.0f;

  enum class Doing { Shooting, ToTheArea, Holding, Steering, BackToTheVine, WalkingIn } doing = Doing::Shooting;
  bool throwSeen = false, swingSeen = false;
  float lastBodyDamage = 0.0f;
  int lastClick = -100;
  int steerFrames = 0;

  // One frame of play: fire, possess, dodge, or walk back in after a fall.
  void Frame();
};
