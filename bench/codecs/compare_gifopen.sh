#!/usr/bin/env bash
# Opening a 300-frame 1280 x 720 GIF (the codec tests' screen animation, about
# 37 MB) as the program opens one, against ffmpeg decoding every frame of it:
# each a whole process (codec_run load-gif; ffmpeg -i FILE -f null -), the
# sides taking turns in every round (which goes first alternates), $RUNS
# rounds (at least 5) after one untimed round. Prints the median and fastest
# wall time, the median CPU time, the peak resident size (from wait4) of each
# side, the ratios, what our frames take in memory, and the load average.
# Needs ffmpeg (apt-get install ffmpeg).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"
command -v ffmpeg >/dev/null || { echo "ffmpeg is missing (apt-get install ffmpeg)"; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target codecs_bench codec_run >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The benchmark program leaves the animation it reads in $QUILL_BENCH_OUT.
QUILL_BENCH_OUT="$work" QT_QPA_PLATFORM=offscreen "$build/bench/codecs/codecs_bench" \
  --benchmark_filter=loadAnimatedGif --benchmark_min_time=0.01 >/dev/null 2>&1
gif="$work/animation.gif"
[ -s "$gif" ] || { echo "the benchmark left no animation"; exit 1; }
stored="$("$build/bench/codecs/codec_run" load-gif "$gif" | awk '{print $3}')"

python3 - "$runs" "$stored" "$build/bench/codecs/codec_run" "$gif" <<'PY'
import os, statistics, subprocess, sys, time
runs, stored, ours, gif = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
sides = {"ours": [ours, "load-gif", gif], "ffmpeg": ["ffmpeg", "-v", "error", "-i", gif, "-f", "null", "-"]}
wall = {name: [] for name in sides}
cpu = {name: [] for name in sides}
peak = {name: 0.0 for name in sides}
for round in range(runs + 1):
    order = list(sides) if round % 2 == 0 else list(reversed(sides))
    for name in order:
        start = time.perf_counter_ns()
        child = subprocess.Popen(sides[name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = (time.perf_counter_ns() - start) / 1e6
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"failed: {name}")
        if round:
            wall[name].append(elapsed)
            cpu[name].append((usage.ru_utime + usage.ru_stime) * 1000)
            peak[name] = max(peak[name], usage.ru_maxrss / 1024)
for name in sides:
    print(f"{name:<7} median {statistics.median(wall[name]):7.1f} ms  min {min(wall[name]):7.1f} ms  "
          f"CPU median {statistics.median(cpu[name]):7.1f} ms  peak {peak[name]:6.1f} MB")
med = {name: statistics.median(wall[name]) for name in sides}
print(f"ours / ffmpeg: wall median {med['ours'] / med['ffmpeg']:.2f}, fastest "
      f"{min(wall['ours']) / min(wall['ffmpeg']):.2f}, CPU median "
      f"{statistics.median(cpu['ours']) / statistics.median(cpu['ffmpeg']):.2f}")
print(f"our frames kept: {stored / 2**20:.1f} MB; our peak / frames kept = {peak['ours'] / (stored / 2**20):.3f} "
      f"(goal at most 1.10)")
print("load average:", " ".join(open("/proc/loadavg").read().split()[:3]))
PY
