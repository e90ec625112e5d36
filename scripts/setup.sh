#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet (Debian 12, as root or
# through sudo). Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format
  googletest libgtest-dev libbenchmark-dev libfast-float-dev
  g++-i686-linux-gnu qemu-user-static
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64
  xvfb x11-utils xdotool imagemagick zip unzip file python3 locales
  libreoffice-draw-nogui
  # The 32-bit program's tests: 32-bit Wine, and a qemu guest for kernels that run no 32-bit code
  # (its kernel is fetched into the build tree by scripts/run-32bit.sh).
  wine32:i386 qemu-system-x86 busybox-static cpio kmod
)

# The locales that Wine runs in (scripts/wine-env.sh): Wine reads file names in the encoding of
# glibc's locale, and where glibc lacks the locale it falls back to ASCII, so that a folder with
# Polish letters cannot be opened. Debian generates none of them until asked.
locales=(pl_PL.UTF-8 en_US.UTF-8)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # wine32 is an i386 package.
  dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# glibc lists pl_PL.UTF-8 as pl_PL.utf8.
locale_known() {
  locale -a 2>/dev/null | sed 's/utf8$/UTF-8/' | grep -qx "$1"
}
missing=()
for l in "${locales[@]}"; do
  locale_known "$l" || missing+=("$l")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Generating the locales: ${missing[*]}"
# Enabled in /etc/locale.gen, so that a later locale-gen (which rebuilds every locale from that
# list) keeps them.
for l in "${missing[@]}"; do
  if grep -qE "^# *$l UTF-8\$" /etc/locale.gen; then
    "${sudo[@]}" sed -i -E "s/^# *($l UTF-8)\$/\1/" /etc/locale.gen
  elif ! grep -qx "$l UTF-8" /etc/locale.gen; then
    echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
"${sudo[@]}" locale-gen >/dev/null
for l in "${missing[@]}"; do
  locale_known "$l" || { echo "setup: the locale $l was not generated" >&2; exit 1; }
done
