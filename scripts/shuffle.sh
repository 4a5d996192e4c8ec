#!/usr/bin/env bash
# Runs the whole test binary as one process in shuffled orders, one process a seed, several at a
# time (each under its own Xvfb, with its own HOME and temporary folder), and says which seeds
# failed and how to run each again. Run from anywhere; the binary runs from build/.
#   SHUFFLE_SEEDS  the seeds (default: 61429 61430, which once found order-dependent tests, and 1-20)
#   SHUFFLE_JOBS   processes at a time (default: half the cores, at least 1)
#   SHUFFLE_TIMEOUT  seconds a process may take before it counts as hung (default 1500)
# Logs: build/shuffle/seed-N.log.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
seeds="${SHUFFLE_SEEDS:-61429 61430 $(seq -s ' ' 1 20)}"
jobs="${SHUFFLE_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1
out="$build/shuffle"
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# One seed: its own home and temporary folder (removed when it passes), its own X server; the
# server numbers start apart so that servers starting together do not pick the same one. The
# server's key file is the seed's own too: xvfb-run's temporary folder for it at times failed to
# go at the end, and that turned the suite's exit code into 5.
run_seed() {
  local seed="$1" slot="$2" place="$out/seed-$1"
  mkdir -p "$place/home" "$place/tmp"
  local start end
  start=$(date +%s)
  (cd "$build" && HOME="$place/home" TMPDIR="$place/tmp" \
    xvfb-run -a -n $((400 + slot * 10)) -f "$place/Xauthority" -s "-screen 0 1920x1080x24 -noreset" \
    timeout --kill-after=30 "${SHUFFLE_TIMEOUT:-1500}" \
    tests/tamsel_tests --gtest_shuffle --gtest_random_seed="$seed" > "$out/seed-$seed.log" 2>&1)
  local code=$?
  end=$(date +%s)
  echo "$code $((end - start))" > "$out/seed-$seed.result"
  [ "$code" = 0 ] && rm -rf "$place"
  return 0
}

echo "shuffle: seeds $seeds, $jobs at a time (logs in $out)"
started=$(date +%s)
slot=0
for seed in $seeds; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_seed "$seed" $((slot % jobs)) &
  slot=$((slot + 1))
done
wait

failed=0
for seed in $seeds; do
  read -r code seconds < "$out/seed-$seed.result" || { code=unknown; seconds=?; }
  if [ "$code" = 0 ]; then
    echo "seed $seed: passed (${seconds}s)"
    continue
  fi
  failed=$((failed + 1))
  echo "seed $seed: FAILED (exit $code, ${seconds}s), log $out/seed-$seed.log"
  if grep -q '^\[  FAILED  \]' "$out/seed-$seed.log"; then
    grep '^\[  FAILED  \].*(' "$out/seed-$seed.log" | sed 's/^/    /'
  else  # it ended before its summary: a crash or a hang
    echo "    no summary; last lines:"
    tail -n 15 "$out/seed-$seed.log" | sed 's/^/    /'
  fi
  echo "    again: cd build && SDL_AUDIODRIVER=dummy xvfb-run -a -s \"-screen 0 1920x1080x24\"" \
    "tests/tamsel_tests --gtest_shuffle --gtest_random_seed=$seed"
done
total=$(echo "$seeds" | wc -w)
echo "shuffle: all seeds took $(( $(date +%s) - started ))s"
echo "shuffle: $((total - failed)) passed, $failed failed"
[ "$failed" = 0 ]
