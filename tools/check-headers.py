#!/usr/bin/env python3
"""Checks that tessary/Tessary.h gives an add-in the whole public surface.

- Each folder of the proxy layer has a header named after it (core/ -> Core.h) that includes, itself, every
  other header of the folder and its subfolders; Tessary.h includes every such folder header.
- Every header of proxy/ and runtime/ is reached from Tessary.h.
- tests/outside/Names.cpp includes Tessary.h alone and names something that each of those headers defines
  (a class, struct or enum, a family line's class, a macro, or for a header of functions only, a function),
  so that the compiler sees that everything reached is usable. Headers that define nothing of their own and
  only gather others are exempt.

Prints each fault and exits 1.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
UMBRELLA = "tessary/Tessary.h"
OUTSIDE = ROOT / "tests" / "outside" / "Names.cpp"

INCLUDE = re.compile(r'^\s*#\s*include\s+"(tessary/[^"]+)"', re.M)
# A definition, not a forward declaration: the name is followed by a base clause or a body.
TYPE = re.compile(
    r"^[ \t]*(?:template\s*<[^;{]*?>\s*)?(?:class|struct|union)\s+(?:alignas\([^)]*\)\s*)?(\w+)(?:<[^;{]*?>)?"
    r"(?:\s+final)?\s*(?::(?!:)|\{)",
    re.M,
)
ENUM = re.compile(r"^[ \t]*enum\s+(?:class\s+|struct\s+)?(\w+)", re.M)
FAMILY_LINE = re.compile(r"^TESSARY_\w+_PROXY\((\w+)\s*,", re.M)
MACRO = re.compile(r"^#define\s+(\w+)", re.M)
FUNCTION = re.compile(r"^(?:(?:inline|constexpr|\[\[[\w:]+\]\])\s+)*[\w:<>]+[\s*&]+(\w+)\s*\(", re.M)
WORD = re.compile(r"\b\w+\b")


def read(relative):
    return (SRC / relative).read_text()


def without_macro_bodies(text):
    """The text without the continued lines of macro definitions, whose classes are templates of names."""
    return re.sub(r"^#define[^\n]*\\\n(?:[^\n]*\\\n)*[^\n]*\n", lambda m: m.group(0).split("\n", 1)[0] + "\n", text,
                  flags=re.M)


def defined_names(text):
    body = without_macro_bodies(text)
    names = set(TYPE.findall(body)) | set(ENUM.findall(body)) | set(FAMILY_LINE.findall(body))
    names |= set(MACRO.findall(text))
    if not names:
        names = set(FUNCTION.findall(body))
    return names


def reached_from(start):
    seen, pending = set(), [start]
    while pending:
        header = pending.pop()
        if header in seen or not (SRC / header).is_file():
            continue
        seen.add(header)
        pending += INCLUDE.findall(read(header))
    return seen


def headers_under(folder):
    return sorted(p.relative_to(SRC).as_posix() for p in (SRC / folder).rglob("*.h"))


def main():
    faults = []
    folder_headers = []
    for folder in sorted(p for p in (SRC / "tessary" / "proxy").iterdir() if p.is_dir()):
        relative = folder.relative_to(SRC).as_posix()
        folder_header = f"{relative}/{folder.name.capitalize()}.h"
        if not (SRC / folder_header).is_file():
            faults.append(f"src/{relative}/ has no folder header {folder.name.capitalize()}.h")
            continue
        folder_headers.append(folder_header)
        included = set(INCLUDE.findall(read(folder_header)))
        for header in headers_under(relative):
            if header != folder_header and header not in included:
                faults.append(f"src/{folder_header} doesn't include {header}")
    umbrella_includes = set(INCLUDE.findall(read(UMBRELLA)))
    for folder_header in folder_headers:
        if folder_header not in umbrella_includes:
            faults.append(f"src/{UMBRELLA} doesn't include {folder_header}")

    public = headers_under("tessary/proxy") + headers_under("tessary/runtime")
    reached = reached_from(UMBRELLA)
    faults += [f"src/{header} is not reached from {UMBRELLA}" for header in public if header not in reached]

    outside = OUTSIDE.read_text()
    outside_includes = re.findall(r'^\s*#\s*include\s+[<"]([^">]+)[">]', outside, re.M)
    if outside_includes != [UMBRELLA]:
        faults.append(f"{OUTSIDE.relative_to(ROOT)} must include {UMBRELLA} and nothing else")
    # What the program names in code, not in its comments or texts.
    words = set(WORD.findall(re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', " ", outside, flags=re.S)))
    for header in public:
        names = defined_names(read(header))
        if names and not names & words:
            example = sorted(names, key=lambda name: (name.startswith("API"), name))[0]
            faults.append(f"{OUTSIDE.relative_to(ROOT)} names nothing of {header} (such as {example})")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
