#!/usr/bin/env python3
"""Include graph of src/: upward includes between layers and include circles.

Usage: scripts/includegraph.py [--units] [--layers]
Prints every include that runs up the layer order given in LAYERS, then every
circle of files (header and source taken as one unit) with the rooms it spans.
"""
import os
import re
import sys
from collections import defaultdict

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
SRC = os.path.normpath(SRC)

# Folder prefix -> layer; the longest prefix wins. Lowest layer first.
LAYERS = [
    ("platform", ["platform/"]),
    ("core", ["system/"]),
    ("objects", ["objects/"]),
    ("graphics", ["graphics/"]),
    ("physics", ["physics/"]),
    ("components", ["components/"]),
    ("game", ["gamefiles/", "managers/", "ui/", "game/"]),
    ("editor", ["editor/"]),
    ("shell", ["system/shell/", "main.cpp"]),
]
RANK = {name: i for i, (name, _) in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    best, best_len = None, -1
    for name, prefixes in LAYERS:
        for p in prefixes:
            if path.startswith(p) and len(p) > best_len:
                best, best_len = name, len(p)
    return best


def room_of(path):
    return os.path.dirname(path) or "."


def unit_of(path):
    return os.path.splitext(path)[0]


def read_graph():
    edges = defaultdict(set)
    for root, _, files in os.walk(SRC):
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, f)
            rel = os.path.relpath(full, SRC)
            with open(full, encoding="utf-8", errors="replace") as fh:
                for inc in INCLUDE.findall(fh.read()):
                    if os.path.exists(os.path.join(SRC, inc)):
                        edges[rel].add(inc)
    return edges


def strongly_connected(nodes, succ):
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(100000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in succ.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return out


def main():
    edges = read_graph()
    upward = []
    for src, incs in sorted(edges.items()):
        for inc in sorted(incs):
            a, b = layer_of(src), layer_of(inc)
            if a and b and RANK[b] > RANK[a]:
                upward.append((a, b, src, inc))
    if "--links" in sys.argv:
        # Per layer, the lower layers it includes: from a header (PUBLIC) or only from sources.
        public, private = defaultdict(set), defaultdict(set)
        for src, incs in edges.items():
            for inc in incs:
                a, b = layer_of(src), layer_of(inc)
                if a and b and a != b:
                    (public if src.endswith(".h") else private)[a].add(b)
        for name, _ in LAYERS:
            pub = sorted(public[name], key=RANK.get)
            priv = sorted(private[name] - public[name], key=RANK.get)
            print(f"{name}: PUBLIC {' '.join(pub)} PRIVATE {' '.join(priv)}")
        return
    if "--layers" in sys.argv:
        counts = defaultdict(int)
        for src, incs in edges.items():
            for inc in incs:
                a, b = layer_of(src), layer_of(inc)
                if a != b:
                    counts[(a, b)] += 1
        for (a, b), n in sorted(counts.items(), key=lambda x: (RANK[x[0][0]], RANK[x[0][1]])):
            print(f"{a} -> {b}: {n}{'  UPWARD' if RANK[b] > RANK[a] else ''}")
        return
    print(f"upward includes: {len(upward)}")
    for a, b, src, inc in upward:
        print(f"  {a} -> {b}: {src} includes {inc}")
    succ = defaultdict(set)
    nodes = set()
    for src, incs in edges.items():
        for inc in incs:
            u, w = unit_of(src), unit_of(inc)
            nodes.update((u, w))
            if u != w:
                succ[u].add(w)
    circles = strongly_connected(nodes, succ)
    crossing = [c for c in circles if len({room_of(u) for u in c}) > 1]
    print(f"circles: {len(circles)} ({len(crossing)} across rooms)")
    for c in circles:
        rooms = sorted({room_of(u) for u in c})
        print(f"  [{', '.join(rooms)}] {len(c)} units: {' '.join(c)}")
    return 1 if upward or crossing else 0


if __name__ == "__main__":
    sys.exit(main() or 0)
