#pragma once
// A seeded stand-in for a new player: drives one level of the real program with human-like input
// pushed as SDL events (keys held 100-600 ms, the pointer moving at 125 Hz, clicks, the wheel, the
// merge button, deaths on the level's own hazards) and checks every frame what a player relies on.
#include <cstdint>
#include <string>
#include <vector>

namespace playharness {

struct Run {
  int sceneIndex = 7;
  uint32_t seed = 1;
  float seconds = 60.0f;  // game time
};

struct Report {
  // One line per broken rule, with the game time it was seen at; the first few of each kind.
  std::vector<std::string> faults;
  int frames = 0;
  int deaths = 0;
  int respawns = 0;
  int keyPresses = 0;
  // Key presses not seen down by the step after their push.
  std::vector<std::string> lateKeys;
  // Health lost right after the body's own strike (Shift in offence form) with nothing else near.
  std::vector<std::string> ownStrikeHurts;
  bool reachedEnd = false;  // the run lasted its time in its own level
};

// Plays the level from its start for the run's game time and quits.
Report Play(const Run& run);

// TAMSEL_PLAY_SECONDS and TAMSEL_PLAY_SEEDS override the short run of the test suite for a longer
// one by hand; `fallback` when unset or not a positive number.
float SecondsFromEnvironment(float fallback);
int SeedsFromEnvironment(int fallback);

}  // namespace playharness
