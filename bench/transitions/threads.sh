#!/usr/bin/env bash
# The magic morph's 100 frames of 640 x 480 as a whole process, on the free
# cores (ours as the in-between frame maker runs it) beside one thread
# (BENCH_THREADS=1) and beside a thread on every core whatever the load
# (BENCH_THREADS=nproc), the sides taking turns in every round, so a change of
# load falls on all. Prints each side's median and fastest of $RUNS rounds, the
# ratio free / one (below 1 is faster), the CPU time of each and the load.
#
# BUSY=N first starts N busy loops (each ends by itself after $BUSY_SECONDS,
# and all are stopped when the script ends), to show the run on a machine
# whose cores are taken by other work.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-9}"
busy="${BUSY:-0}"
[ "$runs" -ge 5 ] || runs=5

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target transitions_run >/dev/null
ours="$build/bench/transitions/transitions_run"

work="$(mktemp -d "${PLACE:-/tmp}/transitions.XXXXXX")"
loops=()
cleanup() {
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
"$ours" pictures "$work"
mkdir -p "$work/frames"

for _ in $(seq 1 "$busy"); do
  timeout "${BUSY_SECONDS:-300}" sh -c 'while :; do :; done' &
  loops+=("$!")
done
[ "$busy" = 0 ] || sleep 1

echo "load before: $(cut -d' ' -f1-4 /proc/loadavg), $busy busy loops of ours, $(nproc) cores"
run=("$ours" 1 "$work/from.bmp" "$work/into.bmp" 100 "$work/frames")
python3 "$root/bench/lib/take_turns.py" --json "$work/times.json" "$runs" \
  "free cores=${run[*]}" "one thread=BENCH_THREADS=1 ${run[*]}" "every core=BENCH_THREADS=$(nproc) ${run[*]}"
python3 - "$work/times.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))
free, one = t["free cores"], t["one thread"]
print(f"free cores / one thread: {free['median'] / one['median']:.2f} (medians), "
      f"{free['fastest'] / one['fastest']:.2f} (fastest)")
PY
echo "load after: $(cut -d' ' -f1-4 /proc/loadavg)"
