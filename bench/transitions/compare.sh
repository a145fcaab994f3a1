#!/usr/bin/env bash
# Makes 100 in-between frames of 640 x 480 from the same two BMP files with
# every transition kind and with ImageMagick's -morph, and prints the times
# and the ratio ImageMagick / ours for the magic morph (kind 1).
#
# Like with like: both sides run as whole processes that read the two BMP
# files and write 100 BMP files into a temporary folder; each time is the
# median of $RUNS runs beside the fastest (after one warm-up run, the sides
# taking turns in every round). -morph 98 gives the two pictures and 98
# in-betweens, 100 frames in all. Both sides use every core by default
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
  sides=("$convert" "$work/from.bmp" "$work/into.bmp" -morph 98 "$work/frames/im%03d.bmp" ::
         "$convert" -limit thread 1 "$work/from.bmp" "$work/into.bmp" -morph 98 "$work/frames/im%03d.bmp" ::
         BENCH_THREADS=1 "$ours" 1 "$work/from.bmp" "$work/into.bmp" 100 "$work/frames")
  for kind in $(seq 1 18); do
    sides+=(:: "$ours" "$kind" "$work/from.bmp" "$work/into.bmp" 100 "$work/frames")
  done
  lines="$(take_turns "${sides[@]}")"
  mapfile -t times <<<"$lines"
  echo "ImageMagick -morph 98 (100 frames): ${times[0]% *} ms, fastest ${times[0]#* }" \
       "(one thread: ${times[1]% *} ms, fastest ${times[1]#* })"
  printf '%-3s %-24s %12s %12s\n' "" "kind" "median ms" "fastest ms"
  for kind in $(seq 1 18); do
    # shellcheck disable=SC2086 # the median and the fastest
    printf '%-3s %-24s %12s %12s\n' "$kind" "${names[$kind]}" ${times[kind + 2]}
  done
  echo "kind 1 on one thread: ${times[2]% *} ms, fastest ${times[2]#* }"
  python3 -c "print(f'kind 1: ImageMagick / ours = {${times[0]% *} / ${times[3]% *}:.2f}x on every core, {${times[1]% *} / ${times[2]% *}:.2f}x on one thread (medians)')"
done

[ -n "${SKIP_IN_PROCESS:-}" ] && exit 0
echo "In-process (Google Benchmark, 100 frames each, median and fastest of $runs):"
"$build/bench/transitions/transitions_bench" --benchmark_repetitions="$runs" --benchmark_format=json \
  --benchmark_out="${works[0]}/bench.json" --benchmark_out_format=json >/dev/null
python3 - "${works[0]}/bench.json" <<'PY'
import json, sys
import statistics
times = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        times.setdefault(int(b["name"].split("/")[1]), []).append(b["real_time"])
for kind in sorted(times):
    print(f"  kind {kind:2}: {statistics.median(times[kind]):8.1f} ms, fastest {min(times[kind]):8.1f} ms")
PY
