#!/usr/bin/env bash
# The Wine prefix of the tests and runs (scripts/wine-env.sh) is marked ready only when its
# creation succeeded. Called as wine_env_start calls it, inside `||` where bash ignores errexit,
# a step that fails leaves no mark, and the next call makes the prefix again. Stand-ins for Wine's
# loader and server fail at the step named.
#   wine_prefix_test.sh WINE_ENV WORK
set -euo pipefail

wine_env=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

# wineboot makes the prefix's folder, also when it fails partway; each stand-in fails at its step
# when FAIL_AT names it.
cat >"$work/loader" <<'EOF'
#!/bin/sh
case "$1" in
wineboot.exe)
  mkdir -p "$WINEPREFIX"
  [ "$FAIL_AT" != wineboot ]
  ;;
reg.exe) [ "$FAIL_AT" != reg ] ;;
esac
EOF
cat >"$work/server" <<'EOF'
#!/bin/sh
[ "$1" != -w ] || [ "$FAIL_AT" != server ]
EOF
chmod +x "$work/loader" "$work/server"

# Prints "marked" or "unmarked" and the call's status.
ensure_prefix() {
  local prefix=$1 step=$2 status=0
  (
    source "$wine_env"
    export WINELOADER="$work/loader" WINESERVER="$work/server" WINEPREFIX="$prefix" FAIL_AT=$step
    wine_prefix_ensure || exit 1
  ) 2>>"$work/log" || status=$?
  if [ -f "$prefix/.lumvo1-ready" ]; then
    echo "marked $status"
  else
    echo "unmarked $status"
  fi
}

failures=0
expect() {
  [ "$1" = "$2" ] || {
    echo "FAILED: $3: $1, expected $2" >&2
    failures=$((failures + 1))
  }
}

for step in wineboot reg server; do
  prefix="$work/prefix-$step"
  expect "$(ensure_prefix "$prefix" "$step")" "unmarked 1" "$step failing"
  expect "$(ensure_prefix "$prefix" none)" "marked 0" "the next call after $step failed"
done
expect "$(ensure_prefix "$work/prefix-fine" none)" "marked 0" "nothing failing"

[ "$failures" -eq 0 ] || {
  cat "$work/log" >&2
  exit 1
}
echo "passed"
