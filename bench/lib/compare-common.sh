# shellcheck shell=bash
# shellcheck disable=SC2154 # the sourcing script sets root, build and runs
# Shared by the scripts that time our work against ImageMagick and vips. Sourced;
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

# targets... : the peers installed, the bench build configured and those of
# its programs built; $work made (removed on exit) when it is not yet.
build_ours() {
  QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j4 --target "$@" >/dev/null
  if [ -z "${work:-}" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
  fi
}

# program, repetitions: builds and runs one of our benchmark programs into
# $work/ours.json (pictures it leaves for the peers stay in $work).
run_ours() {
  local program=$1 repetitions=$2
  build_ours "$program"
  [ "$repetitions" -ge 5 ] || repetitions=5
  QUILL_BENCH_OUT="$work" "$build/bench/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null
}

ours_ms() { # benchmark name -> fastest repetition's real time in ms
  python3 -c "import json; print(min(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}

ours_median_ms() { # benchmark name -> the median repetition's real time in ms
  python3 -c "import json, statistics; print(statistics.median(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}

# command [:: command]...: each command timed as a whole process over $runs
# rounds, the sides taking turns (bench/lib/taketurns.py); a line a command,
# in the order given: "median fastest" in ms (fractional). A command that
# fails ends the script.
take_turns() {
  python3 "$root/bench/lib/taketurns.py" "$runs" "$@" | cut -d' ' -f1,4
}

# label, our command, our command on one thread ("" when it has only one),
# ImageMagick's convert arguments and optionally vips' arguments.
#
# Like with like: every side is a whole process that reads the same input
# files, applies the operation and writes its result in the same format, each
# timed the same way (after one untimed run, $runs rounds in which the sides
# take turns, the median beside the fastest); ImageMagick also on one thread
# (-limit thread 1) beside our one-thread run.
compare_processes() {
  local label=$1 ours=$2 ours1=$3 im=$4 vp=${5:-}
  local mine mine1="0 0" theirs theirs1 vtimes="0 0" sides lines times next=3
  # Each side's command is split into its words, as the callers write them.
  # shellcheck disable=SC2206
  sides=($ours :: "$convert" $im :: "$convert" -limit thread 1 $im)
  # shellcheck disable=SC2206
  [ -z "$ours1" ] || sides+=(:: $ours1)
  # shellcheck disable=SC2206
  [ -z "$vp" ] || sides+=(:: "$vips" $vp)
  lines="$(take_turns "${sides[@]}")"
  mapfile -t times <<<"$lines"
  mine=${times[0]} theirs=${times[1]} theirs1=${times[2]}
  [ -z "$ours1" ] || { mine1=${times[next]}; next=$((next + 1)); }
  [ -z "$vp" ] || vtimes=${times[next]}
  python3 - "$label" "$mine" "$mine1" "$theirs" "$theirs1" "$vtimes" <<'PY'
import sys
label = sys.argv[1]
(ours, ours_min), (ours1, ours1_min), (im, im_min), (im1, im1_min), (vp, vp_min) = (
    tuple(map(float, a.split())) for a in sys.argv[2:])
cell = lambda median, fastest: f"{median:7.0f} {fastest:7.0f}" if median else f"{'-':>7} {'-':>7}"
ratio = lambda a, b: f"{a / b:5.2f}" if a and b else f"{'-':>5}"
print(f"{label:<38}{cell(ours, ours_min)} {cell(ours1, ours1_min)} {cell(im, im_min)} {cell(im1, im1_min)} "
      f"{cell(vp, vp_min)}  {ratio(ours, im)} {ratio(ours1 or ours, im1)} {ratio(ours, vp)}")
PY
}

# The header of compare_processes' table.
compare_processes_header() {
  printf '%-38s%15s %15s %15s %15s %15s  %5s %5s %5s\n' "whole processes, ms (median fastest)" "ours" \
    "ours 1 thread" "ImageMagick" "IM 1 thread" "vips" "o/IM" "1t" "o/vips"
}
