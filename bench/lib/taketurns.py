#!/usr/bin/env python3
"""Times commands as whole processes, taking turns, the way /usr/bin/time
measures one (wall clock around fork and wait, peak resident size from
wait4), but to the microsecond and without a shell or date calls around it.

    taketurns.py RUNS [NAME=VALUE...] COMMAND [ARGS...] [:: [NAME=VALUE...] COMMAND [ARGS...]]...

Runs every command once to warm the file cache, then RUNS rounds in which
each command runs once, in turn, the round's first command moving on by one
each round: a change of load on the machine falls on every side alike, and
no side always goes first. Prints a line a command, in the order given:
"MEDIAN_MS PEAK_MB STATUS MIN_MS": the median wall time, the largest peak
resident size, the last failing exit status (0 when every run succeeded) and
the fastest wall time. Exits with 1 when any run of any command failed.
NAME=VALUE words before a command set its environment, as in a shell,
without a process of env in between."""
import os
import re
import statistics
import subprocess
import sys
import time


def run_once(command):
    settings = {}
    while command and re.match(r"[A-Za-z_][A-Za-z0-9_]*=", command[0]):
        name, value = command[0].split("=", 1)
        settings[name] = value
        command = command[1:]
    environment = dict(os.environ, **settings) if settings else None
    start = time.perf_counter_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed_ms = (time.perf_counter_ns() - start) / 1e6
    return elapsed_ms, usage.ru_maxrss / 1024.0, os.waitstatus_to_exitcode(status)


def split_commands(words):
    commands = [[]]
    for word in words:
        if word == "::":
            commands.append([])
        else:
            commands[-1].append(word)
    return commands


def main():
    runs, commands = int(sys.argv[1]), split_commands(sys.argv[2:])
    times = [[] for _ in commands]
    peaks = [0.0] * len(commands)
    failed = [0] * len(commands)
    for side, command in enumerate(commands):
        run_once(command)
    for round_ in range(runs):
        for turn in range(len(commands)):
            side = (round_ + turn) % len(commands)
            ms, mb, code = run_once(commands[side])
            times[side].append(ms)
            peaks[side] = max(peaks[side], mb)
            failed[side] = code or failed[side]
    for side, command in enumerate(commands):
        print(f"{statistics.median(times[side]):.2f} {peaks[side]:.1f} {failed[side]} {min(times[side]):.2f}")
        if failed[side]:
            print(f"failed ({failed[side]}): {' '.join(command)}", file=sys.stderr)
    sys.exit(1 if any(failed) else 0)


if __name__ == "__main__":
    main()
