#!/usr/bin/env bash
# Runs the codec benchmarks and the same work with djpeg/cjpeg, ImageMagick
# and gifsicle, and prints times, peak memory, ratios (ours / theirs) and the
# GIF PSNRs. Needs libjpeg-turbo-progs, imagemagick and gifsicle (installed here).
#
# Both sides are timed alike: every time is the median of $RUNS runs (at
# least 5, after one warm-up run, the sides taking turns in every round), the
# fastest run beside it. Ours is shown twice: in-process (Google Benchmark, the
# codec call alone, median of $RUNS repetitions) and as a whole process
# (codec_run: start, read the file, do the work, exit), timed by
# bench/lib/taketurns.py exactly as the other tools are: wall clock around fork
# and wait, peak resident size from wait4, no shell or date calls in between.
# The ratio compares the whole processes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target codecs_bench codec_run >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The real ImageMagick binaries, not any wrapper earlier in PATH.
convert=/usr/bin/convert; compare=/usr/bin/compare; identify=/usr/bin/identify
[ -x "$convert" ] || convert=convert
[ -x "$compare" ] || compare=compare
[ -x "$identify" ] || identify=identify

bench="$build/bench/codecs/codecs_bench"
ours="$build/bench/codecs/codec_run"
export QUILL_BENCH_OUT="$work" QT_QPA_PLATFORM=offscreen
# The animation runs in a process of its own, so the peak resident size it
# reports is its load's.
for part in photo:-AnimatedGif animation:AnimatedGif; do
  "$bench" --benchmark_filter="${part#*:}" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/${part%%:*}.json" \
    --benchmark_out_format=json >/dev/null 2>"$work/bench.log" || { cat "$work/bench.log"; exit 1; }
done

bench_value() { # benchmark run name, field -> the median repetition's value
  python3 - "$work" "$1" "$2" <<'PY'
import json, sys
for part in ("photo", "animation"):
    for b in json.load(open(f"{sys.argv[1]}/{part}.json"))["benchmarks"]:
        if b["run_name"] == sys.argv[2] and b.get("aggregate_name") == "median":
            print(f"{b[sys.argv[3]]:.1f}")
            sys.exit(0)
sys.exit(f"no median for {sys.argv[2]}")
PY
}
# command [:: command]...: a line a command, "median_ms peak_MB status min_ms",
# the commands taking turns; a failing command shows as failed in its row.
proc() { python3 "$root/bench/lib/taketurns.py" "$runs" "$@" || true; }
line() { sed -n "$1p" <<<"$2"; } # line number, lines

printf '%-46s %12s %22s %22s %7s %11s %11s\n' "" "ours in-proc" "ours process (min)" "theirs (min)" "ratio" "ours peak" "theirs peak"
row() { # label, ours in-process ms, "ours process", "theirs process"
  python3 - "$@" <<'PY'
import sys
label, inproc = sys.argv[1], float(sys.argv[2])
ours_ms, ours_mb, ours_status, ours_min = sys.argv[3].split()
theirs_ms, theirs_mb, theirs_status, theirs_min = sys.argv[4].split()
failed = " (failed)" if theirs_status != "0" else ""
print(f"{label:<46} {inproc:9.1f} ms {float(ours_ms):9.1f} ({float(ours_min):7.1f}) ms "
      f"{float(theirs_ms):9.1f} ({float(theirs_min):7.1f}) ms "
      f"{float(ours_ms) / max(float(theirs_ms), 0.001):7.2f} {float(ours_mb):8.1f} MB {float(theirs_mb):8.1f} MB{failed}")
PY
}

times="$(proc "$ours" decode-jpeg "$work/photo.jpg" 1 :: djpeg -dct int -outfile /dev/null "$work/photo.jpg")"
row "JPEG decode 4000x3000 1:1 vs djpeg" "$(bench_value decodeJpegAt/1/real_time real_time)" \
    "$(line 1 "$times")" "$(line 2 "$times")"
times="$(proc "$ours" decode-jpeg "$work/photo.jpg" 8 :: \
  djpeg -dct int -scale 1/8 -outfile /dev/null "$work/photo.jpg")"
row "JPEG decode 4000x3000 1:8 vs djpeg -scale 1/8" "$(bench_value decodeJpegAt/8/real_time real_time)" \
    "$(line 1 "$times")" "$(line 2 "$times")"
