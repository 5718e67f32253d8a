#!/usr/bin/env python3
"""Writes bench/README.md from one run: its times, the verdicts ratios.py gave, and instruction counts.

usage: report.py RESULTS.json VERDICTS.json --bench BINARY [--jobs N] [--out bench/README.md]

The instructions of a case are counted with callgrind, as the difference between two runs of the benchmark
program that do that case alone for k and for 3k iterations, divided by 2k: what the program does to start,
to set the case up and to end cancels out. k is chosen from the case's time so that each run is short.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import tempfile

from ratios import AIMS, read

# What each case does, in the words of the tables.
WHAT = {
    "MemberCall": "a scalar getter of a referencing proxy",
    "DerivedMemberCall": "the same on a derived proxy",
    "WrapObject": "a native pointer wrapped in a new proxy and dropped",
    "BridgeCall": "a native call through a bridge to an add-in",
    "OwnedProxy": "an owning proxy made for a new native object and disposed",
    "HandOver": "256 owning proxies dropped undisposed, finalized, handed to the hospice, drained",
    "ArrAppend": "1,000 ids appended to a native array, against `vector::push_back`",
    "MapFind": "`find` among 1,000 ids in the native map, against `std::map`",
}
# Operations an iteration does, where it does more than one, and what one is.
PER = {"HandOver": (256, "object")}
RAISE_COUNTS = (1, 8, 64, 512)
COUNTED_RAISES = (1, 8, 64)
RAISE_PEERS = ["boost", "sigc", "boost_locked"]


def what(case):
    name, *arg = case.split("/")
    if name == "ConvertIds":
        return f"{int(arg[0]):,} ids to a managed list and back"
    if name == "Raise":
        return f"a raise to {arg[0]} handler{'s' if arg[0] != '1' else ''}"
    return WHAT.get(name, case)


def per(case):
    name, *arg = case.split("/")
    if name == "ConvertIds":
        return int(arg[0]), "id"
    return PER.get(name, (1, ""))


def duration(ns):
    for unit, scale in (("ms", 1e6), ("µs", 1e3), ("ns", 1)):
        if ns >= scale or unit == "ns":
            value = ns / scale
            digits = 2 if value < 10 else 1 if value < 100 else 0
            return f"{value:,.{digits}f} {unit}"


def instructions(binary, case, variant, iterations):
    """Callgrind's count for one run of the case's variant alone."""
    name, *arg = case.split("/")
    selected = f"^{re.escape(name)}/{variant}" + "".join(f"/{a}" for a in arg) + r"(/iterations:[0-9]+)?(/real_time)?$"
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", binary,
                        f"--benchmark_filter={selected}", "--benchmark_repetitions=1"],
                       env={**os.environ, "TESSARY_BENCH_ITERATIONS": str(iterations)}, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    raise RuntimeError(f"callgrind gave no total for {case}/{variant}")


def count(binary, times, pairs, jobs):
    """{(case, variant): instructions per operation} for each pair, k and 3k iterations apart."""
    def one(pair):
        ns = times[pair]
        k = max(1, round(3e6 / ns))
        short, long = (instructions(binary, pair[0], pair[1], n) for n in (k, 3 * k))
        return pair, (long - short) / (2 * k) / per(pair[0])[0]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return dict(pool.map(one, pairs))


def tree():
    head = subprocess.run(["git", "describe", "--always", "--dirty"], capture_output=True, text=True).stdout.strip()
    allocator = "the global heap (`operator new`)"
    return head, allocator


def compiler(results):
    with open(results) as f:
        context = json.load(f)["context"]
    version = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.splitlines()
    return context, version[0] if version else "c++"


def verdict_text(v):
    if "second" not in v:
        return f"{v['aim']}, {'met' if v['met'] else 'missed'}"
    return (f"{v['aim']}, missed; second run {v['second']['ratio']:.2f}, "
            f"{'met' if v['met'] else 'missed'}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("verdicts")
    parser.add_argument("--bench", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", default="bench/README.md")
    args = parser.parse_args()

    times = read(args.results)
    with open(args.verdicts) as f:
        decided = json.load(f)
    verdicts = {v["case"]: v for v in decided["verdicts"]}
    pairs = [(case, variant) for case, against, _ in AIMS for variant in ("tessary", against)]
    pairs += [(f"Raise/{n}", variant) for n in COUNTED_RAISES for variant in ["tessary", "boost", "sigc"]]
    pairs = [pair for pair in dict.fromkeys(pairs) if pair in times]
    counts = count(args.bench, times, pairs, args.jobs)
    head, allocator = tree()
    context, cxx = compiler(args.results)
    start = ", ".join(f"{x:.1f}" for x in context.get("load_avg", []))
    after = ", ".join(f"{x:.1f}" for x in decided["load_after"])

    lines = [
        "# Benchmarks",
        "",
        "Written by `bench/report.py` from one `make bench` run; do not edit by hand. `docs/architecture.md`",
        "says where the time goes.",
        "",
        f"Tree `{head}`, built in the release preset by {cxx}.",
        f"The library's objects and the twins' blocks come from {allocator}. Times are medians of the repetitions of one run, interleaved at random, on",
        f"{context.get('num_cpus', '?')} cores shared with other work: load average (1, 5 and 15 minutes)",
        f"{start} as the run began and {after} as it ended. Each case through the proxy layer (`tessary`) is",
        "held to a hand-written twin that does the same work with the same allocator and the same atomic",
        "operations, or to a peer; the bare native work (`limit`) and the standard library's idiom (`std`)",
        "stand beside it.",
        "An aim missed in the run is measured once more, alone; that second run is given where there is one.",
        "",
        "Instructions are counted by callgrind per operation (per iteration, per id of a conversion, per",
        "object of the hand-over, both threads together), as the difference between a run of k and one of 3k",
        "iterations of the case alone, so that setting up and the benchmark's own work are not counted.",
        "",
        "| case | tessary | held to | its time | ratio | aim | instructions, tessary | held to |",
        "|---|---|---|---|---|---|---|---|",
    ]
    for case, against, _ in AIMS:
        if case.startswith("Raise/") or (case, "tessary") not in times or (case, against) not in times:
            continue
        v = verdicts.get(case)
        ours, theirs = times[(case, "tessary")], times[(case, against)]
        unit = per(case)[1]
        per_text = f" per {unit}" if unit else ""
        lines.append(f"| {what(case)} | {duration(ours)} | `{against}` | {duration(theirs)} | {ours / theirs:.2f} | "
                     f"{verdict_text(v) if v else ''} | {counts.get((case, 'tessary'), 0):,.0f}{per_text} | "
                     f"{counts.get((case, against), 0):,.0f} |")
    cell = lambda case, variant: duration(times[(case, variant)]) if (case, variant) in times else ""
    lines += [
        "",
        "A raise of a cancellable document event to handlers that do nothing, each raise with arguments made",
        "for it. `boost` is Boost.Signals2 without locks (`dummy_mutex`), as the dispatcher takes none, and the",
        "raise is held to it; `boost_locked` is its default, which locks once a raise and once a slot; `sigc` is",
        "libsigc++ 3; `std` a copy-on-write list of `std::function` that a raise takes as it is when it begins;",
        "`limit` a plain loop over the same functions.",
        "",
        "| raise to | tessary | `boost` | ratio | aim | `sigc` | `boost_locked` | `std` | limit | instructions: tessary, boost, sigc |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for n in RAISE_COUNTS:
        case = f"Raise/{n}"
        if (case, "tessary") not in times:
            continue
        ours = times[(case, "tessary")]
        ratio = f"{ours / times[(case, 'boost')]:.2f}" if (case, "boost") in times else ""
        v = verdicts.get(case)
        counted = ", ".join(f"{counts[(case, variant)]:,.0f}" for variant in ("tessary", "boost", "sigc")
                            if (case, variant) in counts)
        lines.append(f"| {n} | {duration(ours)} | {cell(case, 'boost')} | {ratio} | {verdict_text(v) if v else ''} | "
                     f"{cell(case, 'sigc')} | {cell(case, 'boost_locked')} | {cell(case, 'std')} | "
                     f"{cell(case, 'limit')} | {counted} |")
    held = [case for case, _, _ in AIMS if not case.startswith("Raise/")]
    lines += [
        "",
        "Unchecked beside them, the bare native work and the standard library's idiom:",
        "",
        "| case | tessary | limit | std |",
        "|---|---|---|---|",
    ]
    for case in held:
        if (case, "tessary") in times and ((case, "limit") in times or (case, "std") in times):
            lines.append(f"| {what(case)} | {cell(case, 'tessary')} | {cell(case, 'limit')} | {cell(case, 'std')} |")
    lines += [
        "",
        "The native containers that conversions stand on, against the standard library's:",
        "",
        "| case | tessary | twin | ratio |",
        "|---|---|---|---|",
    ]
    for case in sorted({case for case, variant in times if variant == "tessary"} - set(held)):
        if case.startswith("Raise/") or (case, "twin") not in times:
            continue
        lines.append(f"| {what(case)} | {cell(case, 'tessary')} | {cell(case, 'twin')} | "
                     f"{times[(case, 'tessary')] / times[(case, 'twin')]:.2f} |")
    lines += [
        "",
        "The `std` column of the hand-over is a worker that takes its queue's lock once per object; of a",
        "conversion, a `vector` of `make_shared` ids; of an owning proxy, `make_unique` of the native object.",
        "",
    ]
    with open(args.out, "w") as f:
        f.write("\n".join(lines))
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
