#!/usr/bin/env python3
"""Writes the section of docs/performance.md on the 32-bit program's record limit, measured, from
what bench/measure-32bit.sh collected (build/bench-results/N.address32): the section is replaced
where the document has it, and added at its end otherwise. bench/measure-wine.sh calls this too
after writing the rest of the document, so that the section survives it."""
import argparse
import pathlib
import re

from write_performance import FILES, key_values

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


def runs_of(results):
    """(address space in GiB, samples, values) of every run, the 2 GiB copy's first."""
    runs = []
    for path in results.glob("*.address32*"):
        samples, _, kind = path.name.partition(".address32")
        runs.append((2 if kind == "-2gib" else 4, int(samples), key_values(path)))
    return sorted(runs)


def picture_of(values):
    if "four_curve_picture_bytes" in values:
        return f"{int(values['four_curve_picture_bytes']) / 1e6:.0f} MB"
    return "box: too large" if values.get("four_curve_copy_box") == "1" else "–"


def section(records, results):
    runs = runs_of(results)
    wine = results / "wine32-version"
    wine = wine.read_text().strip() if wine.exists() else "32-bit Wine"
    out = [HEADING, ""]
    out.append(
        f"Measured by `bench/measure-32bit.sh` under {wine} (`WINEARCH=win32`, Xvfb), where 32-bit "
        "code runs (`scripts/run-32bit.sh`): the shipped `lumvo1.exe` (large-address-aware: 4 GiB "
        "of address space, as on 64-bit Windows) and a copy with the flag cleared (2 GiB, as on a "
        "plain 32-bit Windows). `bench/wine/address_space` starts the program in the record's "
        "folder, sets the client area to 1200 × 800, switches the error and control curves on "
        "(all four curves), counts the window's pixels in the four curves' colours, copies that "
        "view (the size of the picture the clipboard got, or the program's box that the picture "
        "is too large for the clipboard), zooms into the middle half with a drag, copies, "
        "repaints after each step and closes it. Meanwhile a second thread walks the program's "
        "address space with `VirtualQueryEx` every 5 ms and keeps the most it saw: committed = "
        "the committed regions; reserved + committed = all that is not free, which under Wine "
        "includes the large ranges Wine itself keeps reserved; top = the end of the highest "
        "committed region. Box at loading: the program said the record is too large (and drew "
        "no curve).")
    out.append("")
    out.append("| address space | samples | files (MB) | committed, peak (GiB) | reserved + committed, "
               "peak (GiB) | top (GiB) | box at loading | curve pixels, four curves | "
               "four-curve picture | end |")
    out.append("|---|---:|---:|---:|---:|---:|---|---:|---|---|")
    for space, n, values in runs:
        folder = records / str(n)
        files = sum((folder / name).stat().st_size for name in FILES if (folder / name).exists())

        def figure(key, unit, digits):
            return f"{int(values[key]) / unit:.{digits}f}" if key in values else "–"

        out.append(
            f"| {space} GiB | {n:,} | {files / 1e6:.0f} | {figure('peak_committed_bytes', GIB, 2)} | "
            f"{figure('peak_address_space_bytes', GIB, 2)} | "
            f"{figure('highest_committed_end', GIB, 2)} | "
            f"{'yes' if values.get('message_box') == '1' else 'no'} | "
            f"{values.get('four_curve_pixels', '–')} | {picture_of(values)} | {end_of(values)} |")
    out.append("")
    out.append(
        "A limit counts as measured where the window showed the four curves and, one sample "
        "more, the program refused the record. The loader's budget (228 bytes per sample for "
        "recording a four-curve picture, 512 MiB kept) was set from a first, manual measurement: "
        "a program that loads the record and records the four-curve picture in its own process "
        "found room for it up to 9.5 million samples with 2 GiB (not at 10.0 million) and up to "
        "13.5 million with 4 GiB (not at 15 million). 4 GiB binds: the picture grows in one "
        "block, which needs one free range, and above 2 GiB the libraries break the space up. "
        "The 3 GiB figure, about 9.3 million samples, is worked out from the same budget, not "
        "measured. These figures are Wine's, not measured on Windows.")
    out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=pathlib.Path, required=True)
    parser.add_argument("--results", type=pathlib.Path, required=True)
    parser.add_argument("--document", type=pathlib.Path, required=True)
    args = parser.parse_args()
    if not any(args.results.glob("*.address32*")):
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
