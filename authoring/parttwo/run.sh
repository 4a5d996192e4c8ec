#!/bin/bash
# Builds the part-two author and writes its prefabs and scenes into the worktree.
#   authoring/parttwo/run.sh [build dir]   (default build-g2)
set -e
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-g2}"
cmake --build "$build" -j6 --target tamsel_author_parttwo
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
cd "$build"
HOME="$home" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" \
  ./authoring/parttwo/tamsel_author_parttwo "$root"
