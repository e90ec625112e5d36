#!/usr/bin/env bash
# Measures the program at scale: generated records of 10,000 to 5,000,000 samples (cached in
# build/bench-records/N), loaded and drawn natively by the benchmarks, and the built 64-bit twin
# timed under Wine by bench/wine (start-up to first paint, resize, curve switch, zoom, copy,
# memory, and one paint taken apart). Writes docs/performance.md. Run on demand, not by the
# tests; every step has a time limit.
#   bench/measure-wine.sh [N...]   (default: 10000 100000 1000000 5000000)
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000 5000000)
jobs=$(nproc)
records=build/bench-records
# Absolute: the benchmarks change into the record folder before writing their results.
results=$(pwd)/build/bench-results
mkdir -p "$records" "$results"

echo "== native benchmarks and the 64-bit twin with its timing programs"
cmake --preset native >/dev/null
timeout 900 cmake --build --preset native -j "$jobs" --target lumvo1_load_bench lumvo1_draw_bench
cmake --preset mingw64 -DLUMVO1_BENCH=ON >/dev/null
timeout 900 cmake --build --preset mingw64 -j "$jobs" \
  --target lumvo1 lumvo1_wine_timing lumvo1_paint_phases

echo "== records"
bash bench/make-records.sh "${sizes[@]}"

echo "== native: load and draw"
for n in "${sizes[@]}"; do
  # Five repetitions, of which the tables take the best: a shared machine only adds time.
  LUMVO1_RECORD="$records/$n" timeout 900 build/native/bench/lumvo1_load_bench \
    --benchmark_repetitions=5 --benchmark_out="$results/$n.load.json" \
    --benchmark_out_format=json >/dev/null ||
    echo "load bench failed on $n" >&2
  LUMVO1_RECORD="$records/$n" timeout 900 build/native/bench/lumvo1_draw_bench \
    --benchmark_filter=OfRecord --benchmark_out="$results/$n.draw.json" \
    --benchmark_out_format=json >/dev/null || echo "draw bench failed on $n" >&2
done

echo "== Wine: the program as a process, and one paint taken apart"
source scripts/wine-env.sh
wine_env_start --own-display
for n in "${sizes[@]}"; do
  # Three runs (one of the largest record): the tables take the best time of each step, since a
  # shared machine only ever adds time. A failure or a time-out is a result too, not fatal.
  runs=3
  [ "$n" -lt 5000000 ] || runs=1
  rm -f "$results/$n".wine.*
  for run in $(seq "$runs"); do
    status=0
    timeout 900 "${wine_locale[@]}" "$WINELOADER" build/mingw64/bench/wine/lumvo1_wine_timing.exe \
      build/mingw64/win/lumvo1.exe "$records/$n" >"$results/$n.wine.$run" 2>&1 || status=$?
    echo "status $status" >>"$results/$n.wine.$run"
    echo "$n samples, run $run: $(tr '\n' ' ' <"$results/$n.wine.$run")"
  done
  status=0
  timeout 900 "${wine_locale[@]}" "$WINELOADER" build/mingw64/bench/wine/lumvo1_paint_phases.exe \
    "$records/$n" >"$results/$n.phases" 2>&1 || status=$?
  echo "status $status" >>"$results/$n.phases"
done
wine_version=$("${wine_locale[@]}" "$WINELOADER" --version 2>/dev/null || echo unknown)
wine_env_stop

python3 bench/wine/write_performance.py --records "$records" --results "$results" \
  --wine "$wine_version" "${sizes[@]}" >docs/performance.md
# The 32-bit program's section, from the results of bench/measure-32bit.sh, where there are any.
python3 bench/wine/write_address_space.py --records "$records" --results "$results" \
  --document docs/performance.md
echo "docs/performance.md written"
