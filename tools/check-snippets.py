#!/usr/bin/env python3
"""Checks that the code quoted in the guide is still the code in the tree.

usage: check-snippets.py [FILE.md ...]    (default: README.md and docs/*.md)

A fenced block whose opening fence comes right after a line `<!-- verbatim: PATH -->` must appear, line for
line, in PATH (relative to the repository root). Prints each block that no longer does and exits 1.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MARKER = re.compile(r"^<!-- verbatim: (\S+) -->$")


def check(page):
    lines = page.read_text().splitlines()
    failures = []
    for number, line in enumerate(lines):
        marker = MARKER.match(line)
        if not marker:
            continue
        where = f"{page.relative_to(ROOT)}:{number + 1}"
        if number + 1 >= len(lines) or not lines[number + 1].startswith("```"):
            failures.append(f"{where}: no fenced block follows the marker")
            continue
        end = next((i for i in range(number + 2, len(lines)) if lines[i].startswith("```")), None)
        if end is None:
            failures.append(f"{where}: the block is never closed")
            continue
        source = ROOT / marker.group(1)
        if not source.is_file():
            failures.append(f"{where}: {marker.group(1)} does not exist")
            continue
        block = "\n" + "\n".join(lines[number + 2 : end]) + "\n"
        if block not in "\n" + source.read_text():
            failures.append(f"{where}: the block no longer appears verbatim in {marker.group(1)}")
    return failures


def main(arguments):
    pages = [pathlib.Path(a).resolve() for a in arguments] or [ROOT / "README.md", *sorted(ROOT.glob("docs/*.md"))]
    failures = [failure for page in pages for failure in check(page)]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
