#!/usr/bin/env bash
# Runs a command where 32-bit x86 code can run, and returns its output and exit status.
#   scripts/run-32bit.sh COMMAND [ARGS...]
#   scripts/run-32bit.sh --check   exits 0 where this machine's kernel runs 32-bit programs itself
# Where this machine's kernel runs 32-bit programs, the command simply runs here. Elsewhere it runs
# in a qemu guest (no KVM, no network) booted from Debian's own amd64 kernel, which runs 32-bit
# programs: the guest's root is this machine's root, read-only, under a throw-away overlay, and
# the build folder is shared writable at the same path, so what the command builds or writes
# there stays. The command runs as root in the current folder with the variables that matter to
# the project's builds and tests (PATH, the locale, CI, LUMVO1_*, WINE*, CTEST_*).
# The guest's kernel and initramfs are made once and kept in build/guest32.
# Variables:
#   LUMVO1_GUEST_SECONDS  limit for the whole guest run (default 3600); past it the guest is ended
#   LUMVO1_GUEST_MEMORY   guest memory in MiB (default 6144)
#   LUMVO1_GUEST_SHARE    the writable folder shared with the guest (default: the build folder)
#   LUMVO1_FORCE_GUEST=1  use the guest even where the kernel runs 32-bit programs
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache="$root/build/guest32"
share=$(mkdir -p "${LUMVO1_GUEST_SHARE:-$root/build}" && cd "${LUMVO1_GUEST_SHARE:-$root/build}" && pwd)
seconds=${LUMVO1_GUEST_SECONDS:-3600}
memory=${LUMVO1_GUEST_MEMORY:-6144}
# The modules that mount a 9p root with an overlay, in the order their symbols need.
modules=(virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci netfs fscache
  9pnet 9pnet_virtio 9p overlay)

[ $# -gt 0 ] || {
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
}
mkdir -p "$cache"

