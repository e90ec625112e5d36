#!/bin/busybox sh
# The init of the guest that scripts/run-32bit.sh boots: mounts the host's root read-only under a
# memory overlay and the shared build folder writable at its own path, runs the job written
# there, leaves its exit status beside it, and ends the guest.
/bin/busybox --install -s /bin
export PATH=/bin

# Quietly: the console carries the command's output, and the kernel's last words are noise.
end_guest() {
  echo 0 >/proc/sys/kernel/printk
  reboot -f
  sleep 10
}

fail() {
  echo "guest32: $*" >/dev/console
  end_guest
}

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
for module in $(cat /modules/order); do
  insmod "/modules/$module.ko" || fail "insmod $module failed"
done

share= job=
for word in $(cat /proc/cmdline); do
  case "$word" in
  lumvo1.share=*) share=${word#lumvo1.share=} ;;
  lumvo1.job=*) job=${word#lumvo1.job=} ;;
  esac
done
[ -n "$share" ] && [ -n "$job" ] || fail "no share or job on the kernel command line"

options=trans=virtio,version=9p2000.L,msize=1048576
mkdir -p /mnt/host /mnt/memory /mnt/root
mount -t 9p -o "$options,ro" hostroot /mnt/host || fail "the host's root did not mount"
mount -t tmpfs -o mode=755 memory /mnt/memory
mkdir -p /mnt/memory/upper /mnt/memory/work
mount -t overlay -o lowerdir=/mnt/host,upperdir=/mnt/memory/upper,workdir=/mnt/memory/work \
  overlay /mnt/root || fail "the overlay did not mount"
mkdir -p "/mnt/root$share"
# Wine runs the programs built there: on a 9p mount without the page cache (or with it for
# mapped files only) a 32-bit program faults at its first import; with the cache it runs. The
# host leaves the folder alone while the guest runs, so a cache cannot go stale.
mount -t 9p -o "$options,cache=loose" share "/mnt/root$share" || fail "the build folder did not mount"
mount -t proc proc /mnt/root/proc
mount -t sysfs sysfs /mnt/root/sys
mount -t devtmpfs devtmpfs /mnt/root/dev
mkdir -p /mnt/root/dev/pts /mnt/root/dev/shm
mount -t devpts -o newinstance,ptmxmode=0666 devpts /mnt/root/dev/pts
mount -t tmpfs -o mode=1777 shm /mnt/root/dev/shm
mount -t tmpfs -o mode=755 run /mnt/root/run
hostname lumvo1-guest32

# The console line as a plain byte pipe: no CR added to each LF of the command's output.
stty -F /dev/console -opost -echo 2>/dev/null
chroot /mnt/root /bin/sh "$job/command.sh" </dev/null >/dev/console 2>&1
echo $? >"/mnt/root$job/status.tmp"
mv "/mnt/root$job/status.tmp" "/mnt/root$job/status"
sync
umount "/mnt/root$share" 2>/dev/null
end_guest
