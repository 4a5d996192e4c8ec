#!/usr/bin/env bash
# Frame times of every shipped level in the real program, at 1280 x 720 and 1920 x 1080, under one
# Xvfb screen: bench/frames/levelframes.cpp draws each level's first frames with no frame-rate cap
# and prints the median frame, the CPU a frame takes (all threads), the level's own memory and the
# samples its last frame drew.
# Run by hand, not by CI:
#   bash bench/level_frames.sh [build dir] [rounds] [frames] [scene indices...]
# Rounds run the levels in turn (a busy machine then slows each about alike); the medians of the
# rounds are printed at the end. LP_NUM_THREADS (llvmpipe's rasterizer threads) passes through.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-3}"
frames="${3:-200}"
shift $(( $# > 3 ? 3 : $# ))
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(4 5 6 7 8 9 10 11 12 13)  # Tutorial to the boss arena
[ -x "$build/bench/tamsel_levelframes" ] || { echo "no $build/bench/tamsel_levelframes: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "${BASH_SOURCE[0]}" "$build" "$rounds" "$frames" "${scenes[@]}"
fi

log="$(mktemp /tmp/tamsel-levelframes-XXXXXX)"
trap 'rm -f "$log"' EXIT
echo "load: $(cut -d' ' -f1-3 /proc/loadavg), llvmpipe threads: ${LP_NUM_THREADS:-all}"
cd "$build"
for round in $(seq "$rounds"); do
  for scene in "${scenes[@]}"; do
    for size in "1280 720" "1920 1080"; do
      # shellcheck disable=SC2086
      line="$(SDL_AUDIODRIVER=dummy ./bench/tamsel_levelframes "$scene" "$frames" $size 2>/dev/null | grep '^scene' || true)"
      echo "round $round ${size/ /x}: $line"
      echo "${size/ /x} $line" >> "$log"
    done
  done
done
python3 - "$log" <<'PY'
import re, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    m = re.match(r"(\S+) scene \d+ \(.*\\(\w+)\.scn\): .*median ([\d.]+) ms .* ([\d.]+) ms of CPU a frame.*\(\+([\d.-]+)\); ([\d.]+) M samples", line)
    if m:
        rows.setdefault((m.group(2), m.group(1)), []).append(tuple(float(m.group(k)) for k in (3, 4, 5, 6)))
print("%-14s %-9s %9s %7s %11s %9s %10s" % ("level", "size", "median ms", "fps", "CPU ms", "own MB", "M samples"))
for (name, size), values in rows.items():
    med = [statistics.median(v[k] for v in values) for k in range(4)]
    print("%-14s %-9s %9.2f %7.1f %11.1f %9.1f %10.3f" % (name, size, med[0], 1000 / med[0] if med[0] else 0, med[1], med[2], med[3]))
PY
