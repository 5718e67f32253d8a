#!/usr/bin/env python3
"""Fails when a source file includes a folder that its own folder may not include.

The runtime includes only itself, the native side only itself, and within the proxy layer a folder includes
only the folders listed before it below; events, callbacks and steel don't include one another. The platform
folder, compiled into every library, includes only itself, and every library may include it.
"""
import pathlib
import re
import sys

PROXY_ORDER = ["foundation", "core", "values", "model", "services", "resources", "events", "callbacks", "steel"]
SIBLINGS = {"events", "callbacks", "steel"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"tessary/([^"]+)"', re.M)


def place(relative):
    """The library and, for the proxy layer, the folder of a path below src/tessary/."""
    parts = relative.split("/")
    if parts[0] == "proxy" and len(parts) > 2:
        return "proxy", parts[1]
    return parts[0], None


def allowed(source, target):
    (s_lib, s_dir), (t_lib, t_dir) = source, target
    if t_lib == "platform":
        return True
    if s_lib in ("runtime", "native", "platform"):
        return t_lib == s_lib
    if t_lib != "proxy":
        return True  # the proxy layer stands on both
    if s_dir == t_dir:
        return True
    if s_dir in SIBLINGS and t_dir in SIBLINGS:
        return False
    return PROXY_ORDER.index(t_dir) < PROXY_ORDER.index(s_dir)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "src" / "tessary"
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root).as_posix()
        if "/" not in relative:
            continue  # the umbrella header may include everything
        source = place(relative)
        for included in INCLUDE.findall(path.read_text()):
            if not allowed(source, place(included)):
                faults.append(f"src/tessary/{relative}: includes tessary/{included}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
