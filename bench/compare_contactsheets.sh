#!/usr/bin/env bash
# Contact sheets of a folder of 500 JPEGs of 1600 x 1200 (about 200 KB each):
# ours from the file list to the last sheet written as a JPEG, against
# ImageMagick's montage making its sheets of the same folder in the same run.
#
# Like with like, whole runs on both sides, the fastest of several: ours is
# the in-process time of the whole run (Google Benchmark, fastest of $RUNS
# repetitions); montage runs as a process, timed whole (its start-up is a few
# tens of milliseconds of runs that take seconds). montage is given the size
# hint so it decodes at a reduced scale too; without it, it reads every
# picture whole and runs out of pixel cache.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-3}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_contactsheets "$runs"

montage=/usr/bin/montage
[ -x "$montage" ] || montage=montage
ours=$(ours_ms "BM_ContactSheets500/iterations:1/real_time")
theirs=$(best_ms "$montage" -define jpeg:size=200x200 -label %f -geometry 100x100+10+25 -tile 4x10 \
  "$work"/pictures/*.jpg "$work/montage.jpg")
python3 - "$ours" "$theirs" <<'PY'
import sys
ours, theirs = map(float, sys.argv[1:])
print(f"Contact sheets, 500 JPEGs 1600x1200: ours {ours:8.1f} ms | montage {theirs:8.1f} ms | "
      f"montage/ours {theirs / ours:5.1f}x")
PY
