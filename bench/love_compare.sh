#!/usr/bin/env bash
# Runs the same sprite scenes in Tamsel and in LOVE 11.4 back to back under one Xvfb screen and
# prints both frame rates, their ratio and each program's peak memory. Run by hand, not by CI:
#   apt-get install love     (once; without it only Tamsel's side runs)
#   bash bench/love_compare.sh [build dir] [seconds per run] [rounds] [scenes, as "50000x4 2000x32"]
# Scenes: 2,000 and 10,000 sprites of 4 and 32 pixels and 50,000 of 4, one texture, five layers,
# all in a 1280 x 720 view. Tamsel runs with the build's whole run-time folder (its sounds,
# prefabs and textures load as in the game), only the scene list replaced. Frames are counted the same way in both programs: a small preloaded library
# wraps SDL_GL_SwapWindow, skips the first two seconds and reports frames per second, VmHWM and
# the size drawn at (printed once when both agree, marked when they do not). It also reports a
# 500 Hz display and turns vsync off, so that Tamsel's frame-rate cap does not hold it to the
# screen's rate. With several rounds the scenes run interleaved (every scene, Tamsel then LOVE,
# in each round) and the medians are printed, with the load average before and after.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-8}"
rounds="${3:-1}"
scenes="${4:-2000x4 2000x32 10000x4 10000x32 50000x4}"

for tool in xvfb-run python3 cc; do
  command -v "$tool" > /dev/null || { echo "missing: $tool" >&2; exit 1; }
done
have_love=1
command -v love > /dev/null || { have_love=0; echo "love is not installed: Tamsel's side only" >&2; }
[ -x "$build/tamsel" ] || { echo "no $build/tamsel: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  # One screen for every run; the script runs itself inside it.
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "${BASH_SOURCE[0]}" "$build" "$seconds" "$rounds" "$scenes"
fi

work="$(mktemp -d /tmp/tamsel-love-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The frame counter, shared by both programs.
cat > "$work/fpsprobe.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

static long PeakKilobytes(void) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long value = 0;
  if (!f) return 0;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) value = atol(line + 6);
  fclose(f);
  return value;
}

// The size each program really draws at, so both are known to fill the same pixel count.
static void DrawableSize(void* window, int* w, int* h) {
  void (*size)(void*, int*, int*) =
      (void (*)(void*, int*, int*))dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize");
  *w = *h = 0;
  if (size) size(window, w, h);
}

// SDL's display mode as far as the rate: format, width, height, refresh rate.
typedef struct {
  unsigned int format;
  int w, h, refresh_rate;
  void* driverdata;
} DisplayMode;

int SDL_GetCurrentDisplayMode(int display, DisplayMode* mode) {
  static int (*real)(int, DisplayMode*) = NULL;
  if (!real) real = (int (*)(int, DisplayMode*))dlsym(RTLD_NEXT, "SDL_GetCurrentDisplayMode");
  const int result = real(display, mode);
  if (result == 0 && mode) mode->refresh_rate = 500;
  return result;
}

// No vsync either: both programs draw as fast as they can.
int SDL_GL_SetSwapInterval(int interval) {
  static int (*real)(int) = NULL;
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "SDL_GL_SetSwapInterval");
  (void)interval;
  return real(0);
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*) = NULL;
  static double first = -1.0, start = 0.0, last = 0.0;
  static long frames = 0;
  static int counting = 0;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  const double t = Now();
  if (first < 0.0) first = t;
  if (!counting) {
    if (t - first >= 2.0) counting = 1, start = last = t;
    return;
  }
  ++frames;
  if (t - last >= 1.0) {
    last = t;
    int w, h;
    DrawableSize(window, &w, &h);
    fprintf(stderr, "FPSPROBE fps=%.2f kb=%ld size=%dx%d\n", frames / (t - start), PeakKilobytes(),
            w, h);
  }
}
EOF
cc -O2 -shared -fPIC -o "$work/fpsprobe.so" "$work/fpsprobe.c" -ldl

# One scene: the Tamsel scene file and the same sprites as a Lua table.
make_scene() {
  local count="$1" size="$2" dir="$3"
  python3 - "$count" "$size" "$dir" <<'EOF'
import random, sys
count, size, out = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
random.seed(count * 100 + int(size))
sprites = []
for i in range(count):
    x = random.uniform(-640 + size / 2, 640 - size / 2)
    y = random.uniform(-360 + size / 2, 360 - size / 2)
    sprites.append((x, y, i % 5))
scene = ["$0(Scene)", "  GameObjects = %d" % count, "~0(Scene)"]
for i, (x, y, layer) in enumerate(sprites, start=1):
    scene += ["$1(GameObject)", "  name = Sprite %d" % i, "  uID = %d" % i, "  isActive = 1",
              "  isActiveSelf = 1", "  tag = None", "  layerID = %d" % layer, "  parent = 0",
              "~1(GameObject)", "$2(Transform)", "  Global Position = {%f, %f}" % (x, y),
              "  Global Rotation = 0.000000", "  Global Scale = {%f, %f}" % (size, size),
              "~2(Transform)", "$4(Component)", "class Renderer",
              "Resource Files\\Materials\\Default.mtl", "Resource Files\\Textures\\default_texture.dds",
              "0.000000 0.000000", "1.000000 0.500000 0.250000 1.000000", "class Component", "1",
              "~4(Component)"]
with open(out + "/Sprites.scn", "w", newline="\r\n") as f:
    f.write("\n".join(scene) + "\n")
with open(out + "/sprites.lua", "w") as f:
    f.write("return {\n")
    for layer in range(5):
        for (x, y, l) in sprites:
            if l == layer:
                f.write("{%f,%f},\n" % (640 + x, 360 - y))
    f.write("}\n")
EOF
}

