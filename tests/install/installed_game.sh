#!/usr/bin/env bash
# Installs the build into a DESTDIR, validates the desktop entry and the AppStream metainfo as
# installed, then starts the installed program from an unrelated folder on an X server of its own
# and waits for the title menu's picture.
#   installed_game.sh <build folder>
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d /tmp/tamsel_install_XXXXXX)"
server=""
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "installed game: FAILED: $*" >&2; exit 1; }

prefix=/usr/local
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install: $(tail -5 "$work/install.log")"
installed="$work/root$prefix"
id=org.tamsel.Tamsel
for file in bin/tamsel "share/tamsel/Resource Files/Icon.png" "share/tamsel/Resource Files/Fonts/Roboto-Medium.ttf" \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/licenses/tamsel/LICENSES.md \
            share/licenses/tamsel/LiberationFonts.copyright share/licenses/tamsel/RobotoFonts.copyright \
            share/licenses/tamsel/DearImGui.copyright; do
  [ -e "$installed/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -e "$installed/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done
desktop-file-validate "$installed/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$installed/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
"$installed/bin/tamsel" --version | grep -qE '^tamsel [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 2> /dev/null &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# From a folder of its own, nothing of the build in reach: the data must come from share/tamsel.
mkdir -p "$work/elsewhere" "$work/home"
(cd "$work/elsewhere" && exec env -u TAMSEL_DATA_DIR HOME="$work/home" SDL_AUDIODRIVER=dummy \
  TAMSEL_MESSAGE_BOX=stderr "$installed/bin/tamsel") > "$work/output.txt" 2>&1 &
pid=$!

# The title menu: the sand-coloured logo in the top middle over the night sky, whose lower
# left (forest and hill) is lit, where the opening's splash before it is black.
shot() { xwd -root -silent | xwdtopnm 2> /dev/null > "$work/shot.ppm"; }
bright_share() {
  pamcut -left 700 -top 170 -width 520 -height 150 "$work/shot.ppm" |
    ppmtopgm | pgmtopbm -threshold -value 0.75 | pamsumm -mean -brief 2> /dev/null
}
sky_brightness() {
  pamcut -left 0 -top 700 -width 300 -height 300 "$work/shot.ppm" | ppmtopgm | pamsumm -mean -brief 2> /dev/null
}
seen=0
for _ in $(seq 60); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -20 "$work/output.txt")"
  shot || continue
  # The share of bright pixels on the logo (about a quarter), the mean grey of the corner.
  share="$(bright_share || echo 0)"
  sky="$(sky_brightness || echo 0)"
  if awk -v s="$share" -v k="$sky" 'BEGIN { exit !(s > 0.15 && k > 12) }'; then seen=1; break; fi
done
[ "$seen" = 1 ] || fail "no title menu on the screen; output: $(tail -20 "$work/output.txt")"
[ -e "$work/home/Documents/Tamsel/config.txt" ] || fail "no config.txt in the player's Documents folder"
[ ! -e "$work/elsewhere/imgui.ini" ] || fail "a file was written into the working folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written into the working folder: $(ls -A "$work/elsewhere")"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "installed game: the installed program shows the title menu from $work/elsewhere"
