#!/usr/bin/env bash
# Opens and saves a generated 5 MB RTF of styled paragraphs in the editor
# control, and on the same file times pandoc (RTF to RTF: the same read and
# write) and unrtf (RTF to plain text). Ours is timed twice: in-process by
# Google Benchmark, and as a whole process (start-up, open, save) like the two
# tools; the ratios compare whole processes, best of $RUNS runs each.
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
row() { # label ours theirs
  python3 -c "print(f'{\"$1\":<46} ours {float($2):8.1f} ms   theirs {float($3):8.1f} ms   ratio {float($3)/max(float($2),0.001):6.2f}x')"
}

echo "document: $(du -h "$doc" | cut -f1) of styled paragraphs"
echo "in-process (Google Benchmark, mean): open $(ours_ms openStyledRtf) ms," \
     "save $(ours_ms saveStyledRtf) ms, open and save $(ours_ms openAndSaveStyledRtf) ms"
ours=$(best_ms "$bench" --roundtrip "$doc" "$work/ours-out.rtf")
row "whole process: ours open+save vs pandoc rtf->rtf" "$ours" \
    "$(best_ms pandoc -f rtf -t rtf -o "$work/pandoc-out.rtf" "$doc")"
row "whole process: ours open+save vs unrtf --text" "$ours" \
    "$(best_ms sh -c "unrtf --text '$doc' > '$work/unrtf-out.txt'")"
