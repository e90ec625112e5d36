#!/usr/bin/env bash
# Generated records of N samples for the measurements, cached in build/bench-records/N. Each is
# written aside and moved into place, so an interrupted run never leaves half a record.
#   bench/make-records.sh N...
set -euo pipefail
cd "$(dirname "$0")/.."

records=build/bench-records
mkdir -p "$records"
for n in "$@"; do
  if [ ! -f "$records/$n/wyj_obj.txt" ]; then
    rm -rf "$records/$n.tmp"
    timeout 1800 python3 scripts/make-sample-record.py --samples "$n" "$records/$n.tmp"
    mv "$records/$n.tmp" "$records/$n"
  fi
done
