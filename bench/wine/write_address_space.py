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


def copy_of(values, view):
    if f"{view}_picture_bytes" in values:
        return f"{int(values[f'{view}_picture_bytes']) / 1e6:.0f} MB"
    return "box: too large" if values.get(f"{view}_copy_box") == "1" else "–"


def box_texts(results):
    """The text of the box each run's program showed at start, by the run's file name."""
    texts = {}
    for path in results.glob("*.address32*"):
        for line in path.read_text(errors="replace").splitlines():
            if line.startswith("box_text "):
                texts[path.name] = line[len("box_text "):]
    return texts


def box_of(values, text):
    """What the box at start said: how many samples of how many the chart shows, up to which time,
    and the step of samples that would fit."""
    if values.get("message_box") != "1":
        return "no"
    shown = re.search(r"pierwsze (\d+) z (\d+) próbek, do czasu ([-\d.e+]+)", text or "")
    if not shown:
        return "yes"
    step = re.search(r"co (\d+)\. próbkę", text)
    return (f"first {int(shown[1]):,} of {int(shown[2]):,}, to {shown[3]} s"
            + (f"; every {step[1]}th fits" if step else ""))


def seconds(values, key):
    return f"{float(values[key]):.1f}" if key in values else "–"


def section(records, results):
    runs = runs_of(results)
    texts = box_texts(results)
    wine = results / "wine32-version"
    wine = wine.read_text().strip() if wine.exists() else "32-bit Wine"
    out = [HEADING, ""]
    out.append(
        f"Measured by `bench/measure-32bit.sh` under {wine} (`WINEARCH=win32`, Xvfb), where 32-bit "
        "code runs (`scripts/run-32bit.sh`): the shipped `lumvo1.exe` (large-address-aware: 4 GiB "
        "of address space, as on 64-bit Windows) and a copy with the flag cleared (2 GiB, as on a "
        "plain 32-bit Windows). `bench/wine/address_space` starts the program in the record's "
        "folder (and reads the box it shows at start), sets the client area to 1200 × 800 and "
        "times a repaint of the whole record (two curves), switches the error and control curves "
        "on (all four curves) and times a repaint, counts the window's pixels in the four curves' "
        "colours, copies that view (the size of the picture the clipboard got, or the program's "
        "box that the picture is too large for the clipboard), zooms into the middle half with a "
        "drag and copies, zooms into a twentieth of that and copies, returns to 100% and times "
        "a repaint, and closes it. Meanwhile a second thread walks the program's address space "
        "with `VirtualQueryEx` every 5 ms and keeps the most it saw: committed = the committed "
        "regions; reserved + committed = all that is not free, which under Wine includes the "
        "large ranges Wine itself keeps reserved; top = the end of the highest committed region.")
    out.append("")
    out.append("| address space | samples | files (MB) | committed, peak (GiB) | reserved + committed, "
               "peak (GiB) | top (GiB) | box at start | curve pixels, four curves | repaint, "
               "two / four curves, 100% (s) | copy: four curves | copy: half | copy: a fortieth "
               "| end |")
    out.append("|---|---:|---:|---:|---:|---:|---|---:|---|---|---|---|---|")
    for space, n, values in runs:
        folder = records / str(n)
        files = sum((folder / name).stat().st_size for name in FILES if (folder / name).exists())
        text = texts.get(f"{n}.address32" + ("-2gib" if space == 2 else ""))

        def figure(key, unit, digits):
            return f"{int(values[key]) / unit:.{digits}f}" if key in values else "–"

        repaints = " / ".join(seconds(values, key) for key in (
            "two_curve_repaint_s", "four_curve_repaint_s", "full_view_repaint_s"))
        out.append(
            f"| {space} GiB | {n:,} | {files / 1e6:.0f} | {figure('peak_committed_bytes', GIB, 2)} | "
            f"{figure('peak_address_space_bytes', GIB, 2)} | "
            f"{figure('highest_committed_end', GIB, 2)} | {box_of(values, text)} | "
            f"{values.get('four_curve_pixels', '–')} | {repaints} | "
            f"{copy_of(values, 'four_curve')} | {copy_of(values, 'zoom_half')} | "
            f"{copy_of(values, 'zoom_narrow')} | {end_of(values)} |")
    out.append("")
    out.append(
        "A limit counts as measured where the window showed the four curves of the whole record "
        "with no box and, one sample more, the program showed the record's first samples with "
        "the box that says how many of how many. The loader's limit is that of the record's "
        "arrays (52 bytes per sample) beside the time file's text, with 672 MiB kept and a "
        "quarter of the address space beyond 2 GiB (`model/record_room.cpp`); the room kept was "
        "set from a first measurement: with the program's window shown, the most of a record's "
        "arrays and time file's text that 2 GiB held (0 to 20 bytes of text a sample) left 494 "
        "to 601 MiB unused, 4 GiB 871 to 1033 MiB, in ranges too small or too scattered for one "
        "more array. The picture no longer bounds the record: a view whose picture has no room "
        "(228 bytes of address space per sample and curve pair of line records while it is "
        "recorded and played, 57 per line record, beside the arrays and 512 MiB, the budget "
        "that bounded the record before) is drawn straight onto the window, and its copy says "
        "it is too large. The 3 GiB figure is worked out from the same formula, not measured. "
        "These figures are Wine's, not measured on Windows.")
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
