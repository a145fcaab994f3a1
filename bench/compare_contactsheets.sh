#!/usr/bin/env bash
# Contact sheets of a folder of 500 JPEGs of 1600 x 1200 (about 200 KB each):
# ours from the file list to the last sheet written as a JPEG, against
# ImageMagick's montage making its sheets of the same folder in the same run.
#
# Like with like: both sides are whole processes over the same folder, each
# writing its sheets as JPEGs (ours is bench/contactsheets/contactsheets_run,
# the browser's own contact sheets in a process of its own), each timed the
# same way: the median of $RUNS runs (at least 5, the sides taking turns)
# beside the fastest. montage runs with huge pages (GLIBC_TUNABLES) as ours
# uses them and is given the size hint so it decodes at a reduced scale too;
# without it, it reads every picture whole and runs out of pixel cache. The pictures are made by
# bench_contactsheets, whose in-process time is shown beside.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_contactsheets "$runs"
build_ours contactsheets_run

montage=/usr/bin/montage
[ -x "$montage" ] || montage=montage
mkdir -p "$work/ours" "$work/theirs"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
inprocess="$(ours_median_ms "BM_ContactSheets500/iterations:1/real_time") $(ours_ms "BM_ContactSheets500/iterations:1/real_time")"
lines="$(take_turns "$build/bench/contactsheets/contactsheets_run" "$work/pictures" "$work/ours" :: \
  "$montage" -define jpeg:size=200x200 -label %f -geometry 100x100+10+25 -tile 4x10 \
  "$work"/pictures/*.jpg "$work/theirs/montage.jpg")"
ours=$(sed -n 1p <<<"$lines")
theirs=$(sed -n 2p <<<"$lines")
python3 - "$ours" "$theirs" "$inprocess" <<'PY'
import sys
(ours, ours_min), (theirs, theirs_min), (inproc, inproc_min) = (tuple(map(float, a.split())) for a in sys.argv[1:])
print(f"Contact sheets, 500 JPEGs 1600x1200, whole processes (median, fastest): ours {ours:8.1f} {ours_min:8.1f} ms | "
      f"montage {theirs:8.1f} {theirs_min:8.1f} ms | montage/ours {theirs / ours:5.1f}x")
print(f"  ours in-process {inproc:8.1f} ms, fastest {inproc_min:8.1f}")
PY
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
