#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet (Debian 12, as root or
# through sudo). Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format
  googletest libgtest-dev libbenchmark-dev libfast-float-dev
  g++-i686-linux-gnu qemu-user-static
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64
  xvfb x11-utils xdotool imagemagick zip unzip file python3
  libreoffice-draw-nogui
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
