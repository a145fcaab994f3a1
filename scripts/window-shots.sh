#!/usr/bin/env bash
# Compares what the user sees of every window in two builds: each commit is
# checked out in a worktree of its own, built with this tree's shot driver
# (tests/screen/desktop/windowshots_test.cpp), and shot window by window on a
# desktop of 1280 x 800; then each pair of shots is compared pixel by pixel.
#   window-shots.sh BEFORE_REF AFTER_REF [OUT_DIR]
# OUT_DIR (default ./window-shots) gets before/, after/ and diff/ PNGs and
# table.txt: per window the number of pixels that differ. The worktrees are
# removed again however the run ends.
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 BEFORE_REF AFTER_REF [OUT_DIR]" >&2
  exit 2
fi
before_ref=$1 after_ref=$2
out="$(realpath -m "${3:-window-shots}")"
here="$(cd "$(dirname "$0")/.." && pwd)"
driver=tests/screen/desktop/windowshots_test.cpp
for tool in compare git cmake; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing" >&2
    exit 1
  fi
done

scratch="$(mktemp -d)"
finish() {
  for side in before after; do
    [ -d "$scratch/$side" ] && git -C "$here" worktree remove --force "$scratch/$side"
  done
  git -C "$here" worktree prune
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
rm -rf "$out/before" "$out/after" "$out/diff"
mkdir -p "$out/diff" "$scratch/run" "$scratch/tmp"
# Both worktrees are there before either side runs, so that the folders the
# windows list around the current folder are the same for both.
for side in before after; do
  ref=${side}_ref
  git -C "$here" worktree add --quiet --detach "$scratch/$side" "${!ref}"
  echo "$side: $(git -C "$scratch/$side" log -1 --format='%h %s')" >>"$scratch/commits"
done
for side in before after; do
  tree="$scratch/$side"
  cp "$here/$driver" "$tree/$driver"
  cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build "$tree/build" -j4 --target test_desktop >"$scratch/$side-build.log" 2>&1 ||
    { tail -40 "$scratch/$side-build.log" >&2; exit 1; }
done
# The windows show the current folder, the program folder and the folders
# around them: both sides run with the same ones, one straight after the other.
for side in before after; do
  tree="$scratch/$side"
  (cd "$scratch/run" &&
    TMPDIR="$scratch/tmp" QUILL_SHOTS_HOME="$scratch/program" QUILL_SHOTS_DIR="$out/$side" \
      bash "$tree/scripts/with-desktop.sh" "$tree/build/test_desktop" \
      --gtest_filter='WindowShotsTest.EveryWindowAtItsDefaultSizeAndPlace' >"$out/$side.log" 2>&1) ||
    echo "$side: the driver reported failures (see $out/$side.log)" >&2
done

{
  cat "$scratch/commits"
  printf '%-40s %s\n' window "differing pixels"
  for shot in $( (ls "$out/before"; ls "$out/after") | sort -u); do
    name=${shot%.png}
    if [ ! -f "$out/before/$shot" ] || [ ! -f "$out/after/$shot" ]; then
      printf '%-40s %s\n' "$name" "shot on one side only"
      continue
    fi
    # compare prints the count on stderr and exits 1 when the pictures differ.
    count=$(compare -metric AE "$out/before/$shot" "$out/after/$shot" "$out/diff/$shot" 2>&1 || true)
    printf '%-40s %s\n' "$name" "$count"
  done
} | tee "$out/table.txt"
