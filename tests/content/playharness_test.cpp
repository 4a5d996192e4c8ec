// Every level played for a minute of game time by the seeded stand-in player of playharness.h;
// TAMSEL_PLAY_SECONDS and TAMSEL_PLAY_SEEDS make a longer run by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/gamerun.h"
#include "content/playharness.h"

namespace {

// Whether a key pushed behind other input must act in the next step: a frame takes all queued
// input (up to a second change of one key or button), so none waits behind moves, clicks or keys.
constexpr bool kKeysMustNotWaitBehindMotion = true;
// Whether the body's own strike must leave its health alone (it costs a quarter of it today).
constexpr bool kOwnStrikeSparesTheBody = true;

struct LevelSeed {
  int sceneIndex;
  uint32_t seed;
};

class PlayHarness : public testing::TestWithParam<LevelSeed> {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

TEST_P(PlayHarness, APlayerMeetsNoBrokenRule) {
  playharness::Run run;
  run.sceneIndex = GetParam().sceneIndex;
  run.seed = GetParam().seed;
  run.seconds = playharness::SecondsFromEnvironment(60.0f);
  const playharness::Report report = playharness::Play(run);
  std::string all;
  std::vector<std::string> faults;
  for (const std::string& fault : report.faults) {
    faults.push_back(fault);
    all += "  " + fault + "\n";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << report.frames << " frames ("
                                     << report.deaths << " deaths, " << report.respawns << " respawns, "
                                     << report.keyPresses << " key presses):\n"
                                     << all;
  EXPECT_GT(report.frames, 0) << "the level never ran";
  if (kKeysMustNotWaitBehindMotion) {
    std::string late;
    for (const std::string& line : report.lateKeys) late += "  " + line + "\n";
    EXPECT_TRUE(report.lateKeys.empty()) << "keys that waited behind pointer moves:\n" << late;
  }
  if (kOwnStrikeSparesTheBody) {
    std::string hurts;
    for (const std::string& line : report.ownStrikeHurts) hurts += "  " + line + "\n";
    EXPECT_TRUE(report.ownStrikeHurts.empty()) << "the body's own strike hurt it:\n" << hurts;
  }
}

std::vector<LevelSeed> LevelsAndSeeds() {
  // The tutorial, every level after the forest gate and the cutscene before the boss.
  const int levels[] = {4, 6, 7, 8, 9, 10, 11, 12, 13};
  const int seeds = playharness::SeedsFromEnvironment(2);
  std::vector<LevelSeed> all;
  for (int level : levels)
    for (int seed = 1; seed <= seeds; ++seed) all.push_back({level, static_cast<uint32_t>(seed * 7919 + level)});
  // ThornGate's brute once stood against the body at Checkpoint 2 as it came back: D cannot walk
  // through it, which the respawn probe took for a frozen body.
  all.push_back({11, 47525});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayHarness, testing::ValuesIn(LevelsAndSeeds()),
                         [](const testing::TestParamInfo<LevelSeed>& info) {
                           return "Scene" + std::to_string(info.param.sceneIndex) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
