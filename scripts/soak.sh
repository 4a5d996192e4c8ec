#!/usr/bin/env bash
# Runs the real program on an X server of its own for a given time under random keys and mouse
# input: playing the level, pausing with Escape, entering the editor (Ctrl+Shift+F2) and leaving it
# (F1), editor shortcuts (Delete, Ctrl+X/C/V, Ctrl+Z/Y), clicks everywhere and scene restarts.
# The resident memory is sampled every ten seconds. Ends non-zero on a crash, a failed check
# (ErrorLog.txt), a sanitizer report, or growth of one run beyond the bound.
#
#   scripts/soak.sh [seconds] [program]     (defaults: 60, build/tamsel)
#
# SOAK_MODE=level leaves the editor out; SOAK_MODE=levels starts the program afresh for each level
# of the scene list (SOAK_FIRST_LEVEL to SOAK_LAST_LEVEL, default 3 to 14; reached with the
# next-scene key), plays it for `seconds` each and closes it. SOAK_MAX_GROWTH_MB sets the bound
# (default 64, 256 for a sanitizer build); SOAK_SEED makes the input repeatable; SOAK_GRACE is how
# long a close (SIGTERM) may take before the program is killed and the soak fails (default 10 s).
# A program that quits by itself (a quit button was clicked) is started again; that counts as a
# restart, not a failure. In full mode the editor's questions (unsaved changes) are answered by a
# click on the middle of the dialog's button row.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
program="$(realpath "${2:-$root/build/tamsel}")"
mode="${SOAK_MODE:-full}"
RANDOM="${SOAK_SEED:-$$}"

for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "soak: $tool is missing (scripts/setup.sh tests)" >&2; exit 2; }
done
[ -x "$program" ] || { echo "soak: no program at $program" >&2; exit 2; }

sanitized=0
if (set +o pipefail; ldd "$program" 2>/dev/null | grep -q libasan ||
    nm "$program" 2>/dev/null | grep -q __asan_init); then
  sanitized=1
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=32}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
bound="${SOAK_MAX_GROWTH_MB:-$((sanitized ? 256 : 64))}"
grace="${SOAK_GRACE:-10}"

work="$(mktemp -d /tmp/tamsel_soak_XXXXXX)"
home="$work/home"
mkdir -p "$home"
log="$work/output.txt"
server=""
pid=""

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The server writes its display number once it accepts connections.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 2> /dev/null &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "soak: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$work/display")"

fail() {
  echo "soak: FAILED: $*" >&2
  echo "--- program output (last 60 lines) ---" >&2
  tail -n 60 "$log" >&2 || true
  echo "(everything is kept in $work)" >&2
  exit 1
}

start_program() {
  (cd "$(dirname "$program")" && exec env HOME="$home" SDL_AUDIODRIVER=dummy TAMSEL_MESSAGE_BOX=stderr "$program") >> "$log" 2>&1 &
  pid=$!
  run_start=$SECONDS
  baseline=""
}

