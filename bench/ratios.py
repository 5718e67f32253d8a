#!/usr/bin/env python3
"""Reads one run's benchmark results and holds the proxy layer to what it is measured against.

usage: ratios.py build/bench.json

Every case is NAME/VARIANT[/ARG]. For each NAME[/ARG] that has a tessary variant, prints its time and its
ratio to every other variant of the same run: twin (the same work by hand), limit (the bare native work),
std (the standard library's idiom) and the peers boost and sigc. Each ratio in CHECKS must stay within its
guard, and is told against its aim where one is set; exits 1 when a guard is exceeded, when a case that CHECKS
needs is missing from the results, or when a case lacks either side of its pair, naming each.
"""
import json
import sys

# (case, variant tessary is divided by, guard, aim). The guard is the most the ratio may be: the ratio of the
# run that README.md gives, or of the worst run of the same code, with room for a loaded machine (wall-clock
# ratios here move by a fifth to a third between runs, the hand-over's by far more: 0.61 to 2.11 over its
# versions), so that a change which makes it clearly worse fails. The aim, where one is set, is what the ratio
# should come to; it is printed as met or missed, and a missed aim doesn't fail the run: the guard holds the
# ratio to what was measured.
CHECKS = [
    ("MemberCall", "twin", 1.4, 1.15),
    ("DerivedMemberCall", "twin", 1.5, 1.15),
    *[(f"ConvertIds/{count}", "twin", 1.4, 1.2) for count in (100, 1000, 10000, 100000, 1000000)],
    ("HandOver", "twin", 2.5, 1.2),
    ("Raise/8", "boost", 1.3, 1.0),
    ("WrapObject", "twin", 1.4, None),
    ("ArrAppend", "twin", 1.8, None),
    ("MapFind", "twin", 1.2, None),
    ("BridgeCall", "twin", 1.7, None),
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
    misses = []
    for case in cases:
        ours = times[(case, "tessary")]
        beside = "  ".join(f"{variant} {ours / times[(case, variant)]:6.2f}" for variant in VARIANTS
                           if (case, variant) in times)
        print(f"{case:26s} {ours:12.1f} ns   tessary over: {beside or 'NOTHING'}")
        if not beside:
            misses.append(case)  # a case with nothing to hold it to
    for case in sorted({case for case, variant in times} - set(cases)):
        print(f"{case:26s} MISSING {case}/tessary beside {', '.join(v for c, v in times if c == case)}")
        misses.append(case)
    for case, against, guard, aim in CHECKS:
        ours, theirs = times.get((case, "tessary")), times.get((case, against))
        if ours is None or theirs is None:
            missing = [f"{case}/{v}" for v, t in (("tessary", ours), (against, theirs)) if t is None]
            print(f"{case:26s} MISSING {', '.join(missing)}")
            misses.append(case)
            continue
        ratio = ours / theirs
        verdict = "ok" if ratio <= guard else "WORSE"
        goal = "" if aim is None else f"  aim {aim} {'met' if ratio <= aim else 'missed'}"
        print(f"{case:26s} tessary/{against} {ratio:5.2f} (guard {guard})  {verdict}{goal}")
        if ratio > guard:
            misses.append(case)
    if misses:
        print("failed: " + ", ".join(dict.fromkeys(misses)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
