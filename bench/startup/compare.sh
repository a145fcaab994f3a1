#!/usr/bin/env bash
# The program's start against an empty Qt main window's: each a whole process,
# timed from its launch to its main window shown (startup_shown.cpp), under a
# window system (Xvfb at 1280 x 800 with openbox, started here unless DISPLAY
# is given) and on the offscreen platform. Both are built the same way in the
# bench build; the empty window links Qt Widgets alone. The sides take turns
# in every round (which goes first alternates), $RUNS rounds (at least 5)
# after one untimed round; medians beside minimums, the ratio of the medians
# and of the minimums, and the load average. Then the program itself
# (quillmoor) is started under the window system and its idle memory read:
# the resident size of its process tree after it has sat idle for 3 seconds.
# The program's main window shows before its other windows are made; the time
# until they are, when it takes the user's input, is printed beside.
# Needs xvfb, openbox (QUILL_TOOLS=1 scripts/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target startup_program startup_empty quillmoor quill_webengine quill_media >/dev/null

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A program folder of the built data files, so the starts write nothing into
# the build folder.
mkdir -p "$work/home"
cp -r "$build/bin" "$build/User manual" "$build/icons" "$work/home/"
export QUILLMOOR_HOME="$work/home" QTWEBENGINE_DISABLE_SANDBOX=1

display="${DISPLAY:-}"
if [ -z "$display" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  DISPLAY="$display" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

turns() { # platform -> the table row of both sides
  python3 - "$runs" "$1" "$display" "$build/bench/startup/startup_program" "$build/bench/startup/startup_empty" <<'PY'
import os, statistics, subprocess, sys, time
runs, platform, display, program, empty = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
env = dict(os.environ, QT_QPA_PLATFORM=platform)
if platform == "xcb":
    env["DISPLAY"] = display
else:
    env.pop("DISPLAY", None)
def start(command):
    launched = time.monotonic_ns()
    out = subprocess.run([command, str(launched)], env=env, capture_output=True, text=True, check=True).stdout
    return [float(ms) for ms in out.split()]
times = {program: [], empty: []}
whole = [] # the program's every window made, ready for input
for round in range(runs + 1):
    sides = [program, empty] if round % 2 == 0 else [empty, program]
    for side in sides:
        figures = start(side)
        if round:
            times[side].append(figures[-1])
            if len(figures) > 1:
                whole.append(figures[0])
p, e = times[program], times[empty]
load = " ".join(open("/proc/loadavg").read().split()[:3])
print(f"{platform:<10} program {statistics.median(p):7.1f} (min {min(p):6.1f}) ms   empty window "
      f"{statistics.median(e):6.1f} (min {min(e):6.1f}) ms   ratio median {statistics.median(p) / statistics.median(e):4.2f}, "
      f"min {min(p) / min(e):4.2f}   load {load}")
print(f"{'':<10} program ready for input (every window made) {statistics.median(whole):7.1f} (min {min(whole):6.1f}) ms")
PY
}

echo "main window shown after launch, $runs rounds, sides taking turns"
turns offscreen
turns xcb

# Idle memory of the program under the window system.
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/quillmoor" >/dev/null 2>&1 &
program=$!
pids+=("$program")
sleep 3
python3 - "$program" <<'PY'
import os, sys
def tree(pid):
    found = [pid]
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            children = open(f"/proc/{pid}/task/{task}/children").read().split()
        except OSError:
            continue
        for child in children:
            found += tree(child)
    return found
def rss_kb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0
pids = tree(sys.argv[1])
print(f"idle memory under the window system: {sum(rss_kb(p) for p in pids) / 1024:.1f} MB resident "
      f"({len(pids)} process{'es' if len(pids) > 1 else ''})")
PY
