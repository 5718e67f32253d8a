#!/usr/bin/env python3
"""Checks that the names the guide and the headers' opening comments offer are names in the code.

usage: check-names.py

It reads README.md and docs/*.md (their code spans, and the fenced blocks that no `<!-- verbatim: ... -->`
marker covers: check-snippets.py checks those) and the comment that opens each header under src/. Of what
they offer, these must exist:

- a path (`proxy/core/MemberShell.h`, `fundil/`, `*Family.h`): a file or folder of the tree;
- a function, a member function or a macro that is called (`shell(this)`, `get_Id()`, `X(...)`): something
  the code calls or declares that way, in a header, a test, an example or a benchmark;
- a qualified name (`ApplicationProxy::add_DocumentSaving`): each of its parts, as a name in the code;
- a name written in CamelCase (`InvalidObjectExceptionProxy`): a name in the code.

Names that macros paste together count when a macro of the tree can paste them, and `<Placeholder>` in a
name stands for any part. Code is read without its comments and string literals; the body of a source
file under src/ doesn't count, since an add-in can't call what only a source file declares. Prints each
name that is not in the code and exits 1.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODE_SUFFIXES = {".h", ".cpp"}
OTHER_FILES = ["Makefile", "CMakePresets.json", ".ci/run", "tools/deps.sh"]
MADE = {"build"}  # what the build writes, which a fresh tree lacks
KEYWORDS = set(
    "alignas auto bool break case catch char class const constexpr continue default delete do double else enum "
    "explicit extern false final float for friend if inline int long mutable namespace new noexcept nullptr "
    "operator override private protected public return short signed sizeof static struct switch template this "
    "throw true try typedef typename union unsigned using virtual void volatile while requires concept".split()
)
COMMANDS = ("make ", "cmake ", "ctest ", "cat ", "grep ", "python3 ", "sudo ", "apt-get ", "git ", "JOBS=")

IDENT = r"[A-Za-z_]\w*"
CALLED = re.compile(rf"({IDENT})\s*(?:<[^;{{}}()]*>)?\s*\(")
# In the guide's code a call is written without a blank before its parenthesis; "objects (a beam" is prose.
CALLED_TIGHT = re.compile(rf"({IDENT})(?:<[^;{{}}()]*>)?\(")
QUALIFIED = re.compile(rf"(?<![\w:])((?:{IDENT}::)+{IDENT})")
CAMEL = re.compile(r"(?<![\w:])(?:[A-Z][a-z0-9]+){1,}[A-Z]\w*|(?<![\w:])[A-Z]{2,}[a-z]\w*")
STRING = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])\'')


def tree_files():
    """The files of the tree: tracked ones and new ones not ignored, or all but build/ outside a checkout."""
    try:
        listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                                capture_output=True, text=True, check=True).stdout.split("\n")
        files = [ROOT / name for name in listed if name]
    except (OSError, subprocess.CalledProcessError):
        files = [p for p in ROOT.rglob("*") if p.relative_to(ROOT).parts[0] not in MADE | {".git"}]
    return sorted(p for p in files if p.is_file())


TREE = tree_files()
PATHS = {p.relative_to(ROOT).as_posix() for p in TREE}
PATHS |= {folder.as_posix() for p in TREE for folder in p.relative_to(ROOT).parents if folder.parts}


def strip_code(text):
    """C++ text without comments and string literals."""
    out = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'', " ", text, flags=re.S)
    return re.sub(r'R"(\w*)\(.*?\)\1"', " ", out, flags=re.S)


class Code:
    """The names of the tree: every identifier, those called or declared as functions, and pasted ones."""

    def __init__(self):
        self.words, self.called, self.spelled, self.pastes = set(), set(), set(), []
        for path in TREE:
            relative = path.relative_to(ROOT).as_posix()
            if path.suffix not in CODE_SUFFIXES or (relative.startswith("src/") and path.suffix == ".cpp"):
                continue
            text = path.read_text()
            code = strip_code(text)
            self.spelled |= {w for s in STRING.findall(text) for w in re.findall(IDENT, s)}
            self.words |= set(re.findall(IDENT, code))
            self.called |= set(CALLED.findall(code))
            self.called |= set(re.findall(rf"^\s*#\s*define\s+({IDENT})", text, re.M))
            self.pastes += self.paste_patterns(text)
        cmake = [p for p in TREE if p.name == "CMakeLists.txt"]
        for path in [ROOT / name for name in OTHER_FILES] + cmake:
            if path.is_file():
                text = re.sub(r"#[^\n]*", " ", path.read_text())
                self.words |= set(re.findall(IDENT, text))
                if path.name == "CMakeLists.txt":
                    self.called |= set(CALLED.findall(text))

    @staticmethod
    def paste_patterns(text):
        patterns = []
        for match in re.finditer(r"^\s*#\s*define\s+\w+\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", text, re.M):
            parameters = {p.strip() for p in match.group(1).split(",")}
            for chain in re.findall(r"\w+(?:\s*##\s*\w+)+", match.group(2)):
                parts = [p.strip() for p in chain.split("##")]
                regex = "".join(r"\w+" if p in parameters else re.escape(p) for p in parts)
                patterns.append(re.compile(regex + r"\Z"))
        return patterns

    def pasted(self, name):
        return any(p.match(name) for p in self.pastes)

    def knows(self, name, called=False):
        if "<" in name:  # API<Native>ProxyTypeConverter: any name of that shape
            shape = re.compile("".join(r"\w+" if part.startswith("<") else re.escape(part)
                                       for part in re.split(r"(<\w+>)", name)) + r"\Z")
            return any(shape.match(word) for word in self.words)
        if called:
            return name in self.called or self.pasted(name)
        # The system's own texts count too: a managed namespace such as DB::Structure is spelled only in them.
        return name in self.words or name in self.spelled or self.pasted(name)


def names_in_code(line, local):
    """What a line of example code offers: called names, qualified names' parts and CamelCase names."""
    line = STRING.sub('""', line)
    found = []
    for name in CALLED_TIGHT.findall(line):
        if name not in KEYWORDS and name not in local and len(name) > 1:
            found.append((name, True))
    for qualified in QUALIFIED.findall(line):
        parts = qualified.split("::")
        if parts[0] == "std":
            continue
        found += [(part, False) for part in parts if part not in local]
    # What an example makes with gcnew is the add-in's own class.
    line = re.sub(r"gcnew<[^<>]*(?:<[^<>]*>[^<>]*)*>", "gcnew", line)
    found += [(name, False) for name in CAMEL.findall(line) if name not in local]
    return found


