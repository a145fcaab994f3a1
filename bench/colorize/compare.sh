#!/usr/bin/env bash
# Colours a generated 1 MB HTML page of about 50,000 tags, and on the same file
# times pygmentize (HTML lexer, RTF output). Like is compared with like: our
# passes in-process (Google Benchmark) against pygments' own highlight()
# in-process on the same text; the pygmentize command is also timed as a whole
# process. $RUNS rounds (at least 5), in each of which every side runs once,
# the sides taking turns, so a change of load falls on all of them; each time
# is the median of the rounds beside the fastest.
# Needs python3-pygments (installed here).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"
# Debian's pygments, not any other copy earlier in PATH.
pygmentize=/usr/bin/pygmentize
python=/usr/bin/python3

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target colorize_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bench="$build/bench/colorize/colorize_bench"
page="$work/page.html"
ours_round() { # round: one run of both our passes into $work/ours<round>.json
  QUILL_BENCH_OUT="$work" "$bench" --benchmark_format=json --benchmark_out="$work/ours$1.json" \
    --benchmark_out_format=json >/dev/null
}
pygments_round() { # one of each of pygments' sides, appended to $work/pygments.txt
  "$python" - "$page" "$pygmentize" "$work/page.rtf" >>"$work/pygments.txt" <<'PY'
import subprocess, sys, time
from pygments import highlight, lex
from pygments.formatters import RtfFormatter
from pygments.lexers import HtmlLexer
page, pygmentize, rtf = sys.argv[1:]
text = open(page, encoding='utf-8').read()
t0 = time.perf_counter()
for _token in lex(text, HtmlLexer()):
    pass
t1 = time.perf_counter()
highlight(text, HtmlLexer(), RtfFormatter())
t2 = time.perf_counter()
subprocess.run([pygmentize, '-l', 'html', '-f', 'rtf', '-o', rtf, page], check=True)
t3 = time.perf_counter()
print((t1 - t0) * 1000, (t2 - t1) * 1000, (t3 - t2) * 1000)
PY
}
ours_round 0 # untimed: it writes the page and warms the caches
pygments_round && : >"$work/pygments.txt"
for round in $(seq "$runs"); do
  if ((round % 2)); then ours_round "$round"; pygments_round; else pygments_round; ours_round "$round"; fi
done

python3 - "$work" "$runs" <<'PY'
import json, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
ours = {}
for round_ in range(1, runs + 1):
    for b in json.load(open(f"{work}/ours{round_}.json"))["benchmarks"]:
        ours.setdefault(b["name"].split("/")[0], []).append(b)
pure = [b["real_time"] for b in ours["colorizePure"]]
editor = [b["real_time"] for b in ours["colorizeEditor"]]
lexing, rtf, cli = zip(*(map(float, line.split()) for line in open(f"{work}/pygments.txt")))
first = ours["colorizePure"][0]
print(f"page: {int(first['bytes'])} characters, {int(first['tags'])} tags, {int(first['spans'])} colour spans")
def row(label, a, b):
    print(f"{label:<52} ours {statistics.median(a):8.1f} ms (fastest {min(a):8.1f})   "
          f"pygments {statistics.median(b):8.1f} ms (fastest {min(b):8.1f})   "
          f"{statistics.median(b) / max(statistics.median(a), 0.001):6.1f}x")
row("in-process: pure pass vs pygments lexing", pure, lexing)
row("in-process: Colorize on the editor vs lexing + RTF", editor, rtf)
row("whole Colorize (in-process) vs pygmentize -l html -f rtf (process)", editor, cli)
PY
