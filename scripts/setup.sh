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
  # The 32-bit program's tests: 32-bit Wine, and a qemu guest for kernels that run no 32-bit code
  # (its kernel is fetched into the build tree by scripts/run-32bit.sh).
  wine32:i386 qemu-system-x86 busybox-static cpio kmod
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# wine32 is an i386 package.
dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