def names_in_prose(line):
    """What a line of prose offers: names written as calls, and qualified names."""
    found = [(name, True) for name in re.findall(rf"(?<![\w.-])({IDENT})(?:<[\w:, .]*>)?\((?![\s)]*$)", line)]
    found = [(n, c) for n, c in found if len(n) > 1]
    for qualified in QUALIFIED.findall(line):
        parts = qualified.split("::")
        if parts[0] != "std":
            found += [(part, False) for part in parts]
    return found


def declared_locally(lines):
    """Classes and functions an example declares for itself."""
    text = "\n".join(lines)
    local = set(re.findall(rf"\b(?:class|struct)\s+({IDENT})", text))
    # A function it defines, and a member of its own class: void Execute(...) override { ... }, Engine::Get(...) {
    for scope, name in re.findall(rf"^\s*(?:[\w:<>,*&]+\s+)+(?:({IDENT})::)?({IDENT})\s*\([^;]*\)\s*(?:const\s*)?"
                                  rf"(?:override\s*)?\{{", text, re.M):
        local |= {scope, name} - {""}
    # A variable built by its constructor: FillPattern hatch(L"Diagonal");
    for kind, name in re.findall(rf"(?:^|;)\s*(?:const\s+)?({IDENT})(?:<[^;()]*>)?[\s*&]+({IDENT})[({{]", text, re.M):
        if kind not in KEYWORDS:
            local.add(name)
    return local


