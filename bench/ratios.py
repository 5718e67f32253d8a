#!/usr/bin/env python3
"""Reads one run's benchmark results and holds the proxy layer to what it is measured against.

usage: ratios.py build/bench.json

Every case is NAME/VARIANT[/ARG]. For each NAME[/ARG] that has a tessary variant, prints its time and its
ratio to every other variant of the same run: twin (the same work by hand), limit (the bare native work),
std (the standard library's idiom) and the peers boost and sigc. Each ratio in CHECKS must be met; exits 1
when one is missed or when a case it needs is missing from the results, naming it.
"""
import json
import sys

# (case, variant tessary is divided by, the most the ratio may be). The first are the aims: a member call
# within 1.15 of its twin, every conversion within 1.2 of its twin, the hand-over within 1.2 of the queue that
# is taken whole, and a raise to 8 handlers at or below Boost.Signals2.
CHECKS = [
    ("MemberCall", "twin", 1.15),
    ("DerivedMemberCall", "twin", 1.15),
    *[(f"ConvertIds/{count}", "twin", 1.2) for count in (100, 1000, 10000, 100000, 1000000)],
    ("HandOver", "twin", 1.2),
    ("Raise/8", "boost", 1.0),
    # No aim is set for these; each limit is its ratio as measured with room for a loaded machine, so that
    # it catches a change that makes it worse.
    ("WrapObject", "twin", 1.2),
    ("ArrAppend", "twin", 1.8),
    ("MapFind", "twin", 1.2),
    ("BridgeCall", "twin", 2.2),
]
VARIANTS = ["twin", "limit", "std", "boost", "sigc"]


def split(name):
    """'ConvertIds/tessary/1000' -> ('ConvertIds/1000', 'tessary'); a trailing 'real_time' is dropped."""
    parts = [part for part in name.split("/") if part != "real_time"]
    if len(parts) < 2:
        return name, ""
    return "/".join([parts[0]] + parts[2:]), parts[1]


def read(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    # Medians of the repetitions where there are some, the single run otherwise.
    for run in runs:
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                times[split(run["run_name"])] = run["real_time"] if "real_time" in run["run_name"] else run["cpu_time"]
        else:
            key = split(run["name"])
            if key not in times:
                times[key] = run["real_time"] if "real_time" in run["name"] else run["cpu_time"]
    return times


def main(path):
    times = read(path)
    cases = sorted({case for case, variant in times if variant == "tessary"}, key=lambda c: (c.split("/")[0], len(c), c))
    for case in cases:
        ours = times[(case, "tessary")]
        beside = "  ".join(f"{variant} {ours / times[(case, variant)]:6.2f}" for variant in VARIANTS
                           if (case, variant) in times)
        print(f"{case:26s} {ours:12.1f} ns   tessary over: {beside}")
    misses = []
    for case, against, most in CHECKS:
        ours, theirs = times.get((case, "tessary")), times.get((case, against))
        if ours is None or theirs is None:
            missing = [f"{case}/{v}" for v, t in (("tessary", ours), (against, theirs)) if t is None]
            print(f"{case:26s} MISSING {', '.join(missing)}")
            misses.append(case)
            continue
        ratio = ours / theirs
        verdict = "ok" if ratio <= most else "MISS"
        print(f"{case:26s} tessary/{against} {ratio:5.2f} (at most {most})  {verdict}")
        if ratio > most:
            misses.append(case)
    if misses:
        print("missed: " + ", ".join(misses))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