# SIGTERM is the window manager's close: the program must end normally within the grace period
# (a sanitizer's leak report at exit would make the status non-zero). One that does not is
# killed, and that is a failure.
close_program() {
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt $((grace * 10)) ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      pid=""
      fail "the program did not end within ${grace}s of SIGTERM; killed"
    fi
  fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The editor's questions open in the middle of its scene view (the shipped layout); their answers
# sit in a row at the bottom. Clicks down the middle of that row answer the middle button
# (Discard, or No) whatever the message's width; with no dialog open they land in the scene view.
answer_dialog() {
  local x=912 y
  for y in 400 410 420 430 440 450; do xdotool mousemove "$x" "$y" click 1; done
}

rss_mb() { awk '/^VmRSS:/ { printf "%d", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }

# A key or chord ("ctrl+shift+F2") held for a few frames: the game polls the keyboard once a frame.
press() {
  local keys=(${1//+/ }) down=() up=()
  for key in "${keys[@]}"; do down+=(keydown "$key"); up=(keyup "$key" "${up[@]}"); done
  xdotool "${down[@]}" sleep 0.08 "${up[@]}"
}

# One random input; most of them play, the rest pause, edit and restart.
game_keys=(Left Right Up Down a d w s space shift z x c e q Return Tab 1 2 3)
editor_keys=(Delete ctrl+x ctrl+c ctrl+v ctrl+z ctrl+y ctrl+s Left Right Up Down Return)
random_input() {
  local roll=$((RANDOM % 100))
  local x=$((RANDOM % 1920)) y=$((RANDOM % 1080))
  if [ "$roll" -lt 40 ]; then
    local key="${game_keys[RANDOM % ${#game_keys[@]}]}"
    xdotool mousemove "$x" "$y" keydown "$key" sleep "0.$((RANDOM % 4 + 1))" keyup "$key"
  elif [ "$roll" -lt 65 ]; then
    xdotool mousemove "$x" "$y" click "$((RANDOM % 2 ? 1 : 3))"
  elif [ "$roll" -lt 72 ]; then
    xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((RANDOM % 1920))" "$((RANDOM % 1080))" \
      sleep 0.1 mouseup 1
  elif [ "$roll" -lt 78 ]; then
    press Escape
  elif [ "$roll" -lt 88 ] && [ "$mode" = full ]; then
    local key="${editor_keys[RANDOM % ${#editor_keys[@]}]}"
    press "$key"
    [ $((RANDOM % 4)) -ne 0 ] || answer_dialog
  elif [ "$roll" -lt 93 ] && [ "$mode" = full ]; then
    # Into the editor from the level, or back to the level from the editor.
    if [ $((RANDOM % 2)) -eq 0 ]; then press ctrl+shift+F2; else press F1; sleep 0.2; answer_dialog; fi
  elif [ "$roll" -lt 97 ] && [ "${stay_in_level:-0}" = 0 ]; then
    local restart=(ctrl+shift+F1 ctrl+shift+minus ctrl+shift+equal)
    press "${restart[RANDOM % 3]}"
  else
    press 9
  fi
}

if [ "$mode" = levels ]; then
  first="${SOAK_FIRST_LEVEL:-3}"
  last="${SOAK_LAST_LEVEL:-14}"
  echo "soak: levels $first to $last, ${seconds}s of random input each, program $program"
  mode=level  # the input of level mode: no editor, and no key that leaves the level
  stay_in_level=1
  for level in $(seq "$first" "$last"); do
    start_program
    sleep 2
    xdotool mousemove 960 540 click 1 > /dev/null 2>&1 || true  # the window takes the focus
    for _ in $(seq "$level"); do press ctrl+shift+equal > /dev/null 2>&1 || true; sleep 0.4; done
    sleep 1
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
      if ! kill -0 "$pid" 2>/dev/null; then  # a quit button was clicked: the next level
        status=0
        wait "$pid" || status=$?
        pid=""
        [ "$status" -eq 0 ] || fail "the program ended with status $status in level $level"
        break
      fi
      [ -e "$home/Documents/Tamsel/ErrorLog.txt" ] && fail "a check failed in level $level: $(tr -d '\r' < "$home/Documents/Tamsel/ErrorLog.txt")"
      random_input > /dev/null 2>&1 || true
    done
    rss=""
    if [ -n "$pid" ]; then rss="$(rss_mb "$pid")"; close_program; fi
    echo "soak: level $level passed (rss ${rss:-?} MB)"
  done
  grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" && fail "sanitizer report"
  echo "soak: passed; levels $first to $last"
  rm -rf "$work"
  exit 0
fi

echo "soak: ${seconds}s of random input, mode $mode, growth bound ${bound} MB, program $program"
restarts=0
first_rss=""
last_rss=""
start_program
end=$((SECONDS + seconds))
next_sample=$((SECONDS + 10))
sleep 2
while [ "$SECONDS" -lt "$end" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    restarts=$((restarts + 1))
    start_program
    sleep 2
    continue
  fi
  [ -e "$home/Documents/Tamsel/ErrorLog.txt" ] && fail "a check failed: $(tr -d '\r' < "$home/Documents/Tamsel/ErrorLog.txt")"
  random_input > /dev/null 2>&1 || true
  if [ "$SECONDS" -ge "$next_sample" ]; then
    next_sample=$((SECONDS + 10))
    rss="$(rss_mb "$pid")"
    if [ -n "$rss" ]; then
      [ -n "$first_rss" ] || first_rss="$rss"
      last_rss="$rss"
      [ -n "$baseline" ] || baseline="$rss"
      echo "soak: $((SECONDS - end + seconds))s rss ${rss} MB (run since $((SECONDS - run_start))s, restarts $restarts)"
      [ $((rss - baseline)) -le "$bound" ] || fail "memory grew from $baseline MB to $rss MB in one run"
    fi
  fi
done

[ -e "$home/Documents/Tamsel/ErrorLog.txt" ] && fail "a check failed: $(tr -d '\r' < "$home/Documents/Tamsel/ErrorLog.txt")"
close_program
grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" && fail "sanitizer report"
echo "soak: passed; memory at start ${first_rss:-?} MB, at end ${last_rss:-?} MB; restarts $restarts"
rm -rf "$work"
