#!/usr/bin/env python3
"""Holds the proxy layer to its aims in one benchmark run.

usage: ratios.py RESULTS.json [--bench BINARY] [--repetitions N] [--verdicts OUT.json]

Every case is NAME/VARIANT[/ARG]. For each NAME[/ARG] that has a tessary variant, prints its time and its
ratio to every other variant of the same run: twin (the same work by hand), limit (the bare native work),
std (the standard library's idiom) and the peers. Each ratio in AIMS must come to its aim in this run. A
case that misses it is run a second time, alone (the two sides of its ratio, interleaved as before), and
passes only if that second run meets the aim: that one rerun is all the allowance a loaded machine gets.
Without --bench there is no second run. Exits 1 when an aim is still missed, when a case that AIMS needs is
missing from the results, or when a case lacks either side of its pair, naming each. --verdicts writes what
was decided, for report.py.
"""
import argparse
import json
import re
import subprocess
import sys
import tempfile

# (case, the variant tessary is divided by, the most that ratio may be).
AIMS = [
    ("MemberCall", "twin", 1.15),
    ("DerivedMemberCall", "twin", 1.15),
    ("WrapObject", "twin", 1.15),
    ("BridgeCall", "twin", 1.15),
    *[(f"ConvertIds/{count}", "twin", 1.2) for count in (100, 1000, 10000, 100000, 1000000)],
    ("OwnedProxy", "std", 2.0),
    ("HandOver", "twin", 1.2),
    ("Raise/1", "boost", 2.0),
    ("Raise/8", "boost", 1.0),
]
VARIANTS = ["twin", "limit", "std", "boost", "boost_locked", "sigc"]


def split(name):
    """'ConvertIds/tessary/1000' -> ('ConvertIds/1000', 'tessary'); a trailing 'real_time' is dropped."""
    parts = [part for part in name.split("/") if part != "real_time"]
    if len(parts) < 2:
        return name, ""
    return "/".join([parts[0]] + parts[2:]), parts[1]


def read(path):
    """{(case, variant): ns per iteration}, the median of the repetitions where there are some."""
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    for run in runs:
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                times[split(run["run_name"])] = run["real_time"] if "real_time" in run["run_name"] else run["cpu_time"]
        else:
            key = split(run["name"])
            if key not in times:
                times[key] = run["real_time"] if "real_time" in run["name"] else run["cpu_time"]
    return times


def load_average():
    with open("/proc/loadavg") as f:
        return [float(value) for value in f.read().split()[:3]]


def pattern(case, variants):
    """The filter that selects the given variants of a case, and nothing else."""
    name, *arg = case.split("/")
    return f"^{re.escape(name)}/({'|'.join(variants)})" + "".join(f"/{re.escape(a)}" for a in arg) + "(/real_time)?$"


def rerun(binary, repetitions, case, against):
    """The case's two sides run again on their own: their times, and the load average the run began under."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([binary, f"--benchmark_filter={pattern(case, ['tessary', against])}",
                        "--benchmark_enable_random_interleaving=true", f"--benchmark_repetitions={repetitions}",
                        "--benchmark_report_aggregates_only=true", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        with open(out.name) as f:
            load = json.load(f)["context"].get("load_avg", [])
        return read(out.name), load


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("--bench", help="the benchmark program, for the second run of a missed case")
    parser.add_argument("--repetitions", type=int, default=7)
    parser.add_argument("--verdicts")
    args = parser.parse_args()

    times = read(args.results)
    after = load_average()
    cases = sorted({case for case, variant in times if variant == "tessary"}, key=lambda c: (c.split("/")[0], len(c), c))
    failures = []
    for case in cases:
        ours = times[(case, "tessary")]
        beside = "  ".join(f"{variant} {ours / times[(case, variant)]:6.2f}" for variant in VARIANTS
                           if (case, variant) in times)
        print(f"{case:26s} {ours:12.1f} ns   tessary over: {beside or 'NOTHING'}")
        if not beside:
            failures.append(case)  # a case with nothing to hold it to
    for case in sorted({case for case, variant in times} - set(cases)):
        print(f"{case:26s} MISSING {case}/tessary beside {', '.join(v for c, v in times if c == case)}")
        failures.append(case)

    verdicts = []
    for case, against, aim in AIMS:
        ours, theirs = times.get((case, "tessary")), times.get((case, against))
        if ours is None or theirs is None:
            missing = [f"{case}/{v}" for v, t in (("tessary", ours), (against, theirs)) if t is None]
            print(f"{case:26s} MISSING {', '.join(missing)}")
            failures.append(case)
            continue
        verdict = {"case": case, "against": against, "aim": aim, "ratio": ours / theirs}
        line = f"{case:26s} tessary/{against} {verdict['ratio']:5.2f} (aim {aim})"
        if verdict["ratio"] <= aim:
            verdict["met"] = True
            print(f"{line}  met")
        elif args.bench:
            again, load = rerun(args.bench, args.repetitions, case, against)
            ours2, theirs2 = again.get((case, "tessary")), again.get((case, against))
            verdict["second"] = {"tessary": ours2, against: theirs2, "ratio": ours2 / theirs2, "load": load}
            verdict["met"] = verdict["second"]["ratio"] <= aim
            print(f"{line}  missed; second run {verdict['second']['ratio']:5.2f}: "
                  f"{'met' if verdict['met'] else 'MISSED'}")
        else:
            verdict["met"] = False
            print(f"{line}  MISSED")
        if not verdict["met"]:
            failures.append(case)
        verdicts.append(verdict)

    if args.verdicts:
        with open(args.verdicts, "w") as f:
            json.dump({"verdicts": verdicts, "load_after": after, "failures": list(dict.fromkeys(failures))}, f,
                      indent=1)
    if failures:
        print("failed: " + ", ".join(dict.fromkeys(failures)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
