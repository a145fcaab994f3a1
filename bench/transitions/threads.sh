#!/usr/bin/env bash
# The magic morph's 100 frames of 640 x 480 as a whole process, on the free
# cores (ours as the in-between frame maker runs it) beside one thread
# (BENCH_THREADS=1), the two taking turns in every round, so a change of load
# falls on both. Prints each side's median and fastest of $RUNS rounds, the
# ratio all / one (below 1 is faster), the CPU time of each and the load.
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
python3 - "$runs" "$ours" "$work" <<'PY'
import os, statistics, subprocess, sys, time
runs, ours, work = int(sys.argv[1]), sys.argv[2], sys.argv[3]
command = [ours, "1", f"{work}/from.bmp", f"{work}/into.bmp", "100", f"{work}/frames"]
sides = {"free cores": {}, "one thread": {"BENCH_THREADS": "1"}}
times = {side: [] for side in sides}
cpu = {side: [] for side in sides}
def once(side):
    env = dict(os.environ, **sides[side])
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {side}")
    return (time.perf_counter_ns() - start) / 1e6, (usage.ru_utime + usage.ru_stime) * 1e3
for side in sides:  # one untimed run each
    once(side)
for round in range(runs):
    # Sides take turns, and which goes first alternates from round to round.
    order = list(sides) if round % 2 == 0 else list(reversed(sides))
    for side in order:
        wall, used = once(side)
        times[side].append(wall)
        cpu[side].append(used)
for side in sides:
    print(f"{side:<11} median {statistics.median(times[side]):7.1f} ms  fastest {min(times[side]):7.1f} ms"
          f"  CPU median {statistics.median(cpu[side]):7.1f} ms")
all_, one = (statistics.median(times[s]) for s in sides)
best_all, best_one = (min(times[s]) for s in sides)
print(f"free cores / one thread: {all_ / one:.2f} (median), {best_all / best_one:.2f} (fastest)")
PY
echo "load after: $(cut -d' ' -f1-4 /proc/loadavg)"
