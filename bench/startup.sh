#!/usr/bin/env bash
# Start-up time of the real program: from the exec to the return of its first buffer swap (the
# first frame shown), with the whole run-time folder. Run by hand, not by CI:
#   bash bench/startup.sh [build dir] [rounds] [other program...]
# A small preloaded library reads the start time the script hands it, prints the time at the
# first SDL_GL_SwapWindow and ends the process there. Given other programs (an older build's
# tamsel, or another game), each round runs every one in turn, so that a busy machine slows them
# alike; the medians are printed with the load average before and after.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-11}"
shift $(( $# > 2 ? 2 : $# ))
programs=("$build/tamsel" "$@")
for tool in xvfb-run python3 cc; do
  command -v "$tool" > /dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$build/tamsel" ] || { echo "no $build/tamsel: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "${BASH_SOURCE[0]}" "$build" "$rounds" "${programs[@]:1}"
fi

work="$(mktemp -d /tmp/tamsel-startup-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cat > "$work/firstswap.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_GL_SwapWindow(void* window) {
  void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* start = getenv("STARTUP_T0_NS");
  const double ms = (now.tv_sec * 1e9 + now.tv_nsec - (start ? atof(start) : 0.0)) / 1e6;
  fprintf(stderr, "FIRSTSWAP %.1f\n", ms);
  _exit(0);
}
EOF
cc -O2 -shared -fPIC -o "$work/firstswap.so" "$work/firstswap.c" -ldl

# A private Documents folder, so that no player's options or saves are read or written.
mkdir -p "$work/home/Documents"
log="$work/log"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
cd "$build"
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    line="$(HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" SDL_AUDIODRIVER=dummy \
            LD_PRELOAD="$work/firstswap.so" STARTUP_T0_NS="$(date +%s%N)" "$program" 2>&1 > /dev/null |
            grep '^FIRSTSWAP' || true)"
    echo "round $round $program: ${line#FIRSTSWAP } ms"
    echo "$program ${line#FIRSTSWAP }" >> "$log"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$log" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) == 2:
        runs.setdefault(parts[0], []).append(float(parts[1]))
for program, values in runs.items():
    print("%s: median %.0f ms, min %.0f, max %.0f over %d runs" % (program, statistics.median(values), min(values), max(values), len(values)))
PY
