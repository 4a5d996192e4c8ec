#!/usr/bin/env bash
# Builds everything and runs every test: GL tests under Xvfb, sound on SDL's dummy driver.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
export SDL_AUDIODRIVER=dummy
# The fuzz targets run first so the test runner's summary is the last thing printed.
if [ -f "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh"
fi
cd "$root/build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 300
