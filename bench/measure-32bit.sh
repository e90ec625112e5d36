#!/usr/bin/env bash
# Measures the record limit of the 32-bit program itself, with 4 GiB of address space (as built,
# large-address-aware, on 64-bit Windows) and with 2 GiB (a copy with the flag cleared, as on a
# plain 32-bit Windows): records of N samples (cached in build/bench-records/N), each opened by
# the program under 32-bit Wine and driven by bench/wine/address_space (the box at start read, the
# whole record's repaints timed, all four curves, their pixels on the window counted and their
# picture copied, two zooms and their copies, "100%") while its address space is watched. All runs happen in one go where 32-bit code runs (scripts/run-32bit.sh: here, or
# one qemu guest, where a record of millions of samples takes many minutes). Writes the section
# of docs/performance.md on it. Run on demand, not by the tests; every step has a time limit.
#   bench/measure-32bit.sh [N...]   the sizes for 4 GiB (default: the loader's limit there, one
#                                   sample more and twice the limit); LUMVO1_2GIB_SIZES the sizes
#                                   for 2 GiB (the same three for 2 GiB)
set -euo pipefail
cd "$(dirname "$0")/.."

results=build/bench-results
program=build/mingw32/win/lumvo1.exe
program_2gib=build/mingw32/win/lumvo1-2gib.exe
driver=build/mingw32/bench/wine/lumvo1_address_space.exe

# The runs themselves, where 32-bit code runs; a failure or a time-out is a result too.
# Each argument is N for the program as built, or N-2gib for the copy with 2 GiB.
if [ "${1:-}" = --runs ]; then
  shift
  export LUMVO1_WINE_ARCH=win32
  source scripts/wine-env.sh
  wine_env_start --own-display
  for run in "$@"; do
    n=${run%-2gib}
    if [ "$n" = "$run" ]; then runner=$program suffix=""; else runner=$program_2gib suffix=-2gib; fi
    status=0
    timeout "${LUMVO1_RUN_SECONDS:-3600}" "${wine_locale[@]}" "$WINELOADER" "$driver" "$runner" \
      "build/bench-records/$n" >"$results/$n.address32$suffix" 2>&1 || status=$?
    echo "status $status" >>"$results/$n.address32$suffix"
    echo "$run samples: $(tr '\n' ' ' <"$results/$n.address32$suffix")"
  done
  "${wine_locale[@]}" "$WINELOADER" --version >"$results/wine32-version" 2>/dev/null || true
  exit 0
fi

sizes=("$@")
# By default, with the generated records' files, the loader's limit, one sample past it and
# twice the limit (model/record_room.cpp; tests/model/record_room_test.cpp has the limits).
[ ${#sizes[@]} -gt 0 ] || sizes=(49426872 49426873 98853744)
read -r -a sizes_2gib <<<"${LUMVO1_2GIB_SIZES:-23448719 23448720 46897438}"
mkdir -p "$results"

echo "== the 32-bit program and its driver"
cmake --preset mingw32 -DBUILD_TESTING=ON -DLUMVO1_BENCH=ON >/dev/null
timeout 900 cmake --build --preset mingw32 -j "$(nproc)" --target lumvo1 lumvo1_address_space
python3 bench/wine/clear_large_address_aware.py "$program" "$program_2gib"

echo "== records"
bash bench/make-records.sh "${sizes[@]}" "${sizes_2gib[@]}"

echo "== the 32-bit program under 32-bit Wine"
# The guest, where there is one, needs the program's 4 GiB and Wine's and Xvfb's memory besides.
LUMVO1_GUEST_MEMORY=${LUMVO1_GUEST_MEMORY:-8192} LUMVO1_GUEST_SECONDS=${LUMVO1_GUEST_SECONDS:-21600} \
  bash scripts/run-32bit.sh bash bench/measure-32bit.sh --runs "${sizes[@]}" \
  "${sizes_2gib[@]/%/-2gib}"

python3 bench/wine/write_address_space.py --records build/bench-records --results "$results" \
  --document docs/performance.md
echo "docs/performance.md: the 32-bit program's section written"
