#!/usr/bin/env python3
"""The copy pasted where users take it: the built program, at a client area of uncommon
proportions, copies its chart; the clipboard's metafile is saved as a plain Windows metafile file
and LibreOffice imports it headless and writes it out as SVG. The imported graphic must have the
client area's proportions, within 0.5 %, and the last time label must lie inside it: a picture
that does not state its extent is sized by the box of what it draws, which cuts off the margins
and the labels under the frame.

Run by ctest on the 64-bit twin (tests/win/CMakeLists.txt), in the Wine environment of
scripts/test-windows.sh. With LUMVO1_OFFICE_IMPORT_PNG set to a path it also writes the imported
graphic there as a PNG at one pixel per client pixel (docs/chart-in-libreoffice.png is one)."""
import argparse
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
TOLERANCE = 0.005
# A fresh profile starts in a few seconds; a stuck one must not hold the test until ctest's limit.
OFFICE_SECONDS = 120
SAVER_SECONDS = 120


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, seconds, what):
    """Runs a command in a process group of its own, so that a time-out ends all it started
    (soffice is a script that starts soffice.bin). Returns its standard output."""
    try:
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   stdin=subprocess.DEVNULL, text=True, start_new_session=True)
    except OSError as error:
        fail(f"{what} could not start: {error}")
    try:
        out, err = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        fail(f"{what} did not finish within {seconds} s")
    if process.returncode != 0:
        fail(f"{what} ended with status {process.returncode}:\n{out}{err}")
    return out


def convert(office, profile, source, target_format, outdir):
    """LibreOffice's import of `source`, exported in `target_format`; returns the file written."""
    run([office, "--headless", "--norestore", "--nologo", "--nolockcheck",
         f"-env:UserInstallation={profile.as_uri()}",
         "--convert-to", target_format, "--outdir", str(outdir), str(source)],
        OFFICE_SECONDS, "LibreOffice (soffice --headless)")
    written = outdir / f"{source.stem}.{target_format.split(':')[0]}"
    if not written.is_file():
        fail(f"LibreOffice wrote no {written.name}: it did not import the picture")
    return written


def numbers(text):
    return [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", text)]


def text_of(element):
    return "".join(element.itertext())


def label_box(graphic, label):
    """The box of the last text that reads `label`: the opaque background that the import draws
    right before each text (the program's labels are drawn on an opaque background)."""
    found = None
    for parent in graphic.iter():
        children = list(parent)
        for before, element in zip(children, children[1:]):
            if element.tag == f"{SVG}text" and text_of(element) == label:
                if before.tag == f"{SVG}path" and before.get("fill") == "rgb(255,255,255)":
                    values = numbers(before.get("d", ""))
                    xs, ys = values[0::2], values[1::2]
                    found = (min(xs), min(ys), max(xs), max(ys))
    return found


def check(svg_path, width, height, label):
    """Checks the imported graphic and returns its box and the SVG's root; reports every
    problem found, not only the first."""
    root = ET.parse(svg_path).getroot()
    graphic = root.find(f".//{SVG}g[@class='Graphic']")
    box = None if graphic is None else graphic.find(f".//{SVG}rect[@class='BoundingBox']")
    if box is None:
        fail(f"{svg_path} holds no imported graphic")
    left, top = float(box.get("x")), float(box.get("y"))
    right, bottom = left + float(box.get("width")), top + float(box.get("height"))
    problems = []

    proportions = (right - left) / (bottom - top)
    expected = width / height
    print(f"imported graphic {right - left:g} x {bottom - top:g} (1/100 mm): proportions "
          f"{proportions:.4f}, client area {width} x {height}: {expected:.4f}")
    if abs(proportions / expected - 1) > TOLERANCE:
        problems.append(f"the imported graphic's proportions {proportions:.4f} differ from the "
                        f"client area's {expected:.4f} by more than {TOLERANCE:.1%}")

    found = label_box(graphic, label)
    if found is None:
        problems.append(f"the last time label '{label}' is not in the imported graphic")
    else:
        text_left, text_top, text_right, text_bottom = found
        print(f"last time label '{label}': {text_left:g}..{text_right:g} x "
              f"{text_top:g}..{text_bottom:g}, graphic {left:g}..{right:g} x {top:g}..{bottom:g}")
        if text_left < left or text_right > right or text_top < top or text_bottom > bottom:
            problems.append(f"the last time label '{label}' lies partly or wholly outside the "
                            "imported graphic: it is cut off where the picture is pasted")
    if problems:
        fail("\n".join(problems))
    return (left, top, right, bottom), root


def write_png(office, profile, picture, svg_root, graphic_box, width, outdir, png):
    """The imported graphic alone, at one pixel per client pixel, cut from the exported page."""
    page_width, page_height = numbers(svg_root.get("viewBox"))[2:4]
    left, top, right, bottom = graphic_box
    scale = width / (right - left)  # pixels per 1/100 mm
    # The export takes the size of the page only when given both dimensions.
    size = (f'{{"PixelWidth":{{"type":"long","value":"{round(page_width * scale)}"}},'
            f'"PixelHeight":{{"type":"long","value":"{round(page_height * scale)}"}}}}')
    page = convert(office, profile, picture, f"png:draw_png_Export:{size}", outdir)
    crop = (f"{round((right - left) * scale)}x{round((bottom - top) * scale)}"
            f"+{round(left * scale)}+{round(top * scale)}")
    run(["convert", str(page), "-crop", crop, "+repage", "-background", "white", "-flatten",
         "-alpha", "off", str(png)], 60, "ImageMagick (convert)")
    print(f"PNG of the imported graphic: {png}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--emulator", required=True, help="runs a Windows program under Wine")
    parser.add_argument("--saver", required=True, help="lumvo1_save_copied_picture.exe")
    parser.add_argument("--program", required=True, help="lumvo1.exe")
    parser.add_argument("--record", required=True, help="folder of the record the program shows")
    parser.add_argument("--size", required=True, type=int, nargs=2, metavar=("W", "H"))
    parser.add_argument("--work", required=True, type=pathlib.Path, help="scratch folder")
    args = parser.parse_args()
    width, height = args.size

    office = shutil.which("soffice")
    if office is None:
        fail("LibreOffice (soffice) is not installed: scripts/setup.sh installs "
             "libreoffice-draw-nogui")
    shutil.rmtree(args.work, ignore_errors=True)
    args.work.mkdir(parents=True)
    # A profile of its own, made afresh: nothing of the user's or of an earlier run.
    profile = args.work / "office-profile"
    picture = args.work / "copied-chart.wmf"

    label = run([args.emulator, args.saver, args.program, args.record, str(width), str(height),
                 str(picture)], SAVER_SECONDS, "the program's copy (lumvo1_save_copied_picture)")
    # The label is the saver's last line of output.
    label = label.strip().splitlines()[-1] if label.strip() else ""
    if not label:
        fail("the program's copy gave no last time label")
    print(f"copied picture: {picture.stat().st_size} bytes, last time label '{label}'")

    svg = convert(office, profile, picture, "svg", args.work)
    graphic_box, root = check(svg, width, height, label)
    png = os.environ.get("LUMVO1_OFFICE_IMPORT_PNG")
    if png:
        write_png(office, profile, picture, root, graphic_box, width, args.work / "png",
                  pathlib.Path(png))
    print("passed")


if __name__ == "__main__":
    main()
