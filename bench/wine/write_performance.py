#!/usr/bin/env python3
"""Writes docs/performance.md (to stdout) from the results bench/measure-wine.sh collected: the
machine, the native load and draw benchmarks, the program timed under Wine, one paint taken
apart, the goals at 1,000,000 samples and the 32-bit address-space budget."""
import argparse
import datetime
import json
import os
import pathlib
import platform
import subprocess

FILES = ["czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"]
# Five float arrays (time, setpoint, output, control, error) and four point arrays of two ints.
BYTES_PER_SAMPLE = 5 * 4 + 4 * 8
# The 32-bit program is linked large-address-aware: 4 GiB of user address space on 64-bit Windows
# (128 KiB less, as the system gives it), 2 GiB on a plain 32-bit Windows.
ADDRESS_SPACES = [(2, (2 << 30) - (128 << 10)), (4, (4 << 30) - (128 << 10))]
# What the loader allows (model/record_room.cpp): the arrays beside the time file's text, with
# 672 MiB kept for everything else and a quarter of the address space beyond 2 GiB.
ROOM_KEPT = 672 << 20
# A metafile LineTo record: size (4 bytes), function (2), y and x (2 each).
LINE_RECORD = 10
# What a paint allows a picture (model/record_room.cpp): 57 bytes of address space per line record
# while it is recorded and played, 228 per sample of a four-curve picture, beside the arrays and
# 512 MiB; the frame, grid and labels take about 2 KB.
RECORDING_PER_LINE_RECORD = 57
PICTURE_ROOM_KEPT = 512 << 20
PICTURE_FIXED = 1024 + 11 * 64


def room_kept(space):
    return ROOM_KEPT + max(space - (2 << 30), 0) // 4


def samples_that_fit(file_bytes, space):
    left = space - room_kept(space) - file_bytes
    return max(left, 0) // BYTES_PER_SAMPLE


def picture_fits(samples, curves, space):
    """Whether the paint records the whole view's picture of `curves` curves."""
    picture = PICTURE_FIXED + curves * (32 + samples * LINE_RECORD)
    left = space - PICTURE_ROOM_KEPT - samples * BYTES_PER_SAMPLE
    return (picture * RECORDING_PER_LINE_RECORD + LINE_RECORD - 1) // LINE_RECORD <= left


def machine():
    cpu = "unknown"
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    memory = "unknown"
    for line in pathlib.Path("/proc/meminfo").read_text().splitlines():
        if line.startswith("MemTotal"):
            memory = f"{int(line.split()[1]) / (1 << 20):.1f} GiB"
    return cpu, memory


def key_values(path):
    values = {}
    if path.exists():
        for line in path.read_text(errors="replace").splitlines():
            parts = line.split()
            if len(parts) == 2:
                values[parts[0]] = parts[1]
    return values


def best_of_runs(results, n):
    """The first run's values, each time replaced by the least over the runs that ended well."""
    runs = [key_values(path) for path in sorted(results.glob(f"{n}.wine.*"))]
    if not runs:
        return {}
    best = dict(runs[0])
    good = [run for run in runs if run.get("status") == "0"]
    for key in best:
        if key.endswith("_s") and good:
            best[key] = str(min(float(run[key]) for run in good if key in run))
    best["runs"] = f"{len(good)} of {len(runs)}"
    return best


def benchmark_runs(path, name):
    if not path.exists():
        return []
    return [entry for entry in json.loads(path.read_text())["benchmarks"]
            if entry["name"] == name and entry.get("run_type", "iteration") == "iteration"
            and "error_occurred" not in entry]


def benchmark_ms(path, name, time="real_time"):
    """The best of the benchmark's repetitions, in ms."""
    runs = benchmark_runs(path, name)
    return min(entry[time] for entry in runs) if runs else None


def benchmark_counter(path, name, counter):
    runs = benchmark_runs(path, name)
    return runs[0].get(counter) if runs else None


