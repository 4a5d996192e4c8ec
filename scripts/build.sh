#!/usr/bin/env bash
# Configures and builds the project into build/ (called by play.sh and test.sh).
#   build.sh         everything: the game, the tests, the benchmarks (test tools installed first)
#   build.sh game    the game and its assets only, with only what the game needs installed
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = game ]; then
  bash "$root/scripts/setup.sh"
  # A player needs neither GoogleTest nor Google Benchmark: a build folder not yet configured
  # for the tests stays without them. Either way only the game's targets are built.
  options=()
  if ! grep -qs '^TAMSEL_TESTS:BOOL=ON' "$root/build/CMakeCache.txt"; then
    options=(-DTAMSEL_TESTS=OFF -DTAMSEL_BENCH=OFF)
  fi
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" > /dev/null
  cmake --build "$root/build" --parallel "$(nproc)" --target tamsel tamsel_assets tamsel_icons
else
  bash "$root/scripts/setup.sh" tests
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAMSEL_TESTS=ON -DTAMSEL_BENCH=ON > /dev/null
  cmake --build "$root/build" --parallel "$(nproc)"
fi
