#!/usr/bin/env bash
# Wine for the Windows program's tests and runs, sourced by the scripts that need it: a prefix in
# the build tree, an X display and a warm wineserver. Every wait is bounded.
#   wine_env_start [--own-display]  prefix once, Xvfb unless DISPLAY is set (or always with the
#                                   flag), persistent wineserver, one warm-up run
#   wine_env_stop                   ends the wineserver and the Xvfb started here (trapped on EXIT)
#   wine_run PROGRAM ARGS...        runs a Windows program in that environment
#   wine_locale_check               fails, saying why, unless glibc has the locale Wine runs in

# LUMVO1_WINE_ARCH=win32 chooses 32-bit Wine, for the 32-bit program, where 32-bit code runs
# (scripts/run-32bit.sh); otherwise it is wine64, for the 64-bit twin.

lumvo1_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Debian's /usr/bin/wine picks the loader by what is installed, not by the program: name it.
# The two kinds cannot share a prefix. Never the user's own prefix in $HOME: the tests need a
# known, disposable one.
if [ "${LUMVO1_WINE_ARCH:-win64}" = win32 ]; then
  export WINEARCH=win32
  export WINELOADER=/usr/lib/wine/wine
  export WINESERVER=/usr/lib/wine/wineserver32
  export WINEPREFIX="${LUMVO1_WINEPREFIX:-$lumvo1_root/build/wineprefix32}"
else
  export WINELOADER=/usr/lib/wine/wine64
  export WINESERVER=/usr/lib/wine/wineserver64
  export WINEPREFIX="${LUMVO1_WINEPREFIX:-$lumvo1_root/build/wineprefix}"
fi
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing is downloaded and no installer dialog waits for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine_env_server_pid=""
wine_env_xvfb_pid=""

# The Polish code page (ACP 1250) for the narrow texts, or the locale that LUMVO1_WINE_LOCALE
# names (en_US.UTF-8: an English system, ACP 1252); set for Wine only, whatever the desktop's
# locale: the scripts' own shell keeps the user's.
wine_language="${LUMVO1_WINE_LOCALE:-pl_PL.UTF-8}"
wine_locale=(env LC_ALL="$wine_language" LANG="$wine_language")

# Wine reads file names in the encoding of glibc's locale; where glibc lacks the locale it falls
# back to ASCII, and Wine cannot enter a folder whose name has Polish letters: the program would
# start in the Windows folder and find no data files. Fails, with the remedy, when it is missing.
wine_locale_check() {
  # glibc normalises the code set's name: pl_PL.UTF-8 is listed as pl_PL.utf8.
  local wanted=${wine_language,,}
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d - | grep -qxF "${wanted//-/}" || {
    echo "wine-env: the locale $wine_language is not generated, so Wine would read folder" \
      "names as ASCII; scripts/setup.sh generates it" >&2
    return 1
  }
}

wine_run() {
  "${wine_locale[@]}" "$WINELOADER" "$@"
}

# Creates the prefix once, and marks it ready only when every step of its creation succeeded: a
# wineboot that failed or ran out of time leaves a prefix that is made again next time, not one
# that every later run reuses broken. Callers run this inside `||`, where bash ignores errexit,
# so every status is checked here by hand. Runs under a lock, since parallel tests may all find
# the prefix missing.
wine_prefix_ensure() {
  local ready="$WINEPREFIX/.lumvo1-ready"
  [ -f "$ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")" || return 1
  (
    # A 32-bit prefix takes minutes in an emulated guest.
    flock -w 900 9 || { echo "wine-env: prefix lock not acquired" >&2; exit 1; }
    [ -f "$ready" ] && exit 0
    echo "wine-env: creating the Wine prefix $WINEPREFIX" >&2
    timeout 600 "${wine_locale[@]}" DISPLAY= "$WINELOADER" wineboot.exe -i >/dev/null 2>&1 ||
      wine_prefix_give_up "wineboot failed or ran out of time (status $?)"
    # Without a window manager every hide or destroy of a top-level window waits about 2 s for
    # the manager's answer; unmanaged windows do not.
    timeout 60 env DISPLAY= "$WINELOADER" reg.exe add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /d N /f >/dev/null 2>&1 ||
      wine_prefix_give_up "the registry setting for unmanaged windows failed (status $?)"
    # The prefix is complete once the server has written it out and ended.
    timeout 120 "$WINESERVER" -w ||
      wine_prefix_give_up "the Wine server did not end after creating the prefix (status $?)"
    touch "$ready" || exit 1
  ) 9>"$WINEPREFIX.lock"
}

# Ends the prefix's creation in its subshell, unmarked, with no Wine process left behind.
wine_prefix_give_up() {
  echo "wine-env: $1; the prefix $WINEPREFIX is not marked ready" >&2
  timeout 20 "$WINESERVER" -k >/dev/null 2>&1
  exit 1
}

wine_env_start_xvfb() {
  local number_file
  number_file=$(mktemp)
  # -displayfd picks a free display number: other processes on the machine may hold fixed ones.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  wine_env_xvfb_pid=$!
  local tries=0
  while [ ! -s "$number_file" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "wine-env: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
}

wine_env_start() {
  trap wine_env_stop EXIT
  wine_locale_check || return 1
  wine_prefix_ensure || return 1
  if [ "${1:-}" = --own-display ] || [ -z "${DISPLAY:-}" ]; then
    wine_env_start_xvfb || return 1
  fi
  # A persistent server saves 1-2 s per process. It lingers at most 300 s after its last
  # client should this shell be killed before its trap runs.
  "$WINESERVER" -f -p300 </dev/null >/dev/null 2>&1 &
  wine_env_server_pid=$!
  # The first process after a fresh server start is slow; warm it up here, not in a test.
  # Its output goes nowhere: the services it starts keep their inherited descriptors open.
  timeout 60 "${wine_locale[@]}" "$WINELOADER" cmd.exe /c exit </dev/null >/dev/null 2>&1 || {
    echo "wine-env: warm-up run failed" >&2
    return 1
  }
}

wine_env_stop_pid() {
  local pid=$1 tries=0
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  while kill -0 "$pid" 2>/dev/null && [ $tries -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

wine_env_stop() {
  if [ -n "$wine_env_server_pid" ]; then
    # The services Wine started in this prefix outlive a killed server; -k ends them first.
    timeout 20 "$WINESERVER" -k 2>/dev/null || true
  fi
  wine_env_stop_pid "$wine_env_server_pid"
  wine_env_server_pid=""
  wine_env_stop_pid "$wine_env_xvfb_pid"
  wine_env_xvfb_pid=""
}
