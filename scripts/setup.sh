#!/usr/bin/env bash
# Installs the Debian packages the project needs: `setup.sh` what the game needs to build and run,
# `setup.sh tests` that and the tools of the checks (compilers of the fuzz build, GoogleTest,
# Google Benchmark, xdotool, netpbm, the desktop file validators).
# Skips the install when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libglew-dev libfreetype-dev
  libimgui-dev libstb-dev libvorbis-dev libogg-dev
  libgl1-mesa-dev libgl1-mesa-dri xvfb xauth
  fonts-liberation2 fonts-roboto-unhinted
  librsvg2-bin   # the art and the icons are rendered from svg at build time
  xdg-utils      # the editor opens files in their own programs
)
if [ "${1:-}" = tests ]; then
  packages+=(
    git clang libclang-rt-14-dev clang-16 libclang-rt-16-dev mesa-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    xdotool                          # soak.sh drives the program
    netpbm                           # screenshots.sh scales and writes the pictures
    desktop-file-utils appstream     # the install test validates what is installed
    x11-apps                         # xwd: the install test's look at the screen
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get update -q || \
   ! "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "The install failed. The command to run by hand:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
