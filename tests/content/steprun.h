#pragma once
// Scripted steps over a real run of the program: each step acts once, then waits, and what it
// must bring about is checked; the run quits after the last step.
#include <functional>
#include <string>
#include <vector>

namespace steprun {

struct Step {
  std::string what;
  std::function<void()> act;       // on the step's first frame
  int frames = 0;                  // how long the step lasts (the most, with `endsEarly`)
  std::function<bool()> holds;     // must hold when the step ends; none holds always
  bool endsEarly = false;          // the step ends as soon as `holds` does
};

struct Outcome {
  std::vector<std::string> passed, failed;
};

// Plays the steps one after the other from frame `from` (the scene is loaded by then) and quits
// after the last; `beforeEachFrame` runs on every frame first. Runs the program and reports the
// run's exit code, a run that ended early and each step that did not hold as test failures.
Outcome Play(const std::vector<Step>& steps, int from, std::function<void()> beforeEachFrame);

}  // namespace steprun
