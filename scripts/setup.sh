#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Skips the install when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-16 libclang-rt-16-dev
  libsdl2-dev libsdl2-mixer-dev libglew-dev libfreetype-dev
  libimgui-dev libstb-dev libvorbis-dev libogg-dev
  libgl1-mesa-dev libgl1-mesa-dri mesa-utils xvfb xauth xdotool
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-roboto-unhinted
  librsvg2-bin
)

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
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
