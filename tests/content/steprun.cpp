/*
 * Play hangs a small state machine on gamerun::everyFrame, then blocks in gamerun::Run until the
 * run ends; the expectations afterwards read what the callback gathered.
 */
#include "content/steprun.h"

#include <gtest/gtest.h>

#include "content/gamerun.h"

namespace steprun {

Outcome Play(const std::vector<Step>& steps, int from, std::function<void()> beforeEachFrame) {
  Outcome outcome;
  size_t current = 0;
  int startedAt = 0;
  bool acted = false;
  gamerun::everyFrame = [&] {
    if (beforeEachFrame) beforeEachFrame();
    if (gamerun::frame < from || current > steps.size()) return;
    if (current == steps.size()) {
      gamerun::PushQuit();
      ++current;
      return;
    }
    const Step& step = steps[current];
    if (!acted) {
      if (step.act) step.act();
      acted = true;
      startedAt = gamerun::frame;
      return;
    }
    // Counted from the frame of the act: a step of 4 frames that acts on frame 12 ends on 16, and
    // the next one acts on 17.
    const bool timeUp = gamerun::frame - startedAt >= step.frames;
    if (step.endsEarly) {
      const bool done = !step.holds || step.holds();
      if (!done && !timeUp) return;
      if (!done) outcome.failed.push_back(step.what);
    } else {
      if (!timeUp) return;
      if (step.holds && !step.holds()) outcome.failed.push_back(step.what);
    }
    // A failed step lands here too, so the size tells how many steps finished.
    outcome.passed.push_back(step.what);
    acted = false;
    ++current;
  };
  EXPECT_EQ(gamerun::Run(), 0);
  // The callback refers to this call's locals and must not outlive them.
  gamerun::everyFrame = nullptr;
  EXPECT_EQ(outcome.passed.size(), steps.size()) << "the run did not reach its end";
  std::string all;
  for (const std::string& what : outcome.failed) all += "  " + what + "\n";
  EXPECT_TRUE(outcome.failed.empty()) << "steps that did not come true:\n" << all;
  return outcome;
}

}  // namespace steprun
