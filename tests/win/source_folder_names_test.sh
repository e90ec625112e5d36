#!/usr/bin/env bash
# The resources built from a clone in a folder whose name a shell would misread: an apostrophe,
# with Polish letters and a blank, and once without a blank, which windres leaves unquoted. A copy
# of the sources there is configured as the build was (its toolchain, generator and build type),
# its resource object built by the same CMake rule, and that object compared with the build's
# own, byte for byte.
#   source_folder_names_test.sh CMAKE GENERATOR MAKE_PROGRAM SOURCE TOOLCHAIN BUILD_TYPE
#                               BUILD OBJECT WORK SECONDS
# TOOLCHAIN is relative to SOURCE, OBJECT lies in BUILD, SECONDS bounds each configure and build.
set -euo pipefail

cmake=$1 generator=$2 make_program=$3 source=$4 toolchain=$5 build_type=$6 build=$7 object=$8
work=$9 seconds=${10}

folders=(
  "Kopia O'Briena – źródła, próba 1/lumvo1"
  "O'Brien_łódź/lumvo1"
)

rm -rf "$work"
for folder in "${folders[@]}"; do
  copy="$work/$folder"
  echo "-- $copy"
  mkdir -p "$copy"
  # Everything but the repository and the builds: the copy configures as the clone would.
  tar -C "$source" --exclude=./.git --exclude=./build -cf - . | tar -C "$copy" -xf -
  timeout "$seconds" "$cmake" -S "$copy" -B "$copy/build" -G "$generator" \
    -DCMAKE_MAKE_PROGRAM="$make_program" -DCMAKE_TOOLCHAIN_FILE="$copy/$toolchain" \
    -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=OFF >/dev/null || {
    echo "FAILED: the copy in $copy did not configure" >&2
    exit 1
  }
  timeout "$seconds" "$cmake" --build "$copy/build" --target lumvo1_resources || {
    echo "FAILED: the resources did not build in $copy" >&2
    exit 1
  }
  built="$copy/build/${object#"$build"/}"
  cmp "$built" "$object" || {
    echo "FAILED: the resources built in $copy differ from those of $build" >&2
    exit 1
  }
done
echo "passed"