# cjpeg is given our progressive scan script (every coefficient whole, no
# refinement scans), so both write the same kind of file.
cat >"$work/scans.txt" <<'SCANS'
0,1,2: 0-0, 0, 0;
0: 1-5, 0, 0;
1: 1-63, 0, 0;
2: 1-63, 0, 0;
0: 6-63, 0, 0;
SCANS
times="$(proc "$ours" encode-jpeg "$work/photo.ppm" :: \
  cjpeg -quality 100 -scans "$work/scans.txt" -dct int -outfile /dev/null "$work/photo.ppm")"
row "JPEG encode q100 progressive vs cjpeg" "$(bench_value encodeProgressiveJpeg100/real_time real_time)" \
    "$(line 1 "$times")" "$(line 2 "$times")"
echo "JPEG encode q90 4000x3000 in-process: ours $(bench_value encodeJpeg90/manual_time real_time) ms," \
     "libjpeg-turbo's own call $(bench_value encodeJpeg90/manual_time turbo_ms) ms," \
     "ours / turbo $(bench_value encodeJpeg90/manual_time x_turbo) (goal at most 1.2)"
# ImageMagick dithers by default; ours does not, so +dither is the like-for-like row.
gif_write="$(bench_value writeGif256/real_time real_time)"
times="$(proc "$ours" write-gif "$work/small.ppm" "$work/ours-process.gif" :: \
  "$convert" "$work/small.ppm" "$work/im.gif" :: "$convert" "$work/small.ppm" +dither "$work/im-nodither.gif")"
row "GIF write 1024x768 vs convert (dithers)" "$gif_write" "$(line 1 "$times")" "$(line 2 "$times")"
row "GIF write 1024x768 vs convert +dither" "$gif_write" "$(line 1 "$times")" "$(line 3 "$times")"

# The animation: identify on its own reads only the headers (it pings);
# asking for the frame count makes it decode every frame. ImageMagick keeps
# each frame as a whole picture at 8 bytes a pixel, which this system's
# resource policy does not allow for 300 frames, so its run gets a roomier one.
mkdir -p "$work/policy"
cat >"$work/policy/policy.xml" <<'XML'
<policymap>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="8GiB"/>
  <policy domain="resource" name="disk" value="16GiB"/>
  <policy domain="resource" name="area" value="4GP"/>
</policymap>
XML
gif_load="$(bench_value loadAnimatedGif/real_time real_time)"
times="$(MAGICK_CONFIGURE_PATH="$work/policy" proc "$ours" load-gif "$work/animation.gif" :: \
  "$identify" "$work/animation.gif" :: "$identify" -format '%n\n' "$work/animation.gif")"
row "GIF 300x1280x720 load vs identify (headers)" "$gif_load" "$(line 1 "$times")" "$(line 2 "$times")"
row "GIF 300x1280x720 load vs identify (decoding)" "$gif_load" "$(line 1 "$times")" "$(line 3 "$times")"
echo "Our load in-process: stored $(bench_value loadAnimatedGif/real_time stored_MB) MB," \
     "peak resident $(bench_value loadAnimatedGif/real_time peak_RSS_MB) MB (the benchmark process," \
     "file bytes included); showing all 300 frames: $(bench_value showAnimatedGif/real_time real_time) ms"
echo "identify decoding under the system's own resource policy:" \
     "$("$identify" -format '%n\n' "$work/animation.gif" 2>&1 | tail -n 1)"

echo "Start-up of our process alone (codec_run with no work; Qt's libraries loaded):" \
     "$(proc "$ours" | cut -d' ' -f1) ms"

psnr() { "$compare" -metric PSNR "$work/small.ppm" "$1" null: 2>&1 || true; }
echo "GIF PSNR (dB): ours $(psnr "$work/ours.gif")   ImageMagick $(psnr "$work/im.gif")" \
     "  ImageMagick +dither $(psnr "$work/im-nodither.gif")"
echo "gifsicle's view of our GIF:"
gifsicle --info "$work/ours.gif" | sed 's/^/  /'
echo "gifsicle re-encode of our GIF (-O2): $(proc gifsicle -O2 -o /dev/null "$work/ours.gif" | cut -d' ' -f1) ms"