# True when a static 32-bit program runs on this kernel by itself (not through a qemu-user
# handler registered with binfmt_misc, under which Wine does not work).
kernel_runs_32bit() {
  local probe="$cache/probe32"
  if [ ! -x "$probe" ]; then
    printf 'int main(void) { return sizeof(void *) == 4 ? 0 : 1; }\n' |
      i686-linux-gnu-gcc -static -O2 -x c -o "$probe" - || return 1
  fi
  if grep -qs 'interpreter .*qemu-i386' /proc/sys/fs/binfmt_misc/* &&
    grep -qsx enabled /proc/sys/fs/binfmt_misc/status; then
    return 1
  fi
  timeout 10 "$probe" 2>/dev/null
}

# The kernel image that linux-image-amd64 depends on today, with the modules above, fetched once
# into the cache; prints its folder. A cached kernel is used as it is, so the guest needs no
# package registry after the first run.
guest_kernel() {
  local found
  found=$(find "$cache" -maxdepth 1 -name 'kernel-*' -type d | sort | tail -n 1)
  if [ -n "$found" ] && [ -f "$found/tree/modules/order" ]; then
    echo "$found"
    return 0
  fi
  local package
  package=$(apt-cache depends linux-image-amd64 2>/dev/null |
    sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*\)$/\1/p' | head -n 1)
  [ -n "$package" ] || {
    echo "run-32bit: linux-image-amd64 names no kernel image (apt-get update first?)" >&2
    return 1
  }
  local folder="$cache/kernel-${package#linux-image-}" unpacked="$cache/unpacked"
  rm -rf "$folder" "$unpacked"
  mkdir -p "$folder" "$unpacked"
  echo "run-32bit: fetching $package for the guest" >&2
  # As root apt would hand the download to its unprivileged user, who may not write here.
  (cd "$unpacked" && timeout 600 apt-get download -qq -o APT::Sandbox::User=root "$package" >&2) || {
    echo "run-32bit: apt-get download $package failed" >&2
    return 1
  }
  dpkg-deb -x "$unpacked"/*.deb "$unpacked/root"
  cp "$(find "$unpacked/root/boot" -name 'vmlinuz-*' | head -n 1)" "$folder/vmlinuz"
  collect_modules "$unpacked/root" "$folder/tree" || return 1
  rm -rf "$unpacked"
  echo "$folder"
}

collect_modules() {
  local modules_dir tree=$2
  modules_dir=$(find "$1/lib/modules" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  mkdir -p "$tree/modules"
  local module file
  for module in "${modules[@]}"; do
    file=$(find "$modules_dir" -name "$module.ko*" | head -n 1)
    case "$file" in
    *.ko) cp "$file" "$tree/modules/$module.ko" ;;
    *.ko.xz) xz -dc "$file" >"$tree/modules/$module.ko" ;;
    *)
      echo "run-32bit: the kernel package has no usable module $module" >&2
      return 1
      ;;
    esac
  done
  printf '%s\n' "${modules[@]}" >"$tree/modules/order"
}

# The initramfs: busybox, the modules and scripts/guest32-init.sh; packed again when the init
# changed.
guest_initramfs() {
  local tree="$1/tree" image="$1/initramfs.gz" init="$root/scripts/guest32-init.sh"
  if [ ! -f "$image" ] || [ "$init" -nt "$image" ]; then
    mkdir -p "$tree/bin" "$tree/proc" "$tree/sys" "$tree/dev" "$tree/mnt"
    cp /bin/busybox "$tree/bin/busybox"
    cp "$init" "$tree/init"
    chmod +x "$tree/init"
    (cd "$tree" && find . | cpio -o -H newc --quiet | gzip -1) >"$image.tmp"
    mv "$image.tmp" "$image"
  fi
  echo "$image"
}

# Writes the job the guest's init runs: folder, variables and command, each quoted for the shell.
write_job() {
  local job=$1
  shift
  {
    echo "cd $(printf '%q' "$PWD") || exit 126"
    local name
    while IFS= read -r name; do
      printf 'export %s=%q\n' "$name" "${!name}"
    done < <(compgen -e | grep -E '^(PATH|HOME|LANG|LC_[A-Z]+|TZ|TERM|CI|LUMVO1_.*|WINE.*|CTEST_.*)$' |
      grep -vx 'LUMVO1_GUEST_.*')
    printf 'exec'
    printf ' %q' "$@"
    printf '\n'
  } >"$job/command.sh"
}

if [ "$1" = --check ]; then
  kernel_runs_32bit
  exit
fi
if [ "${LUMVO1_FORCE_GUEST:-0}" != 1 ] && kernel_runs_32bit; then
  exec "$@"
fi

kernel=$(guest_kernel)
initramfs=$(guest_initramfs "$kernel")
job=$(mktemp -d "$share/.guest32-job.XXXXXX")
trap 'rm -rf "$job"' EXIT
write_job "$job" "$@"

# The serial line is the guest's console and carries the command's output; the exit status comes
# back through the share. stdin is closed: nothing may wait for an answer.
status=0
timeout --kill-after=20 "$seconds" qemu-system-x86_64 \
  -accel tcg,thread=multi -smp "$(nproc)" -m "$memory" \
  -display none -monitor none -serial stdio -no-reboot -nic none \
  -kernel "$kernel/vmlinuz" -initrd "$initramfs" \
  -append "console=ttyS0 quiet loglevel=3 panic=-1 lumvo1.share=$share lumvo1.job=$job" \
  -fsdev local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap \
  -device virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot \
  -fsdev local,id=share,path="$share",security_model=none,multidevs=remap \
  -device virtio-9p-pci,fsdev=share,mount_tag=share \
  </dev/null || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "run-32bit: the guest did not finish within $seconds s and was ended" >&2
  exit 124
fi
[ -f "$job/status" ] || {
  echo "run-32bit: the guest ended (qemu status $status) without the command's exit status" >&2
  exit 125
}
exit "$(cat "$job/status")"
