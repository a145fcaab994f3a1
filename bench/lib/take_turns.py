"""Times whole processes that take turns: in every round each side runs once,
the order reversed from one round to the next, so a change of load on the
machine falls on every side alike. After one untimed run of each side, prints
each side's median and fastest wall time and its median CPU time (user +
system, children included).

    take_turns.py ROUNDS LABEL=COMMAND [LABEL=COMMAND ...]

A COMMAND is split on blanks; leading NAME=VALUE words are set in its
environment. With --json FILE the medians and minimums are also written there.
"""
import json
import os
import statistics
import subprocess
import sys
import time


def parse(side):
    label, _, command = side.partition("=")
    words = command.split()
    env = {}
    while words and "=" in words[0] and not words[0].startswith("/"):
        name, _, value = words.pop(0).partition("=")
        env[name] = value
    return label, env, words


def once(env, words):
    start = time.perf_counter_ns()
    child = subprocess.Popen(words, env=dict(os.environ, **env), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(words)}")
    return (time.perf_counter_ns() - start) / 1e6, (usage.ru_utime + usage.ru_stime) * 1e3


def main(argv):
    out = None
    if argv[0] == "--json":
        out, argv = argv[1], argv[2:]
    rounds = max(5, int(argv[0]))
    sides = [parse(a) for a in argv[1:]]
    for _, env, words in sides:
        once(env, words)
    wall = {label: [] for label, _, _ in sides}
    cpu = {label: [] for label, _, _ in sides}
    for round_ in range(rounds):
        for label, env, words in sides if round_ % 2 == 0 else reversed(sides):
            took, used = once(env, words)
            wall[label].append(took)
            cpu[label].append(used)
    summary = {}
    for label, _, _ in sides:
        summary[label] = {"median": statistics.median(wall[label]), "fastest": min(wall[label]),
                          "cpu": statistics.median(cpu[label])}
        s = summary[label]
        print(f"  {label:<22} median {s['median']:8.1f} ms  fastest {s['fastest']:8.1f} ms"
              f"  CPU {s['cpu']:8.1f} ms")
    if out:
        with open(out, "w") as f:
            json.dump(summary, f)


main(sys.argv[1:])
