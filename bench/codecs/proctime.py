#!/usr/bin/env python3
"""Times a command as a whole process, the way /usr/bin/time measures one
(wall clock around fork and wait, peak resident size from wait4), but to the
microsecond and without a shell or date calls around it.

    proctime.py RUNS COMMAND [ARGS...]

Runs the command once to warm the file cache, then RUNS times, and prints
"MEDIAN_MS PEAK_MB STATUS MIN_MS": the median wall time, the largest peak
resident size, the last exit status (0 when every run succeeded) and the
fastest wall time."""
import os
import statistics
import subprocess
import sys
import time


def run_once(command):
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed_ms = (time.perf_counter_ns() - start) / 1e6
    child.returncode = os.waitstatus_to_exitcode(status)
    return elapsed_ms, usage.ru_maxrss / 1024.0, child.returncode


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    run_once(command)
    times, peak, failed = [], 0.0, 0
    for _ in range(runs):
        ms, mb, code = run_once(command)
        times.append(ms)
        peak = max(peak, mb)
        failed = failed or code
    print(f"{statistics.median(times):.2f} {peak:.1f} {failed} {min(times):.2f}")


if __name__ == "__main__":
    main()
