#!/usr/bin/env bash
# Measures the record limit of the 32-bit program itself: records of 12 to 21.8 million samples
# (cached in build/bench-records/N), each opened by build/mingw32/win/lumvo1.exe under 32-bit Wine
# and driven by bench/wine/address_space (all four curves, a zoom, a copy) while its address space
# is watched. All runs happen in one go where 32-bit code runs (scripts/run-32bit.sh: here, or
# one qemu guest, where a record of millions of samples takes many minutes). Writes the section
# of docs/performance.md on it. Run on demand, not by the tests; every step has a time limit.
#   bench/measure-32bit.sh [N...]   (default: 12000000 16000000 20000000 21849397)
set -euo pipefail
cd "$(dirname "$0")/.."

results=build/bench-results
program=build/mingw32/win/lumvo1.exe
driver=build/mingw32/bench/wine/lumvo1_address_space.exe

# The runs themselves, where 32-bit code runs; a failure or a time-out is a result too.
if [ "${1:-}" = --runs ]; then
  shift
  export LUMVO1_WINE_ARCH=win32
  source scripts/wine-env.sh
  wine_env_start --own-display
  for n in "$@"; do
    status=0
    timeout "${LUMVO1_RUN_SECONDS:-3600}" "${wine_locale[@]}" "$WINELOADER" "$driver" "$program" \
      "build/bench-records/$n" >"$results/$n.address32" 2>&1 || status=$?
    echo "status $status" >>"$results/$n.address32"
    echo "$n samples: $(tr '\n' ' ' <"$results/$n.address32")"
  done
  "${wine_locale[@]}" "$WINELOADER" --version >"$results/wine32-version" 2>/dev/null || true
  exit 0
fi

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(12000000 16000000 20000000 21849397)
mkdir -p "$results"

echo "== the 32-bit program and its driver"
cmake --preset mingw32 -DBUILD_TESTING=ON -DLUMVO1_BENCH=ON >/dev/null
timeout 900 cmake --build --preset mingw32 -j "$(nproc)" --target lumvo1 lumvo1_address_space

echo "== records"
bash bench/make-records.sh "${sizes[@]}"

echo "== the 32-bit program under 32-bit Wine"
# The guest, where there is one, needs the program's 4 GiB and Wine's and Xvfb's memory besides.
LUMVO1_GUEST_MEMORY=${LUMVO1_GUEST_MEMORY:-8192} LUMVO1_GUEST_SECONDS=${LUMVO1_GUEST_SECONDS:-21600} \
  bash scripts/run-32bit.sh bash bench/measure-32bit.sh --runs "${sizes[@]}"

python3 bench/wine/write_address_space.py --records build/bench-records --results "$results" \
  --document docs/performance.md
echo "docs/performance.md: the 32-bit program's section written"
