#!/usr/bin/env bash
# Builds everything and runs every check: the ordinary build and its tests first (GL tests under
# Xvfb, sound on SDL's dummy driver), then each fuzz target for a bounded time, the whole suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer (leak detection on), and a one-minute
# soak of the real program (the sanitized one) under random input, then a short soak in each level.
# Between the tests and the fuzzing, the whole test binary runs as one process in shuffled orders,
# a process a seed, several at a time (scripts/shuffle.sh; SHUFFLE_SEEDS, SHUFFLE_JOBS).
# SKIP_SANITIZE=1, SKIP_FUZZ=1, SKIP_SHUFFLE=1 or SKIP_SOAK=1 leave a stage out for a quick run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
export SDL_AUDIODRIVER=dummy

stage() { echo; echo "=== $1 ($(date -u +%H:%M:%S))"; }

stage "tests (about a minute)"
(cd "$root/build" &&
  # -noreset: each test is its own process, and when all have left at once Xvfb resets; a test
  # connecting during that reset died of SIGPIPE.
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

if [ "${SKIP_SHUFFLE:-0}" != 1 ]; then
  stage "tests shuffled as one process: 22 seeds, several at a time (several minutes)"
  bash "$root/scripts/shuffle.sh"
fi

if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  stage "fuzz targets (a clang build of several minutes, then ${FUZZ_SECONDS:-20}s a target)"
  bash "$root/scripts/fuzz.sh"
fi
if [ "${SKIP_SANITIZE:-0}" != 1 ]; then
  stage "sanitized tests (an ASan+UBSan build of 10-15 minutes, then the suite)"
  bash "$root/scripts/sanitize.sh"
fi
if [ "${SKIP_SOAK:-0}" != 1 ]; then
  stage "soak (one minute)"
  # The sanitized program when it was built: memory errors and leaks at exit count too.
  program="$root/build/tamsel"
  if [ "${SKIP_SANITIZE:-0}" != 1 ]; then program="$root/build-asan/tamsel"; fi
  bash "$root/scripts/soak.sh" 60 "$program"
  stage "soak in each level"
  SOAK_MODE=levels bash "$root/scripts/soak.sh" 4 "$program"
fi
stage "all checks passed"