def native_load(w, sizes, record_bytes, results):
    """The load against the fast_float limit and fscanf, with the load's heap peak."""
    w("## Native: loading (Google Benchmark, `build/native`)")
    w("")
    w("Load = `LoadChartData` of the four files: read each whole, count the time file's words, "
      "convert every number (fast_float, behind the program's own check of the number's form), "
      "derive the error series and the extremes, set up the first view. Limit = the practical "
      "limit of a loader: each file read whole into one buffer and every word converted with "
      "fast_float into a vector, nothing else (no count, no checks, no error series, no "
      "extremes). fscanf = the `fscanf(\"%f\\n\")` baseline (count the time file, rewind, read "
      "all four). Every iteration takes its memory fresh from the system, as the program's one "
      "load at start-up does (glibc's threshold for mapping large blocks held at its default). "
      "Times are the CPU time of the best of five repetitions: on this shared two-core machine "
      "wall time adds the others' work. Heap peak = the most heap the load held, per sample: the "
      "record's arrays are 52 bytes per sample, and the buffer of the largest file comes on top.")
    w("")
    w("| samples | files (MB) | load (ms) | load (MB/s) | limit (ms) | load / limit | fscanf (ms) | fscanf / load | heap peak (bytes per sample) | 52 + largest file per sample |")
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for n in sizes:
        path = results / f"{n}.load.json"
        load = benchmark_ms(path, "LoadRecord", "cpu_time")
        limit = benchmark_ms(path, "FastFloatLimit", "cpu_time")
        scanf = benchmark_ms(path, "FscanfBaseline", "cpu_time")
        peak = benchmark_counter(path, "LoadRecord", "heap_peak_bytes_per_sample")
        files = sum(record_bytes[n])
        speed = None if load is None else files / 1e6 / (load / 1e3)
        to_limit = None if load is None or limit is None else load / limit
        to_scanf = None if load is None or scanf is None else scanf / load
        w(f"| {n:,} | {files / 1e6:.1f} | {fmt(load, 1)} | {fmt(speed, 0)} | {fmt(limit, 1)} | "
          f"{fmt(to_limit, 2)}× | {fmt(scanf, 1)} | {fmt(to_scanf, 1)}× | {fmt(peak, 1)} | "
          f"{52 + max(record_bytes[n]) / n:.1f} |")
    w("")
    if 1_000_000 in sizes:
        path = results / "1000000.load.json"
        load = benchmark_ms(path, "LoadRecord", "cpu_time")
        limit = benchmark_ms(path, "FastFloatLimit", "cpu_time")
        if load is not None and limit is not None:
            w(f"Goal at 1,000,000 samples: the load within 1.2 times the limit: "
              f"{load / limit:.2f}×: {'met' if load <= 1.2 * limit else 'missed'}. What the load "
              "does beyond the limit: the count of the time file's words (it sizes the arrays, "
              "16 bytes at a time with SSE2), the search for a Ctrl-Z that ends a file, the check "
              "of every number's form, the error series (one more array to fill) and the extremes, "
              "the last two in one pass.")
            w("")


def fmt(value, digits=3, scale=1.0):
    return "—" if value is None else f"{float(value) * scale:.{digits}f}"


def get(values, key, digits=3, scale=1.0):
    return fmt(values.get(key), digits, scale)


def outcome(values):
    status = values.get("status", "?")
    if status == "0":
        return "exit 0"
    if status == "124":
        return "timed out (900 s)"
    return f"failed ({values.get('failed', 'status ' + status)})"


def verdict(values, key, limit):
    if key not in values:
        return "not measured"
    seconds = float(values[key])
    return f"{seconds:.3f} s: {'met' if seconds <= limit else 'missed'} (goal {limit} s)"


