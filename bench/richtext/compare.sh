#!/usr/bin/env bash
# Opens and saves a generated 5 MB RTF of styled paragraphs in the editor
# control, and on the same file times pandoc (RTF to RTF: the same read and
# write) and unrtf (RTF to plain text). Ours is timed twice: in-process by
# Google Benchmark, and as a whole process (start-up, open, save) like the two
# tools; the ratios compare whole processes, the median of $RUNS runs each
# (the three taking turns in every round), the fastest shown beside.
# Needs pandoc and unrtf (installed here).
set -euo pipefail
QUILL_TOOLS=1 bash "$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
# shellcheck source=SCRIPTDIR/../lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target richtext_bench >/dev/null
bench="$build/bench/richtext/richtext_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QUILL_BENCH_OUT="$work" "$bench" --benchmark_format=json --benchmark_out="$work/ours.json" \
  --benchmark_out_format=json >/dev/null
doc="$work/styled.rtf"

ours_ms() { # benchmark name -> real time in ms
  python3 -c "import json; b=[x for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name'].split('/')[0]=='$1'][0]; print(round(b['real_time']))"
}
row() { # label "ours_median ours_fastest" "theirs_median theirs_fastest"
  python3 - "$@" <<'PY'
import sys
label, (ours, ours_min), (theirs, theirs_min) = sys.argv[1], *(map(float, a.split()) for a in sys.argv[2:])
print(f"{label:<46} ours {ours:8.1f} ms (fastest {ours_min:8.1f})   theirs {theirs:8.1f} ms "
      f"(fastest {theirs_min:8.1f})   ratio {theirs / max(ours, 0.001):6.2f}x")
PY
}

echo "document: $(du -h "$doc" | cut -f1) of styled paragraphs"
echo "in-process (Google Benchmark, mean): open $(ours_ms openStyledRtf) ms," \
     "save $(ours_ms saveStyledRtf) ms, open and save $(ours_ms openAndSaveStyledRtf) ms"
lines="$(take_turns "$bench" --roundtrip "$doc" "$work/ours-out.rtf" :: \
  pandoc -f rtf -t rtf -o "$work/pandoc-out.rtf" "$doc" :: unrtf --text "$doc")"
mapfile -t times <<<"$lines"
row "whole process: ours open+save vs pandoc rtf->rtf" "${times[0]}" "${times[1]}"
row "whole process: ours open+save vs unrtf --text" "${times[0]}" "${times[2]}"
