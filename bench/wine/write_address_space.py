#!/usr/bin/env python3
"""Writes the section of docs/performance.md on the 32-bit program's record limit, measured, from
what bench/measure-32bit.sh collected (build/bench-results/N.address32): the section is replaced
where the document has it, and added at its end otherwise. bench/measure-wine.sh calls this too
after writing the rest of the document, so that the section survives it."""
import argparse
import pathlib
import re

from write_performance import FILES, LARGEST_RECORD, key_values

HEADING = "## The 32-bit program under 32-bit Wine: the record limit, measured"
GIB = 1 << 30


def end_of(values):
    if "exit_code" in values and "failed" not in values:
        return f"exit {values['exit_code']}"
    what = f"failed at {values['failed']}" if "failed" in values else "no result"
    if "exit_code" in values:
        what += f", exit {values['exit_code']}"
    if values.get("status") not in (None, "0", "1"):
        what += f", driver status {values['status']}"
    return what


def section(records, results):
    runs = sorted((int(path.name.split(".")[0]), key_values(path))
                  for path in results.glob("*.address32"))
    wine = results / "wine32-version"
    wine = wine.read_text().strip() if wine.exists() else "32-bit Wine"
    out = [HEADING, ""]
    out.append(
        f"Measured by `bench/measure-32bit.sh`: the shipped `lumvo1.exe` (32-bit, large-address-aware) "
        f"under {wine} (`WINEARCH=win32`, Xvfb), where 32-bit code runs (`scripts/run-32bit.sh`). "
        "`bench/wine/address_space` starts it in the record's folder, sets the client area to "
        "1200 × 800, switches the error and control curves on (all four curves), zooms into the "
        "middle half with a drag, copies, repaints after each step and closes it. Meanwhile a "
        "second thread walks the program's address space with `VirtualQueryEx` every 5 ms and "
        "keeps the most it saw: committed = the committed regions (the program's memory, its "
        "code and the system libraries'); reserved + committed = all that is not free, which "
        "under Wine includes the large ranges Wine itself keeps reserved; top = the end of the "
        "highest committed region (above 2 GiB only for a large-address-aware program). "
        "Working-set peak is `PeakWorkingSetSize` as Wine reports it. Message box: the program "
        "warned (a record it did not take whole).")
    out.append("")
    out.append("| samples | files (MB) | committed, peak (GiB) | reserved + committed, peak (GiB) "
               "| top (GiB) | working-set peak (GiB) | message box | end |")
    out.append("|---:|---:|---:|---:|---:|---:|---|---|")
    for n, values in runs:
        folder = records / str(n)
        files = sum((folder / name).stat().st_size for name in FILES if (folder / name).exists())

        def figure(key, unit, digits):
            return f"{int(values[key]) / unit:.{digits}f}" if key in values else "–"

        out.append(
            f"| {n:,} | {files / 1e6:.0f} | {figure('peak_committed_bytes', GIB, 2)} | "
            f"{figure('peak_address_space_bytes', GIB, 2)} | "
            f"{figure('highest_committed_end', GIB, 2)} | "
            f"{figure('peak_working_set_bytes', GIB, 2)} | "
            f"{'yes' if values.get('message_box') == '1' else 'no'} | {end_of(values)} |")
    out.append("")
    worked = [n for n, values in runs if end_of(values) == "exit 0"
              and values.get("message_box") != "1"]
    if worked:
        out.append(f"Largest record measured that works: {max(worked):,} samples; the loader "
                   f"takes up to {LARGEST_RECORD:,}. These figures are Wine's: that the same "
                   "records fit on 64-bit Windows is estimated from the budget above, not "
                   "measured there.")
    else:
        out.append("No record measured here worked.")
    out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=pathlib.Path, required=True)
    parser.add_argument("--results", type=pathlib.Path, required=True)
    parser.add_argument("--document", type=pathlib.Path, required=True)
    args = parser.parse_args()
    if not any(args.results.glob("*.address32")):
        return
    text = args.document.read_text()
    new = section(args.records, args.results)
    pattern = re.compile(re.escape(HEADING) + r"\n.*?(?=\n## |\Z)", re.S)
    if pattern.search(text):
        text = pattern.sub(lambda _: new.rstrip("\n") + "\n", text)
    else:
        text = text.rstrip("\n") + "\n\n" + new
    args.document.write_text(text)


if __name__ == "__main__":
    main()
