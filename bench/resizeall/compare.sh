#!/usr/bin/env bash
# Times the batch resize ("Resize All" without its dialogs) against
# ImageMagick's mogrify: 200 photo-like JPEGs of 1600 x 1200, each read,
# resized to 800 x 600 and saved in place at quality 90.
#
# Like with like: both sides are whole processes over a fresh copy of the
# same files in the same folder (made before each timed run and flushed to
# the disk, so no side pays for the copy), and both overwrite every file in
# place. Ours runs "Speed" and "Best Quality" through the same function as
# the image browser's resize (Best Quality's quality-100 temporary JPEG is
# written beside the folder; each saved file is synced to the disk, as every
# save of the user's pictures is); theirs is
# `mogrify -resize 800x600 -quality 90 *.jpg` with its own threads, and once
# more with -limit thread 1. Each time is the best of $RUNS runs after one
# warm-up; the sides take turns within a run, so noise from other work on
# the machine falls on all of them. The comparison runs once in each folder
# of $PLACES (by default /tmp, on disk, and /dev/shm, in memory).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
command -v mogrify >/dev/null || QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
files="${FILES:-200}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-Release}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target resizeall_run >/dev/null
ours="$build/bench/resizeall/resizeall_run"
# The real ImageMagick binary, not any wrapper earlier in PATH.
mogrify=/usr/bin/mogrify
[ -x "$mogrify" ] || mogrify=mogrify

works=()
trap 'rm -rf "${works[@]}"' EXIT
for place in ${PLACES:-/tmp /dev/shm}; do
  work="$(mktemp -d "$place/resizeall.XXXXXX")"
  works+=("$work")
  "$ours" make "$work/originals" "$files"
  echo "== $files files of 1600 x 1200 under $place (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
  python3 - "$runs" "$work" "$ours" "$mogrify" <<'PY'
import glob, os, shutil, subprocess, sys, time
runs, work, ours, mogrify = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
folder = os.path.join(work, "run")
sides = {
    "Speed": lambda: [ours, "speed", folder, os.path.join(work, "$TEMP$.JPG")],
    "Best Quality": lambda: [ours, "best", folder, os.path.join(work, "$TEMP$.JPG")],
    "mogrify": lambda: [mogrify, "-resize", "800x600", "-quality", "90"] + sorted(glob.glob(folder + "/*.jpg")),
    "mogrify 1 thread": lambda: [mogrify, "-limit", "thread", "1", "-resize", "800x600", "-quality", "90"]
                                + sorted(glob.glob(folder + "/*.jpg")),
}
def fresh_copy():
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(work, "originals"), folder)
    os.sync()
def once(name):
    fresh_copy()
    command = sides[name]()
    load = open("/proc/loadavg").read().split()[0]
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, _ = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {name}")
    size = subprocess.run(["identify", "-format", "%wx%h", sorted(glob.glob(folder + "/*.jpg"))[0]],
                          capture_output=True, text=True).stdout
    if size != "800x600":
        sys.exit(f"{name} left a picture of {size}")
    return elapsed, load
best = {name: (float("inf"), "") for name in sides}
for name in sides:
    once(name)  # warm-up
for _ in range(runs):
    for name in sides:
        best[name] = min(best[name], once(name))
n = len(glob.glob(os.path.join(work, "originals", "*.jpg")))
for name, (ms, load) in best.items():
    print(f"{name:<17} {ms:9.1f} ms  ({ms / n:6.2f} ms per file; load average {load} at that run)")
best = {name: ms for name, (ms, _) in best.items()}
m, m1 = best["mogrify"], best["mogrify 1 thread"]
print(f"Speed:        mogrify / ours = {m / best['Speed']:.2f}x (goal at least 5x; "
      f"{m1 / best['Speed']:.2f}x against mogrify on 1 thread)")
print(f"Best Quality: ours / mogrify = {best['Best Quality'] / m:.2f} (goal at most 1.2; "
      f"{best['Best Quality'] / m1:.2f} against mogrify on 1 thread)")
PY
  echo "   load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