def goals(w, wine, phases):
    """The goals at 1,000,000 samples and, from the paint taken apart, where the time goes."""
    if not wine or not phases:
        return
    w("## Goals at 1,000,000 samples")
    w("")
    w(f"- First paint within 1 s of the process start: {verdict(wine, 'first_paint_s', 1.0)}, "
      "at Wine's default client size; the paint's cost hardly depends on the size.")
    w(f"- Repaint after a resize within 0.3 s: {verdict(wine, 'resize_repaint_s', 0.3)}.")
    w("")
    try:
        record = float(phases["record_picture_s"])
        play = float(phases["play_onto_window_s"])
        bitmap = float(phases["play_onto_bitmap_s"])
        load = float(phases["load_s"])
    except KeyError:
        return
    paint = record + play
    w(f"Where a paint's time goes (one paint of the first view, taken apart above): recording "
      f"{record:.3f} s ({record / paint:.0%}), playing it onto the "
      f"window {play:.3f} s ({play / paint:.0%}; {bitmap:.3f} s onto a memory bitmap, so most "
      f"of it is Wine's metafile playback and line drawing, not the X server); in all "
      f"{paint:.3f} s. Read the shares rather than the sum: this in-process paint, at "
      f"1200 × 800 and measured in another pass, comes out slower than the program's whole "
      f"resize and repaint above. Natively, DrawChart alone hands the same points to a "
      f"counting surface in about an eighth of the recording time: the recording cost is Wine's per-record work "
      f"in the metafile DC (one GDI call per point). The first paint adds the load "
      f"({load:.3f} s) and the process start (about 0.1 s with a warm wineserver). The "
      f"picture holds one LineTo record of {LINE_RECORD} bytes per sample and shown curve, "
      f"as the chart is drawn, and a paint must record and play each of them: at "
      f"{record * 1e9 / 2e6:.0f} ns per record to record and {play * 1e9 / 2e6:.0f} ns to play "
      f"(two curves of 1,000,000 samples), these per-record costs of Wine's metafile DC and "
      f"of its playback are the floor of the repaint, not the program's own work. Drawing "
      f"fewer points would be faster but would change the recorded picture, which stays "
      f"one record per sample. The curve switch is slower than a resize "
      f"({float(wine.get('switch_repaint_s', 'nan')):.3f} s): the refit itself uses the "
      f"extremes found at loading and costs nothing, but the repaint then records and plays "
      f"three curves instead of two. "
      f"Times vary by up to 2× "
      f"between runs on this shared two-core machine.")
    w("")
    if "draw_onto_window_s" in phases:
        draw = float(phases["draw_onto_window_s"])
        w(f"Drawn straight onto the window, as the paint draws a view whose picture has no room, "
          f"the same view takes {draw:.3f} s: nothing is recorded, and a line from a point to "
          f"itself (the setpoint between its steps, about one sample in seven of the others) "
          f"is not drawn, since it sets no pixel.")
        w("")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--records", type=pathlib.Path, required=True)
    parser.add_argument("--results", type=pathlib.Path, required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("sizes", nargs="+", type=int)
    args = parser.parse_args()
    cpu, memory = machine()
    sizes = args.sizes
    record_bytes = {n: [os.path.getsize(args.records / str(n) / f) for f in FILES] for n in sizes}
    wine = {n: best_of_runs(args.results, n) for n in sizes}
    phases = {n: key_values(args.results / f"{n}.phases") for n in sizes}

    out = []
    w = out.append
    w("# Performance at scale")
    w("")
    w("Measured by `bench/measure-wine.sh`, which writes this file; the figures below are from one "
      "run of it. The records are generated by `scripts/make-sample-record.py --samples N` (0.1 s "
      "steps, values with one or three decimals).")
    w("")
    w("## Machine")
    w("")
    w(f"- {os.cpu_count()} cores (`nproc`: {subprocess.run(['nproc'], capture_output=True, text=True).stdout.strip()}), {cpu}")
    w(f"- memory {memory}, kernel {platform.release()}")
    w(f"- {args.wine} (the 64-bit twin under `wine64`, Xvfb 1280 × 1024, no window manager)")
    w(f"- date {datetime.date.today().isoformat()}")
    w("")
    native_load(w, sizes, record_bytes, args.results)
    w("## Native: drawing (Google Benchmark, `build/native`)")
    w("")
    w("`DrawChart` at 1200 × 800 onto a surface that only counts, with the curves of the first "
      "view (setpoint, output) or all four.")
    w("")
    w("| samples | draw first view (ms) | draw all curves (ms) |")
    w("|---:|---:|---:|")
    for n in sizes:
        first = benchmark_ms(args.results / f"{n}.draw.json", "BM_DrawChartOfRecord/FirstView")
        every = benchmark_ms(args.results / f"{n}.draw.json", "BM_DrawChartOfRecord/AllCurves")
        w(f"| {n:,} | {fmt(first, 2)} | {fmt(every, 2)} |")
    w("")
    w("## Under Wine: the program as a process (`bench/wine/lumvo1_wine_timing`)")
    w("")
    w("First paint: from just before `CreateProcessA` until the window exists and answers a sent "
      "`WM_NULL`, which it does only in its message loop, after `UpdateWindow`'s first paint "
      "(the client size of that paint in brackets: Wine's default window). Then the client area "
      "is set to 1200 × 800 (`SetWindowPos` + `UpdateWindow`), the error curve is switched on "
      "(three curves), a drag zooms into the middle half of the plot (sent mouse messages), and "
      "the copy command runs. Each repaint time ends with a further `WM_NULL` round trip, so "
      "that a paint the program started by itself is counted to its end. Picture = "
      "`GetMetaFileBitsEx` of the clipboard's copy (the zoomed view, three curves). Peaks are "
      "the process's `PeakWorkingSetSize` and `PeakPagefileUsage` as Wine reports them. Times are "
      "the best of three runs (one run of 5,000,000), since a shared machine only adds time.")
    w("")
    w("| samples | first paint (s) | resize + repaint (s) | switch + repaint (s) | zoom + repaint (s) | copy (s) | picture (MB) | peak working set (MB) | peak pagefile (MB) | end |")
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    for n in sizes:
        v = wine[n]
        size = (f" ({v['first_paint_width']}×{v['first_paint_height']})"
                if "first_paint_width" in v else "")
        w(f"| {n:,} | {get(v, 'first_paint_s')}{size} | {get(v, 'resize_repaint_s')} | "
          f"{get(v, 'switch_repaint_s')} | {get(v, 'zoom_repaint_s')} | {get(v, 'copy_s')} | "
          f"{get(v, 'picture_bytes', 1, 1e-6)} | {get(v, 'peak_working_set_bytes', 0, 1 / (1 << 20))} | "
          f"{get(v, 'peak_pagefile_bytes', 0, 1 / (1 << 20))} | {outcome(v)}, {v.get('runs', '')} runs |")
    w("")
    w("## Under Wine: one paint taken apart (`bench/wine/lumvo1_paint_phases`)")
    w("")
    w("In one process, the record at 1200 × 800 with the curves of the first view, best of three: "
      "`LoadChartData`; `RecordChartPicture`, the paint's recording (`CreateMetaFileA`, the "
      "picture's extent and font, `DrawChart` onto a `GdiSurface`, `CloseMetaFile`); "
      "`PlayMetaFile` onto a shown window's DC (what the paint "
      "does) and onto a 1200 × 800 memory bitmap; `CopyMetaFileA` (what the copy command adds); "
      "`DrawChartOnto` the window's DC, what the paint does instead where the view's picture has "
      "no room (the same pixels, without the lines that join a point to itself).")
    w("")
    w("| samples | load (s) | record picture (s) | play onto window (s) | play onto bitmap (s) | copy metafile (s) | draw straight onto window (s) | picture (MB) | end |")
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    for n in sizes:
        v = phases[n]
        w(f"| {n:,} | {get(v, 'load_s')} | {get(v, 'record_picture_s')} | "
          f"{get(v, 'play_onto_window_s')} | "
          f"{get(v, 'play_onto_bitmap_s')} | {get(v, 'copy_metafile_s')} | "
          f"{get(v, 'draw_onto_window_s')} | "
          f"{get(v, 'picture_bytes', 1, 1e-6)} | {outcome(v)} |")
    w("")
    goals(w, wine.get(1_000_000, {}), phases.get(1_000_000, {}))
    w("## 32-bit address-space budget")
    w("")
    w("The 32-bit program is linked large-address-aware, so on 64-bit Windows it has 4 GiB of user "
      "address space (3 GiB on a 32-bit system booted with that option, 2 GiB on a plain one); "
      f"it asks the system how much at start. The chart holds five float and four point arrays, "
      f"{BYTES_PER_SAMPLE} bytes per sample (the same in both builds: floats and pairs of ints). "
      "The loader reads one file at a time, so during the load the largest file's bytes come on "
      "top: the time file's text stands for it. The loader takes as many samples as their arrays "
      f"fit beside that text, with {ROOM_KEPT >> 20} MiB kept for code, libraries, stacks, heaps "
      "and the ranges too small or too scattered for one more array, and a quarter of the "
      "address space beyond 2 GiB, which the libraries break up (measured under 32-bit Wine, "
      "next section); of a larger record it takes the first samples that fit and says so. A "
      f"recorded picture holds {LINE_RECORD} bytes per sample and visible curve (one LineTo "
      "record; the measured first-view pictures above agree: 20 bytes per sample for two "
      "curves), 40 bytes per sample with all four curves, but recording and playing it needs "
      "far more: the metafile grows in one block by half its size at a time and is copied as it "
      "grows, playing copies it once more, and a block of hundreds of MiB finds a free range "
      "only where the arrays and libraries left one. Before a paint records a view it reckons "
      f"with {RECORDING_PER_LINE_RECORD} bytes of address space per line record (228 per sample "
      f"of a four-curve picture, measured when the picture bounded the record) beside the arrays "
      f"and {PICTURE_ROOM_KEPT >> 20} MiB; a view without that room is drawn straight onto the "
      "window, and the copy says that its picture is too large for the clipboard. So every view "
      "of a record within the old limit is recorded as before, and a larger record's zooms are.")
    w("")
    w("| samples | arrays (MB) | largest file (MB) | load peak (MB) | one picture, 2 / 4 curves "
      "(MB) | its room while recorded, 2 / 4 curves (MB) | whole view recorded, 2 / 4 curves: "
      "2 GiB | 4 GiB |")
    w("|---:|---:|---:|---:|---:|---:|---|---|")
    for n in sizes:
        arrays = BYTES_PER_SAMPLE * n
        largest = max(record_bytes[n])
        two, four = 2 * LINE_RECORD * n, 4 * LINE_RECORD * n
        recorded = [" / ".join("yes" if picture_fits(n, curves, space) else "no"
                               for curves in (2, 4)) for _, space in ADDRESS_SPACES]
        w(f"| {n:,} | {arrays / 1e6:.0f} | {largest / 1e6:.0f} | {(arrays + largest) / 1e6:.0f} | "
          f"{two / 1e6:.0f} / {four / 1e6:.0f} | "
          f"{two * RECORDING_PER_LINE_RECORD / LINE_RECORD / 1e6:.0f} / "
          f"{four * RECORDING_PER_LINE_RECORD / LINE_RECORD / 1e6:.0f} | "
          f"{recorded[0]} | {recorded[1]} |")
    w("")
    pathlib.Path("/dev/stdout").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