def path_exists(span):
    """Whether a file or folder of the tree ends in this path; * and <Placeholder> stand for any name part."""
    span = span.rstrip("/")
    if span.split("/")[0] in MADE:
        return True
    pattern = re.compile(r"(?:^|/)" + re.sub(r"\\\*|<\w+>", "[^/]*", re.escape(span)) + r"\Z")
    return any(pattern.search(path) for path in PATHS)


def check_span(span, code):
    span = span.strip().rstrip(",")
    if span.startswith(COMMANDS) or not re.search(r"[A-Za-z_]", STRING.sub("", span)):
        return []
    if re.fullmatch(r"[\w.*<>-]+(/[\w.*<>-]*)*", span) and ("/" in span or re.search(r"\.\w+$", span)):
        if re.fullmatch(r"\.\w+", span) and not (ROOT / span).exists():
            return []  # a file ending, such as .cpp
        return [] if path_exists(span) else [f"`{span}`: no such file or folder"]
    if span.startswith(("#include", "-")):
        return []
    faults = []
    plain = STRING.sub('""', span)
    called = set(CALLED.findall(plain))
    # Arguments and template arguments of what is offered are often placeholders: only heads count.
    heads = re.sub(r"\([^()]*\)", "()", re.sub(r"\([^()]*\)", "()", plain))
    heads = re.sub(r"(?<![\w>])<[^<>]*>|(?<=\w)<(?:[^<>]|<[^<>]*>)*>(?=[(\s:,]|$)", "<>", heads)
    for name in re.findall(rf"{IDENT}(?:<\w+>\w*)*", heads):
        if name in KEYWORDS or len(name) == 1 or name == "std":
            continue
        if re.search(rf"(?<![\w:])std::{re.escape(name)}\b|std::(?:\w+::)*{re.escape(name)}\b", plain):
            continue
        if not code.knows(name, called=name in called):
            faults.append(f"`{span}`: no {'function or macro ' if name in called else ''}{name} in the code")
    return faults


def check_page(page, code):
    faults = []
    lines = page.read_text().splitlines()
    where = page.relative_to(ROOT).as_posix()
    number = 0
    while number < len(lines):
        line = lines[number]
        if line.startswith("```"):
            end = next((i for i in range(number + 1, len(lines)) if lines[i].startswith("```")), len(lines))
            marked = number > 0 and lines[number - 1].startswith("<!-- verbatim:")
            if not marked:
                block = lines[number + 1 : end]
                local = declared_locally(block)
                for offset, code_line in enumerate(block):
                    for name, called in names_in_code(code_line, local):
                        if not code.knows(name, called):
                            faults.append(f"{where}:{number + 2 + offset}: no {name} in the code")
            number = end + 1
            continue
        start = number
        while line.count("`") % 2 and number + 1 < len(lines):  # a code span that goes on to the next line
            number += 1
            line += " " + lines[number]
        for span in re.findall(r"`([^`]+)`", line):
            faults += [f"{where}:{start + 1}: {fault}" for fault in check_span(span, code)]
        number += 1
    return faults


def check_header(path, code):
    faults = []
    lines = path.read_text().splitlines()
    opening = []
    for line in lines:
        if not line.startswith("//"):
            break
        opening.append(line[2:])
    examples = [line for line in opening if line.startswith("   ")]
    local = declared_locally([re.sub(r"\s//.*", "", line) for line in examples])
    where = path.relative_to(ROOT).as_posix()
    for number, line in enumerate(opening, 1):
        if line.startswith("   "):
            found = names_in_code(re.sub(r"\s//.*", "", line), local)
        else:
            found = names_in_prose(line)
        faults += [f"{where}:{number}: no {name} in the code" for name, called in found if not code.knows(name, called)]
    return faults


def main():
    code = Code()
    faults = []
    for page in [ROOT / "README.md", *sorted(ROOT.glob("docs/*.md"))]:
        faults += check_page(page, code)
    for header in sorted((ROOT / "src").rglob("*.h")):
        faults += check_header(header, code)
    for fault in dict.fromkeys(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
