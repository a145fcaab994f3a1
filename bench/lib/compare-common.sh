# shellcheck shell=bash
# shellcheck disable=SC2154 # the sourcing script sets root, build and runs
# Shared by the scripts that time our benchmarks against ImageMagick. Sourced;
# the functions read $root (the source tree), $build (the bench build folder),
# $runs (how many runs a command is timed over) and $work (the temporary folder
# run_ours makes). QUILL_BENCH_BUILD_TYPE picks the bench build's type.

# The real ImageMagick binary, not any wrapper earlier in PATH. ImageMagick
# runs with huge pages for its pixel buffers, as ours are, so neither side
# pays page faults the other is spared; libvips (vips, from libvips-tools)
# is the second peer.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
vips=/usr/bin/vips
[ -x "$vips" ] || vips=vips
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
# Never fewer than 5 runs: medians are shown beside the minimums.
[ "${runs:-0}" -ge 5 ] || runs=5

# program, repetitions, pictures... : builds and runs one of our benchmark
# programs into $work/ours.json, and turns the PPM pictures it leaves in $work
# into memory-mapped .mpc inputs for ImageMagick and .v inputs for vips.
run_ours() {
  local program=$1 repetitions=$2; shift 2
  QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j4 --target "$program" >/dev/null
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  [ "$repetitions" -ge 5 ] || repetitions=5
  QUILL_BENCH_OUT="$work" "$build/bench/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null
  local picture
  for picture in "$@"; do
    "$convert" "$work/$picture.ppm" "$work/$picture.mpc"
    "$vips" copy "$work/$picture.ppm" "$work/$picture.v"
  done
}

ours_ms() { # benchmark name -> fastest repetition's real time in ms
  python3 -c "import json; print(min(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}

ours_median_ms() { # benchmark name -> the median repetition's real time in ms
  python3 -c "import json, statistics; print(statistics.median(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}

best_ms() { # fastest of $runs runs of the command, in ms (fractional)
  timed_ms "$@" | cut -d' ' -f2
}

timed_ms() { # "median fastest" of $runs runs of the command, in ms (fractional)
  python3 - "$runs" "$@" <<'PY'
import os, statistics, subprocess, sys, time
times = []
for _ in range(int(sys.argv[1])):
    start = time.perf_counter_ns()
    subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append((time.perf_counter_ns() - start) / 1e6)
print(f"{statistics.median(times):.3f} {min(times):.3f}")
PY
}

# label, our benchmark, ImageMagick's arguments with the operation and without
# it (the same inputs read), optionally our benchmark of the same work on one
# thread (when the first one uses every core; "" when there is none), and
# optionally vips' command with the operation and without it.
#
# Like with like: ours is the in-process time of the operation (Google
# Benchmark); a peer's is the time of its whole process with the operation
# less the time of the same process without it, both from memory-mapped
# inputs, so neither side counts start-up or reading. Every figure is the
# median of its runs, the fastest beside it.
compare() {
  local label=$1 bench=$2 full=$3 base=$4 bench1=${5:-} vfull=${6:-} vbase=${7:-}
  local ours ours1 whole bare whole1 bare1 vwhole="0 0" vbare="0 0"
  ours="$(ours_median_ms "$bench") $(ours_ms "$bench")"
  ours1="$(ours_median_ms "${bench1:-$bench}") $(ours_ms "${bench1:-$bench}")"
  # shellcheck disable=SC2086
  whole=$(timed_ms "$convert" $full null:)
  # shellcheck disable=SC2086
  bare=$(timed_ms "$convert" $base null:)
  # shellcheck disable=SC2086
  whole1=$(timed_ms "$convert" -limit thread 1 $full null:)
  # shellcheck disable=SC2086
  bare1=$(timed_ms "$convert" -limit thread 1 $base null:)
  if [ -n "$vfull" ]; then
    # shellcheck disable=SC2086
    vwhole=$(timed_ms "$vips" $vfull)
    # shellcheck disable=SC2086
    vbare=$(timed_ms "$vips" $vbase)
  fi
  python3 - "$label" "${bench1:+1}" "$ours" "$ours1" "$whole" "$bare" "$whole1" "$bare1" "$vwhole" "$vbare" <<'PY'
import sys
label, split = sys.argv[1], sys.argv[2]
(ours, ours_min), (ours1, ours1_min), whole, bare, whole1, bare1, vwhole, vbare = (
    tuple(map(float, a.split())) for a in sys.argv[3:])
op = lambda w, b, i: max(w[i] - b[i], 0.001)
im, im1, vp = op(whole, bare, 0), op(whole1, bare1, 0), op(vwhole, vbare, 0)
mine1 = f" (1 thread {ours1:7.1f}, min {ours1_min:7.1f})" if split else ""
print(f"{label:<34} ours {ours:7.1f} ms, min {ours_min:7.1f}{mine1}")
print(f"{'':<34} ImageMagick op {im:7.1f} ms, min {op(whole, bare, 1):7.1f} (1 thread {im1:7.1f}), "
      f"whole process {whole[0]:7.1f} | ours/IM {ours / im:5.2f} (1 thread {ours1 / im1:5.2f})")
if vwhole[0]:
    print(f"{'':<34} vips op {vp:7.1f} ms, min {op(vwhole, vbare, 1):7.1f}, whole process {vwhole[0]:7.1f} "
          f"| ours/vips {ours / vp:5.2f}")
PY
}
