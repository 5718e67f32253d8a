#!/usr/bin/env python3
"""Reads the benchmark results and checks each NAME/tessary against NAME/std.

usage: ratios.py build/bench.json
Prints one line per pair with the measured ratio and the most it may be, and the per-id times of
ConvertIds; exits 1 when a ratio is missed, naming the pair.
"""
import json
import sys

LIMITS = {
    "MemberCall": 1.25,
    "DerivedMemberCall": 1.5,
    "WrapObject": 4.0,
    "ArrAppend": 3.0,
    "MapFind": 1.2,
    "BridgeCall": 2.0,
    "RaiseEvent8": 6.0,
}


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    # Medians of repeated runs where there are some, the single run otherwise.
    for run in runs:
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                times[run["run_name"]] = run["cpu_time"]
        else:
            times.setdefault(run["name"], run["cpu_time"])
    misses = []
    for name, limit in LIMITS.items():
        ours, theirs = times.get(name + "/tessary"), times.get(name + "/std")
        if ours is None or theirs is None:
            continue
        ratio = ours / theirs
        verdict = "ok" if ratio <= limit else "MISS"
        print(f"{name:20s} {ours:10.1f} ns vs {theirs:10.1f} ns  ratio {ratio:5.2f} (at most {limit})  {verdict}")
        if ratio > limit:
            misses.append(name)
    small, large = times.get("ConvertIds/1000"), times.get("ConvertIds/100000")
    if small and large:
        per_small, per_large = small / 1000, large / 100000
        growth = per_large / per_small
        verdict = "ok" if growth <= 2 else "MISS"
        print(f"{'ConvertIds':20s} {per_small:10.2f} ns/id at 1000, {per_large:.2f} ns/id at 100000"
              f"  growth {growth:5.2f} (at most 2)  {verdict}")
        if growth > 2:
            misses.append("ConvertIds")
    if misses:
        print("missed: " + ", ".join(misses))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
