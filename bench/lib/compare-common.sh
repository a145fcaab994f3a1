# shellcheck shell=bash
# shellcheck disable=SC2154 # the sourcing script sets root, build and runs
# Shared by the scripts that time our benchmarks against ImageMagick. Sourced;
# the functions read $root (the source tree), $build (the bench build folder),
# $runs (how many runs a command is timed over) and $work (the temporary folder
# run_ours makes). QUILL_BENCH_BUILD_TYPE picks the bench build's type.

# The real ImageMagick binary, not any wrapper earlier in PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# program, repetitions, pictures... : builds and runs one of our benchmark
# programs into $work/ours.json, and turns the PPM pictures it leaves in $work
# into memory-mapped .mpc inputs for ImageMagick.
run_ours() {
  local program=$1 repetitions=$2; shift 2
  QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j4 --target "$program" >/dev/null
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  QUILL_BENCH_OUT="$work" "$build/bench/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null
  local picture
  for picture in "$@"; do "$convert" "$work/$picture.ppm" "$work/$picture.mpc"; done
}

ours_ms() { # benchmark name -> fastest repetition's real time in ms
  python3 -c "import json; print(min(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}

best_ms() { # fastest of $runs runs of the command, in ms (fractional)
  local best=""
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
    local us=$(( (t1 - t0) / 1000 ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  python3 -c "print($best / 1000)"
}

# label, our benchmark, ImageMagick's arguments with the operation, and
# without it (the same inputs read), and optionally our benchmark of the same
# work on one thread (when the first one uses every core)
compare() {
  local label=$1 bench=$2 full=$3 base=$4 bench1=${5:-$2}
  local ours ours1 whole bare whole1 bare1
  ours=$(ours_ms "$bench")
  ours1=$(ours_ms "$bench1")
  # shellcheck disable=SC2086
  whole=$(best_ms "$convert" $full null:)
  bare=$(best_ms "$convert" $base null:)
  whole1=$(best_ms "$convert" -limit thread 1 $full null:)
  bare1=$(best_ms "$convert" -limit thread 1 $base null:)
  python3 - "$label" "${5:+1}" "$ours" "$ours1" "$whole" "$bare" "$whole1" "$bare1" <<'PY'
import sys
label, split, (ours, ours1, whole, bare, whole1, bare1) = sys.argv[1], sys.argv[2], map(float, sys.argv[3:])
im, im1 = max(whole - bare, 0.001), max(whole1 - bare1, 0.001)
mine1 = f" (1 thread {ours1:7.1f})" if split else ""
print(f"{label:<34} ours {ours:7.1f} ms{mine1} | ImageMagick op {im:7.1f} ms (1 thread {im1:7.1f}), "
      f"whole process {whole:7.1f} ms | ratio ours/IM {ours/im:5.2f} (1 thread {ours1/im1:5.2f})")
PY
}
