#!/usr/bin/env bash
# Builds the Windows program, the 32-bit deliverable and its 64-bit twin, checks the
# deliverable's format, imports, resources and ZIP, and runs the Windows tests under Wine on a
# private X display: on the twin under wine64, and on the 32-bit program itself under 32-bit Wine,
# where 32-bit code runs (scripts/run-32bit.sh: here, or in one qemu guest for the whole suite).
# Every step has a time limit; any failure ends the script with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
test_targets=(lumvo1 lumvo1_win_tests lumvo1_english_system_test lumvo1_end_to_end_test
  lumvo1_soak_test lumvo1_save_copied_picture lumvo1_check_chart_of_folder
  lumvo1_clipboard_held_test lumvo1_start_failure_test)

echo "== mingw32: the deliverable, its ZIP and its tests"
cmake --preset mingw32 -DBUILD_TESTING=ON >/dev/null
timeout 900 cmake --build --preset mingw32 -j "$jobs" --target package "${test_targets[@]}"
program=build/mingw32/win/lumvo1.exe
file "$program" | grep -q 'PE32 executable (GUI) Intel 80386' || {
  echo "$program is not a 32-bit x86 GUI program: $(file -b "$program")" >&2
  exit 1
}
headers=$(i686-w64-mingw32-objdump -p "$program")
# Large records need more than the 2 GiB a 32-bit program gets unless it asks for more.
sed -n '/^Characteristics/,/^$/p' <<<"$headers" | grep -q 'large address aware' || {
  echo "$program is not linked large-address-aware" >&2
  exit 1
}
# Statically linked, it imports system functions only, and only those that Windows XP SP3 has.
imports=$(awk '/DLL Name:/ { dll = tolower($3); next }
  /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll, $3 }' <<<"$headers" | sort -u)
[ -n "$imports" ] || {
  echo "$program: no imports read from its headers" >&2
  exit 1
}
unexpected=$(comm -23 <(echo "$imports") <(grep -v '^#' scripts/windows-xp-imports.txt | sort -u))
[ -z "$unexpected" ] || {
  echo "$program imports functions not known to be on Windows XP SP3" \
    "(scripts/windows-xp-imports.txt):" $unexpected >&2
  exit 1
}
# XP starts programs that ask for Windows 5.01 at most, in the OS and in the subsystem version:
# compared as major.minor, since a subsystem version of 5.02 is already too new.
for field in OSystemVersion SubsystemVersion; do
  version=$(awk -v field="$field" '$1 == "Major" field { major = $2 } $1 == "Minor" field {
    minor = $2 } END { if (major != "" && minor != "") printf "%d.%02d\n", major, minor }' \
    <<<"$headers")
  [ -n "$version" ] && [ $((10#${version%.*} * 100 + 10#${version#*.})) -le 501 ] || {
    echo "$program asks for Windows ${version:-(unread)} ($field): XP would not start it" >&2
    exit 1
  }
done
resources=$(i686-w64-mingw32-windres -i "$program" -O rc)
for expected in 'LANGUAGE 21, 1' '101 MENU' 'MENUITEM "&Kopiuj do schowka", 40001' \
  'MENUITEM L"&Warto\x015b\x0107 zadana", 40004, CHECKED' \
  'MENUITEM L"&Odpowied\x017a uk\x0142adu", 40005, CHECKED' 'MENUITEM "O...", 40008' \
  '1 24 /* RT_MANIFEST */' 'level=""asInvoker"" uiAccess=""false""'; do
  grep -qF "$expected" <<<"$resources" || {
    echo "$program lacks the resource line: $expected" >&2
    exit 1
  }
done
echo "$program: $(file -b "$program" | cut -d, -f1), large-address-aware, XP imports," \
  "resources present"
package=build/mingw32/package/Lumvo1-1.0-win32.zip
listing=$(unzip -Z1 "$package")
for name in lumvo1.exe czas.txt w_zad.txt sterow.txt wyj_obj.txt CZYTAJ.txt; do
  grep -qx "Lumvo1-1.0-win32/$name" <<<"$listing" || {
    echo "$package lacks $name" >&2
    exit 1
  }
done
# Its readme is for Notepad, also on old Windows and on any code page: UTF-8 with a byte-order
# mark, and CR LF line ends throughout.
readme=$(unzip -p "$package" Lumvo1-1.0-win32/CZYTAJ.txt | od -An -v -tx1 | tr -s ' \n' '  ')
[[ "$readme" == " ef bb bf "* ]] || {
  echo "$package: CZYTAJ.txt does not start with a UTF-8 byte-order mark" >&2
  exit 1
}
lf=$(grep -o ' 0a' <<<"$readme" | wc -l)
crlf=$(grep -o ' 0d 0a' <<<"$readme" | wc -l)
[ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] || {
  echo "$package: CZYTAJ.txt has $((lf - crlf)) line ends without CR" >&2
  exit 1
}
# The program in the ZIP is the one the tests run, byte for byte: stripped when linked, not when
# packed.
unzip -p "$package" Lumvo1-1.0-win32/lumvo1.exe | cmp -s - "$program" || {
  echo "$package: its lumvo1.exe is not the tested $program" >&2
  exit 1
}
# The sample record with CR LF line ends for Notepad, the numbers those of examples/.
for name in czas.txt w_zad.txt sterow.txt wyj_obj.txt; do
  sample=$(unzip -p "$package" "Lumvo1-1.0-win32/$name" | od -An -v -tx1 | tr -s ' \n' '  ')
  lf=$(grep -o ' 0a' <<<"$sample" | wc -l)
  crlf=$(grep -o ' 0d 0a' <<<"$sample" | wc -l)
  [ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] || {
    echo "$package: $name has $((lf - crlf)) line ends without CR" >&2
    exit 1
  }
  unzip -p "$package" "Lumvo1-1.0-win32/$name" | tr -d '\r' | cmp -s - "examples/$name" || {
    echo "$package: $name holds other numbers than examples/$name" >&2
    exit 1
  }
done
echo "$package: $(wc -l <<<"$listing") files, the tested lumvo1.exe, the readme in UTF-8 with" \
  "BOM and CR LF, the sample record with CR LF"

echo "== mingw64: the twin, tested under wine64"
cmake --preset mingw64 >/dev/null
timeout 900 cmake --build --preset mingw64 -j "$jobs" --target "${test_targets[@]}"
LUMVO1_CTEST_SECONDS=600 bash scripts/wine-ctest.sh mingw64

echo "== mingw32: the 32-bit program, tested under 32-bit Wine"
started=$SECONDS
# One run for the whole suite: in a guest, Xvfb, the Wine server and the prefix live inside it.
LUMVO1_GUEST_SECONDS=3600 LUMVO1_CTEST_SECONDS=3400 bash scripts/run-32bit.sh \
  bash scripts/wine-ctest.sh mingw32
echo "the 32-bit suite took $((SECONDS - started)) s"
