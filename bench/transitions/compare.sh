#!/usr/bin/env bash
# Makes 100 in-between frames of 640 x 480 from the same two BMP files with
# every transition kind and with ImageMagick's -morph, and prints the times
# and the ratio ImageMagick / ours for the magic morph (kind 1).
#
# Like with like: both sides run as whole processes that read the two BMP
# files and write 100 BMP files into a temporary folder; each time is the
# best of $RUNS runs (after one warm-up run). -morph 98 gives the two pictures
# and 98 in-betweens, 100 frames in all. Both sides use every core by default
# (ImageMagick its own threads; ours computes frames while others are
# written); kind 1 is also timed on one thread on both sides (-limit thread 1
# and BENCH_THREADS=1). The comparison runs once in each folder of $PLACES (by
# default /tmp, on disk, and /dev/shm, in memory). The in-process time of
# every kind (Google Benchmark, every core) is printed as well.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target transitions_run transitions_bench >/dev/null

# shellcheck source=SCRIPTDIR/../lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
ours="$build/bench/transitions/transitions_run"
export QT_QPA_PLATFORM=offscreen

best() { # best of $runs whole-process runs in ms
  python3 - "$runs" "$@" <<'PY'
import os, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
def once():
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, _ = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return (time.perf_counter_ns() - start) / 1e6
once()
print(f"{min(once() for _ in range(runs)):.1f}")
PY
}

names=("" "Magic Morf" "Fade Out" "Fade In" "Magic Phase Enlarging" "Wipe Down" "Wipe Right" "Circle Out"
       "Circle In" "Rectangle Out" "Rectangle In" "Blinds" "Corner Out" "Corner In" "Spin In" "Spin Out"
       "Soften Out" "Zoom Out" "Zoom In")
works=()
trap 'rm -rf "${works[@]}"' EXIT
for place in ${PLACES:-/tmp /dev/shm}; do
  work="$(mktemp -d "$place/transitions.XXXXXX")"
  works+=("$work")
  "$ours" pictures "$work"
  mkdir -p "$work/frames"
  echo "== frames written under $place (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
  theirs=$(best "$convert" "$work/from.bmp" "$work/into.bmp" -morph 98 "$work/frames/im%03d.bmp")
  theirs1=$(best "$convert" -limit thread 1 "$work/from.bmp" "$work/into.bmp" -morph 98 "$work/frames/im%03d.bmp")
  echo "ImageMagick -morph 98 (100 frames): $theirs ms (one thread: $theirs1 ms)"
  printf '%-3s %-24s %12s\n' "" "kind" "process ms"
  for kind in $(seq 1 18); do
    t=$(best "$ours" "$kind" "$work/from.bmp" "$work/into.bmp" 100 "$work/frames")
    [ "$kind" = 1 ] && ours1=$t
    printf '%-3s %-24s %12s\n' "$kind" "${names[$kind]}" "$t"
  done
  one=$(BENCH_THREADS=1 best "$ours" 1 "$work/from.bmp" "$work/into.bmp" 100 "$work/frames")
  echo "kind 1 on one thread: $one ms"
  python3 -c "print(f'kind 1: ImageMagick / ours = {$theirs / $ours1:.2f}x on every core, {$theirs1 / $one:.2f}x on one thread')"
done

[ -n "${SKIP_IN_PROCESS:-}" ] && exit 0
echo "In-process (Google Benchmark, 100 frames each, best of $runs):"
"$build/bench/transitions/transitions_bench" --benchmark_repetitions="$runs" --benchmark_format=json \
  --benchmark_out="${works[0]}/bench.json" --benchmark_out_format=json >/dev/null
python3 - "${works[0]}/bench.json" <<'PY'
import json, sys
best = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        kind = int(b["name"].split("/")[1])
        best[kind] = min(best.get(kind, 1e18), b["real_time"])
for kind in sorted(best):
    print(f"  kind {kind:2}: {best[kind]:8.1f} ms")
PY
