#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 16 (clang 14 lacks std::source_location), ASan and UBSan
# into build-fuzz/ and runs each for a bounded time over its committed seed corpus.
# FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"

echo "fuzz: building the targets with clang-16 into $out (several minutes; log in $out/build.log)"
mkdir -p "$out"
cmake -S "$root/fuzz" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 > /dev/null
if ! cmake --build "$out" --parallel "$(nproc)" > "$out/build.log" 2>&1; then
  cat "$out/build.log"
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$out/artifacts"
cd "$out"
# The DDS seeds are binary, made by the ordinary build: the smallest of its textures.
textures="$root/build/Resource Files/Textures"
if [ -d "$textures" ]; then
  mkdir -p "$out/corpus/dds_parse"
  # Read whole (no pipe into head): a find cut off by head fails the script under pipefail.
  mapfile -d '' -t small < <(find "$textures" -name '*.dds' -size -64k -print0 | sort -z)
  for seed in "${small[@]:0:4}"; do cp "$seed" "$out/corpus/dds_parse/"; done
fi

targets=(scene_import prefab_load read_fields scene_config config_lines material_text shader_source
  dds_parse tile_block user_dirs editor_layout)
for target in "${targets[@]}"; do
  found="$out/corpus/$target"  # new inputs go here, the committed seeds stay untouched
  mkdir -p "$found"
  log="$out/$target.log"
  echo "fuzz_$target: ${seconds}s"
  status=0
  seeds="$root/fuzz/corpus/$target"
  [ -d "$seeds" ] || seeds=""
  "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$out/artifacts/$target-" "$found" $seeds > "$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$log"
    echo "fuzz_$target failed (exit $status); the input is in $out/artifacts/" >&2
    exit "$status"
  fi
  # Executions and coverage points reached, for the record.
  grep -E "cov: " "$log" | tail -n 1 || true
  grep -E "^Done" "$log" || true
done
