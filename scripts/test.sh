#!/usr/bin/env bash
# Sets up, builds and runs every test of the project: the chart model and drawing natively, under
# AddressSanitizer and UBSan, as a static 32-bit build under qemu, a bounded fuzzing run, and the
# Windows program's tests on the 32-bit program under 32-bit Wine and on its 64-bit twin under
# wine64.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every step has a time limit, so that a hung build or test ends the run with a message
# instead of holding CI: a few times what each step takes on two cores, and above the limits of
# the steps' own waits, so that those speak first.
step() {
  local seconds=$1 what=$2 status=0
  shift 2
  timeout --kill-after=30 "$seconds" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "test: $what did not finish within $seconds s" >&2
  fi
  return "$status"
}

# In the foreground, so that sudo can ask for a password on a desktop; a hung install still ends.
timeout --foreground 1800 bash scripts/setup.sh || {
  echo "test: the setup failed or did not finish within 1800 s" >&2
  exit 1
}

jobs=$(nproc)
run_preset() {
  echo "== $1"
  step 300 "configuring $1" cmake --preset "$1" >/dev/null
  step 1200 "building $1" cmake --build --preset "$1" -j "$jobs"
  step 900 "the tests of $1" ctest --preset "$1" -j "$jobs"
}

run_preset native
run_preset sanitize
run_preset linux32

echo "== fuzz"
step 300 "configuring fuzz" cmake --preset fuzz >/dev/null
step 1200 "building fuzz" cmake --build --preset fuzz -j "$jobs"
fuzz_seconds=${LUMVO1_FUZZ_SECONDS:-30}
# The loader's seeds, exports of real tools, each loaded once in a process of its own, so that
# every seed it fails on is named. The targets start in a folder of their own: paths are absolute.
echo "-- lumvo1_fuzz_load on each seed"
failed=()
rm -rf build/fuzz/seeds-load
mkdir -p build/fuzz/seeds-load
for seed in "$PWD"/fuzz/corpus/load/*.seed; do
  name=$(basename "$seed" .seed)
  step 60 "the seed $name" build/fuzz/fuzz/lumvo1_fuzz_load -timeout=5 -rss_limit_mb=2048 \
    "$seed" >"build/fuzz/seeds-load/$name.log" 2>&1 ||
    { sed -n '/^Running: /,/ERROR/p' "build/fuzz/seeds-load/$name.log"; failed+=("$name"); }
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "test: lumvo1_fuzz_load fails on the seeds ${failed[*]} (build/fuzz/seeds-load/)" >&2
  exit 1
fi
echo "all $(find fuzz/corpus/load -name '*.seed' | wc -l) seeds load"
# The loader is fuzzed from a fresh copy of its seeds, where libFuzzer adds the inputs it finds:
# the repository's corpus stays as it is, and each run starts from the same inputs.
rm -rf build/fuzz/corpus-load
cp -r fuzz/corpus/load build/fuzz/corpus-load
for fuzzer in build/fuzz/fuzz/lumvo1_fuzz_*; do
  corpus=()
  if [ "$(basename "$fuzzer")" = lumvo1_fuzz_load ]; then
    corpus=("$PWD/build/fuzz/corpus-load")
  fi
  echo "-- $(basename "$fuzzer")"
  # libFuzzer stops itself after fuzz_seconds; the margin covers its start and a last slow input.
  step $((fuzz_seconds + 120)) "$(basename "$fuzzer")" "$fuzzer" -max_total_time="$fuzz_seconds" \
    -timeout=5 -rss_limit_mb=2048 -artifact_prefix="$PWD/build/fuzz/" "${corpus[@]}" \
    >"build/fuzz/$(basename "$fuzzer").log" 2>&1 ||
    { tail -n 40 "build/fuzz/$(basename "$fuzzer").log"; exit 1; }
  tail -n 1 "build/fuzz/$(basename "$fuzzer").log"
done
# Its own steps have limits too; in a qemu guest the 32-bit suite alone may take up to an hour.
step 7200 "the Windows tests" bash scripts/test-windows.sh
