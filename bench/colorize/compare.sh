#!/usr/bin/env bash
# Colours a generated 1 MB HTML page of about 50,000 tags, and on the same file
# times pygmentize (HTML lexer, RTF output). Like is compared with like: our
# passes in-process (Google Benchmark, fastest run) against pygments' own
# highlight() in-process on the same text (fastest of $RUNS runs); the
# pygmentize command is also timed as a whole process (fastest of $RUNS runs).
# Needs python3-pygments (installed here).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
# shellcheck source=SCRIPTDIR/../lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
# Debian's pygments, not any other copy earlier in PATH.
pygmentize=/usr/bin/pygmentize
python=/usr/bin/python3

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target colorize_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QUILL_BENCH_OUT="$work" "$build/bench/colorize/colorize_bench" --benchmark_format=json \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null
page="$work/page.html"

ours_ms() { # benchmark name -> fastest run's real time in ms
  python3 -c "import json; print(min(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name'].split('/')[0]=='$1'))"
}
counter() { # benchmark name, counter
  python3 -c "import json; print(int([x for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name'].split('/')[0]=='$1'][0]['$2']))"
}
pygments_ms() { # in-process: fastest of $runs highlight() calls, lexing only or lexing and RTF
  "$python" - "$page" "$runs" "$1" <<'PY'
import sys, time
from pygments import highlight, lex
from pygments.formatters import RtfFormatter
from pygments.lexers import HtmlLexer
text = open(sys.argv[1], encoding='utf-8').read()
best = None
for _ in range(int(sys.argv[2])):
    t0 = time.perf_counter()
    if sys.argv[3] == 'lex':
        for _token in lex(text, HtmlLexer()):
            pass
    else:
        highlight(text, HtmlLexer(), RtfFormatter())
    t = (time.perf_counter() - t0) * 1000
    best = t if best is None or t < best else best
print(best)
PY
}
row() { # label ours theirs
  python3 -c "print(f'{\"$1\":<52} ours {float($2):8.1f} ms   pygments {float($3):8.1f} ms   {float($3)/max(float($2),0.001):6.1f}x')"
}

pure=$(ours_ms colorizePure)
editor=$(ours_ms colorizeEditor)
echo "page: $(counter colorizePure bytes) characters, $(counter colorizePure tags) tags, $(counter colorizePure spans) colour spans"
row "in-process: pure pass vs pygments lexing" "$pure" "$(pygments_ms lex)"
row "in-process: Colorize on the editor vs lexing + RTF" "$editor" "$(pygments_ms rtf)"
cli=$(best_ms sh -c "$pygmentize -l html -f rtf '$page' > '$work/page.rtf'")
row "whole Colorize (in-process) vs pygmentize -l html -f rtf (process)" "$editor" "$cli"
