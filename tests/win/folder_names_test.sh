#!/usr/bin/env bash
# The program in a user's own folder, started as scripts/run.sh starts it: Wine from a shell whose
# current folder is the record's. Wine must carry the folder's name over whole (Polish letters,
# blanks, an apostrophe, a path of over 100 characters), or the program starts in the Windows
# folder and finds no files. A checker started in the same folder compares the program's copied
# chart with the chart of the files there (tests/win/check_chart_of_folder.cpp).
#   folder_names_test.sh EMULATOR PROGRAM CHECKER WORK SECONDS
# SECONDS bounds each run of the program and of the checker.
set -euo pipefail

emulator=$1 program=$2 checker=$3 work=$4 seconds=$5

# Each with a record of its own size, so that no chart can pass for another folder's.
long_name="Regulacja temperatury pieca – skok wartości zadanej o 25 stopni, próba druga"
folders=(
  "Pomiary łódź 2026/próba 1"
  "Pomiary O'Briena, grudzień 2026/$long_name"
)
samples=(40 57)

# A step of the setpoint at a quarter of the run, and a first-order plant behind a proportional
# controller: four distinct curves. The C locale writes a decimal point.
write_record() {
  LC_ALL=C awk -v n="$2" -v dir="$1" 'BEGIN {
    y = 0
    for (i = 0; i < n; i++) {
      w = i < n / 4 ? 0 : 25
      u = 2 * (w - y)
      printf "%.2f\n", i * 0.5 > (dir "/czas.txt")
      printf "%.3f\n", w > (dir "/w_zad.txt")
      printf "%.3f\n", u > (dir "/sterow.txt")
      printf "%.3f\n", y > (dir "/wyj_obj.txt")
      y += 0.1 * (u - 0.5 * y)
    }
  }'
}

program_pid=""
end_program() {
  [ -n "$program_pid" ] || return 0
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}
trap end_program EXIT

rm -rf "$work"
for i in "${!folders[@]}"; do
  folder="$work/${folders[$i]}"
  mkdir -p "$folder"
  write_record "$folder" "${samples[$i]}"
  echo "-- $folder"
  (cd "$folder" && exec timeout "$seconds" "$emulator" "$program") &
  program_pid=$!
  (cd "$folder" && timeout "$seconds" "$emulator" "$checker" "${samples[$i]}") || {
    echo "FAILED in $folder" >&2
    exit 1
  }
  # The checker closed the program through its menu command.
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || {
    echo "FAILED: the program ended with status $status in $folder" >&2
    exit 1
  }
done
echo "passed"
