#!/usr/bin/env bash
# Soften edges on a 4000 x 4000 photo-like page beside libvips' gaussblur
# (sigma 1), as whole processes that read the same PPM picture and write a
# PPM picture, the sides taking turns in every round. Ours runs on the cores
# free at the time (as the command does) and on one thread (-t 1).
#
# The filter itself: each side's median less the median of the same process
# that only reads and writes the picture (ours "copy", vips copy), timed in
# the same rounds, so the ratio compares the filters and not the PPM readers.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-9}"
vips=/usr/bin/vips
[ -x "$vips" ] || vips=vips
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-RelWithDebInfo}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target filter_run >/dev/null
runner="$build/bench/filters/filter_run"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" make "$work"
page="$work/page4000.ppm"

echo "load before: $(cut -d' ' -f1-4 /proc/loadavg), $(nproc) cores"
python3 "$root/bench/lib/take_turns.py" --json "$work/times.json" "$runs" \
  "ours=$runner soften-edges $work/ours.ppm $page" \
  "ours one thread=$runner -t 1 soften-edges $work/ours1.ppm $page" \
  "vips gaussblur=$vips gaussblur $page $work/vips.ppm 1" \
  "ours read+write=$runner copy $work/copy.ppm $page" \
  "vips read+write=$vips copy $page $work/vcopy.ppm"
python3 - "$work/times.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))
for key in ("median", "fastest"):
    ours, one, vips = t["ours"][key], t["ours one thread"][key], t["vips gaussblur"][key]
    ours_floor, vips_floor = t["ours read+write"][key], t["vips read+write"][key]
    print(f"{key:>7}: whole processes ours / vips {ours / vips:.2f} (one thread {one / vips:.2f}); "
          f"the filter itself {ours - ours_floor:.1f} ms / {vips - vips_floor:.1f} ms = "
          f"{(ours - ours_floor) / (vips - vips_floor):.2f} (one thread {(one - ours_floor) / (vips - vips_floor):.2f})")
PY
echo "load after: $(cut -d' ' -f1-4 /proc/loadavg)"