# Tamsel: a working folder holding the build's run-time folder (hard links where the file system
# allows, else a copy: the resource scan follows no symbolic link), with the one scene as its level;
# TAMSEL_DATA_DIR points the program at it (it would otherwise read the folder beside itself).
prepare_tamsel() {
  local dir="$1"
  mkdir -p "$dir/game" "$dir/home/Documents/Tamsel"
  cp -al "$build/Resource Files" "$dir/game/" 2> /dev/null || cp -r "$build/Resource Files" "$dir/game/"
  rm -f "$dir/game/Resource Files/Scenes/"*.scn
  cp "$dir/Sprites.scn" "$dir/game/Resource Files/Scenes/Sprites.scn"
  rm -f "$dir/game/Resource Files/Config/SceneConfig.ini"
  printf 'Resource Files\\Scenes\\Sprites.scn\r\n' > "$dir/game/Resource Files/Config/SceneConfig.ini"
  printf 'Window position: 0 0\nWindow size: 1280 720\n' > "$dir/home/Documents/Tamsel/config.txt"
}

prepare_love() {
  local dir="$1"
  mkdir -p "$dir/love"
  cp "$build/Resource Files/Textures/default_texture.dds" "$dir/love/default_texture.dds"
  cp "$dir/sprites.lua" "$dir/love/sprites.lua"
  cat > "$dir/love/conf.lua" <<'EOF'
function love.conf(t)
  t.window.width = 1280
  t.window.height = 720
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
end
EOF
  cat > "$dir/love/main.lua" <<EOF
local sprites = require("sprites")
local image
local scale = $2 / 64
function love.load() image = love.graphics.newImage("default_texture.dds") end
function love.draw()
  love.graphics.setColor(1.0, 0.5, 0.25, 1.0)
  for i = 1, #sprites do
    local s = sprites[i]
    love.graphics.draw(image, s[1], s[2], 0, scale, scale, 32, 32)
  end
end
EOF
}

# The last report of a run: "fps kb".
measure() {
  local log="$1"
  shift
  timeout -s KILL "$((seconds + 3))" env LD_PRELOAD="$work/fpsprobe.so" SDL_AUDIODRIVER=dummy "$@" \
    > /dev/null 2> "$log" || true
  # A run that drew too few frames to report gives nothing (its round counts as missing).
  { grep FPSPROBE "$log" || true; } | tail -n 1 | sed 's/.*fps=\([0-9.]*\) kb=\([0-9]*\) size=\([0-9x]*\)/\1 \2 \3/'
}

# One run of each program on one scene, appended to the results as
# "count size tamsel-fps tamsel-kb tamsel-size love-fps love-kb love-size" (a dash when missing).
run_pair() {
  local count="$1" size="$2" dir="$work/scene-$1-$2"
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    make_scene "$count" "$size" "$dir"
    prepare_tamsel "$dir"
    prepare_love "$dir" "$size"
  fi
  local tamsel love
  tamsel="$(cd "$dir/game" && TAMSEL_DATA_DIR="$dir/game" HOME="$dir/home" XDG_DOCUMENTS_DIR= XDG_CONFIG_HOME= \
            measure "$dir/tamsel.log" "$build/tamsel")"
  love=""
  [ "$have_love" = 1 ] && love="$(measure "$dir/love.log" love "$dir/love")"
  echo "$count $size ${tamsel:-- - -} ${love:-- - -}" >> "$work/results"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  for scene in $scenes; do run_pair "${scene%x*}" "${scene#*x}"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$work/results" "$rounds" <<'EOF'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    count, size, tf, tk, ts, lf, lk, ls = line.split()
    rows.setdefault((int(count), int(size)), []).append((tf, tk, ts, lf, lk, ls))
def median(values):
    numbers = [float(v) for v in values if v != "-"]
    return statistics.median(numbers) if numbers else None
print("medians of %s round(s)" % sys.argv[2])
for (count, size), runs in sorted(rows.items()):
    tf, tk = median(r[0] for r in runs), median(r[1] for r in runs)
    lf, lk = median(r[3] for r in runs), median(r[4] for r in runs)
    sizes = sorted(set(r[2] for r in runs if r[2] != "-") | set(r[5] for r in runs if r[5] != "-"))
    drawn = sizes[0] if len(sizes) == 1 else " / ".join(sizes) + " (DIFFERENT)"
    if tf is None:
        print("%6d sprites %2d px: no Tamsel measurement" % (count, size))
    elif lf is None:
        print("%6d sprites %2d px   Tamsel %8.1f fps %6.0f MB   (no LOVE)   %s"
              % (count, size, tf, tk / 1024, drawn))
    else:
        print("%6d sprites %2d px   Tamsel %8.1f fps %6.0f MB   LOVE %8.1f fps %6.0f MB   ratio %.2f   %s"
              % (count, size, tf, tk / 1024, lf, lk / 1024, tf / lf if lf else float("nan"), drawn))
EOF
