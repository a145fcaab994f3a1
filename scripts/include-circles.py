#!/usr/bin/env python3
"""Which source folder includes which, and every include circle between folders.

Reads the #include "..." lines under src/, resolves each against the including
file's folder and then against src/ (as the build does), and counts an include
from one top-level folder of src/ into another. Prints the folder graph (with
one include that makes each edge, to start from when breaking it), the groups
of folders joined by circles, and every simple circle. Exits 1 when there is a
circle, so a build step can hold the layers.

usage: scripts/include-circles.py [SRC_DIR]
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def top_folder(src, path):
    """The folder of src/ a file lies in, or None for a file right in src/."""
    parts = os.path.relpath(path, src).split(os.sep)
    return parts[0] if len(parts) > 1 else None


def folder_graph(src):
    """edges[a][b] = list of (file, line, included name) for includes from a into b."""
    edges = defaultdict(lambda: defaultdict(list))
    folders = set()
    for dirpath, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            source = top_folder(src, path)
            if source is None:
                continue
            folders.add(source)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                included = match.group(1)
                for base in (dirpath, src):
                    target_path = os.path.normpath(os.path.join(base, included))
                    if os.path.isfile(target_path):
                        break
                else:
                    continue  # a generated or outside header
                target = top_folder(src, target_path)
                if target is not None and target != source:
                    line = text.count("\n", 0, match.start()) + 1
                    edges[source][target].append((os.path.relpath(path, src), line, included))
    return folders, edges


def strongly_connected(folders, edges):
    """Tarjan's groups of folders that reach each other."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            groups.append(sorted(group))

    for v in sorted(folders):
        if v not in index:
            visit(v)
    return [g for g in groups if len(g) > 1]


def simple_circles(group, edges):
    """Every simple circle inside one group, each listed once from its least folder."""
    circles = []
    members = set(group)
    for start in group:
        def walk(v, path):
            for w in sorted(edges[v]):
                if w == start:
                    circles.append(path + [start])
                elif w in members and w > start and w not in path:
                    walk(w, path + [w])
        walk(start, [start])
    return circles


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src"))
    folders, edges = folder_graph(src)

    print("Folder graph (includes from -> into):")
    for a in sorted(folders):
        if not edges[a]:
            print(f"  {a} -> (nothing)")
        for b in sorted(edges[a]):
            file, line, included = edges[a][b][0]
            print(f"  {a} -> {b}: {len(edges[a][b])} includes, e.g. {file}:{line} \"{included}\"")

    groups = strongly_connected(folders, edges)
    circles = [c for g in groups for c in simple_circles(g, edges)]
    print(f"\nFolders joined by include circles: {len(groups)} group(s)")
    for g in groups:
        print("  " + ", ".join(g))
    print(f"\nSimple include circles between folders: {len(circles)}")
    for c in sorted(circles, key=lambda c: (len(c), c)):
        print("  " + " -> ".join(c))
    return 1 if circles else 0


if __name__ == "__main__":
    sys.exit(main())
