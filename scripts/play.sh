#!/usr/bin/env bash
# Builds the game alone (no tests or benchmarks) and starts it; without a display it runs under
# Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" game
cd "$root/build"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./tamsel "$@"
fi
exec ./tamsel "$@"
