#!/usr/bin/env bash
# Makes the README pictures (docs/images/title.png, level.png, editor.png) from the real program
# under Xvfb: the content tests write the last picture of the title menu, the first level and
# the editor as PPM files when TAMSEL_SHOT names a folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
cd "$build"
TAMSEL_SHOT="$shots" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" \
  ./tests/tamsel_tests --gtest_filter='ShippedContent.PicturesOfTitleLevelAndEditor'
mkdir -p "$root/docs/images"
for name in title level editor; do
  pamscale -width 960 "$shots/$name.ppm" | pnmtopng > "$root/docs/images/$name.png"  # netpbm
done
echo "wrote $root/docs/images/{title,level,editor}.png"
