#!/usr/bin/env bash
# Builds the program and the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs every test under Xvfb with leak detection on. Only the GL driver's own
# leaks are suppressed (scripts/lsan.supp). SANITIZE_JOBS sets the parallel tests (default nproc).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-asan"
jobs="${SANITIZE_JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
links="-fsanitize=address,undefined"
# Mesa unloads its software driver when the display closes, and the leak checker then cannot name
# the driver's own leaks (an unknown module). Linked in, the driver stays loaded to the end.
driver="$(find /usr/lib -path '*/dri/swrast_dri.so' -print -quit 2>/dev/null || true)"
if [ -n "$driver" ]; then
  # Found at run time under its own library name, which no file on the system carries.
  soname="$(objdump -p "$driver" | awk '/SONAME/ { print $2 }')"
  mkdir -p "$out/driver"
  ln -sf "$driver" "$out/driver/${soname:-$(basename "$driver")}"
  links="$links -Wl,--no-as-needed $driver -Wl,--as-needed -Wl,-rpath,$out/driver"
fi

echo "sanitize: building with ASan+UBSan into $out (10-15 minutes on 4 cores; log in $out/build.log)"
mkdir -p "$out"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMSEL_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$links" > /dev/null
if ! cmake --build "$out" --parallel "$(nproc)" > "$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  exit 1
fi

echo "sanitize: running the suite under the sanitizers ($jobs at a time)"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --output-on-failure --parallel "$jobs" --timeout 1800
