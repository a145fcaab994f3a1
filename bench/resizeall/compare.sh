#!/usr/bin/env bash
# Times the batch resize ("Resize All" without its dialogs) against
# ImageMagick's mogrify and libvips' vipsthumbnail: 200 photo-like JPEGs of
# 1600 x 1200, each read, resized to 800 x 600 and saved at quality 90 as a
# progressive JPEG.
#
# Like with like: every side is a whole process over a fresh copy of the same
# files in the same folder (made before each timed run and flushed to the
# disk, so no side pays for the copy), and every side writes progressive
# JPEGs at quality 90 with the chroma halved both ways (4:2:0: ours and
# mogrify keep the originals' sampling, vipsthumbnail is told to, as at
# quality 90 it would keep the chroma whole), checked on each side's first
# file after every run. Ours does what the image browser does for each entry:
# reads the file and shows it as it was drawn ahead on another thread while
# the entry before was resized and saved (whole, or, once the first entry has
# shown the Speed size, only at the scale Speed reduces it to), then runs
# "Speed" or "Best Quality" (Best Quality's quality-100
# temporary JPEG is written beside the folder; each saved file is synced to
# the disk, as every save of the user's pictures is) and overwrites the file.
# mogrify overwrites in place, plain, told the size ahead (-define jpeg:size,
# which lets its decoder draw the picture reduced) and on one thread;
# ImageMagick runs with huge pages
# (GLIBC_TUNABLES=glibc.malloc.hugetlb=1) as ours uses them. vipsthumbnail
# (which always lets the decoder reduce) writes beside the folder, as it
# cannot overwrite what it reads. Each side runs $RUNS times (at least 5)
# after one warm-up, the sides taking turns within a run so noise from other
# work on the machine falls on all of them; medians are shown beside minimums.
# Beside the wall time each run's CPU time is taken (user + system of the
# process and its threads, from the kernel's account of the child), so a
# side that wins on wall time only by taking more cores shows it.
# The comparison runs once in each folder of $PLACES (by default /tmp, on
# disk, and /dev/shm, in memory).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"
files="${FILES:-200}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUILL_BENCH_BUILD_TYPE:-Release}" -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target resizeall_run >/dev/null
ours="$build/bench/resizeall/resizeall_run"
# The real ImageMagick binary, not any wrapper earlier in PATH.
mogrify=/usr/bin/mogrify
[ -x "$mogrify" ] || mogrify=mogrify

works=()
trap 'rm -rf "${works[@]}"' EXIT
for place in ${PLACES:-/tmp /dev/shm}; do
  work="$(mktemp -d "$place/resizeall.XXXXXX")"
  works+=("$work")
  "$ours" make "$work/originals" "$files"
  echo "== $files files of 1600 x 1200 under $place (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
  python3 - "$runs" "$work" "$ours" "$mogrify" <<'PY'
import glob, os, shutil, statistics, subprocess, sys, time
runs, work, ours, mogrify = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
folder = os.path.join(work, "run")
beside = os.path.join(work, "vips")
files = lambda: sorted(glob.glob(folder + "/*.jpg"))
im_env = dict(os.environ, GLIBC_TUNABLES="glibc.malloc.hugetlb=1")
write = ["-resize", "800x600", "-quality", "90", "-interlace", "JPEG"]
sides = {  # name: (command maker, environment, folder the results are in)
    "Speed": (lambda: [ours, "speed", folder, os.path.join(work, "$TEMP$.JPG")], None, folder),
    "Best Quality": (lambda: [ours, "best", folder, os.path.join(work, "$TEMP$.JPG")], None, folder),
    "mogrify": (lambda: [mogrify] + write + files(), im_env, folder),
    "mogrify size hint": (lambda: [mogrify, "-define", "jpeg:size=800x600"] + write + files(), im_env, folder),
    "mogrify 1 thread": (lambda: [mogrify, "-limit", "thread", "1"] + write + files(), im_env, folder),
    "vipsthumbnail": (lambda: ["vipsthumbnail", "-s", "800x600", "-o", beside + "/%s.jpg[Q=90,interlace,subsample-mode=on]"]
                      + files(), None, beside),
}
def fresh_copy():
    for place in (folder, beside):
        shutil.rmtree(place, ignore_errors=True)
    shutil.copytree(os.path.join(work, "originals"), folder)
    os.mkdir(beside)
    os.sync()
def once(name):
    fresh_copy()
    make, env, results = sides[name]
    command = make()
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    cpu = (usage.ru_utime + usage.ru_stime) * 1e3
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {name}")
    first = sorted(glob.glob(results + "/*.jpg"))[0]
    facts = subprocess.run(["identify", "-format", "%wx%h %Q %[interlace] %[jpeg:sampling-factor]", first],
                           capture_output=True, text=True).stdout
    if facts != "800x600 90 JPEG 2x2,1x1,1x1":
        sys.exit(f"{name} left a picture of {facts}")
    return elapsed, cpu
times = {name: [] for name in sides}
cpus = {name: [] for name in sides}
for name in sides:
    once(name)  # warm-up
for _ in range(runs):
    for name in sides:
        elapsed, cpu = once(name)
        times[name].append(elapsed)
        cpus[name].append(cpu)
n = len(glob.glob(os.path.join(work, "originals", "*.jpg")))
for name, ms in times.items():
    print(f"{name:<18} median {statistics.median(ms):9.1f} ms  min {min(ms):9.1f} ms  "
          f"({statistics.median(ms) / n:6.2f} ms per file)  CPU median {statistics.median(cpus[name]):9.1f} ms "
          f"min {min(cpus[name]):9.1f} ms ({statistics.median(cpus[name]) / n:6.2f} ms per file)")
med = {name: statistics.median(ms) for name, ms in times.items()}
cpu = {name: statistics.median(ms) for name, ms in cpus.items()}
speed = med["Speed"]
for peer in ("mogrify size hint", "vipsthumbnail", "mogrify", "mogrify 1 thread"):
    print(f"Speed: {peer} / ours = {med[peer] / speed:.2f}x wall, {cpu[peer] / cpu['Speed']:.2f}x CPU "
          f"(goal at least 1 against the first two)")
print(f"Best Quality: ours / mogrify = {med['Best Quality'] / med['mogrify']:.2f}")
PY
  echo "   load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
