#!/usr/bin/env python3
"""Prints the scaling table from the lines of tessary_scaling (read from a file or stdin).

Each operation's slope is the least-squares fit of log(time) on log(n). An operation meets its aim when the
slope stays at most 1.1 where its work is linear in n (aim 1), and at most 0.2 where it is constant (aim 0).
"""
import math
import sys


def slope(points):
    xs = [math.log(n) for n, _ in points]
    ys = [math.log(t) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def shown(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    source = open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin
    rows = {}
    for line in source:
        operation, n, ns, aim = line.rstrip("\n").split("\t")
        rows.setdefault(operation, (int(aim), []))[1].append((int(n), float(ns)))
    print("| operation | per operation at n = " + " / ".join(f"{n:,}" for n, _ in next(iter(rows.values()))[1]) +
          " | slope | aim |")
    print("|---|---|---|---|")
    missed = 0
    for operation, (aim, points) in rows.items():
        fitted = slope(points)
        limit = 1.1 if aim == 1 else 0.2
        met = fitted <= limit
        missed += not met
        print(f"| {operation} | {' / '.join(shown(t) for _, t in points)} | {fitted:.2f} | "
              f"{'at most' if met else 'MISSED: at most'} {limit} |")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
