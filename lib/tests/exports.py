#!/usr/bin/env python3
"""Lists the dynamic symbols a shared library exports, demangled, and fails
on any that the public headers do not declare with MUMPS_API, and on any
they declare that is not exported. Internals (detail::, the kernel tables,
the test switches) must stay hidden.

Usage: exports.py LIBRARY INCLUDE_DIR
"""
import pathlib
import re
import subprocess
import sys


def declared(include):
    names = set()
    for header in pathlib.Path(include).rglob("*.h"):
        text = header.read_text()
        for match in re.finditer(r"^\s*MUMPS_API\s+[^;(]*?(\w+)\s*\(", text, re.M):
            # The namespace the declaration stands in: the last one opened before it.
            opened = re.findall(r"^namespace ([\w:]+) \{", text[:match.start()], re.M)
            names.add(f"{opened[-1]}::{match.group(1)}")
    return names


def exported(library):
    out = subprocess.run(["nm", "-D", "--defined-only", "-C", library], check=True,
                         capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3:
            name = re.sub(r"\[abi:\w+\]", "", parts[2])
            names.add(name.split("(", 1)[0])
    return names


def main():
    library, include = sys.argv[1], sys.argv[2]
    want, have = declared(include), exported(library)
    for name in sorted(have):
        print(("  " if name in want else "! ") + name)
    extra, missing = sorted(have - want), sorted(want - have)
    if extra:
        print("exported but not declared with MUMPS_API:\n  " + "\n  ".join(extra))
    if missing:
        print("declared with MUMPS_API but not exported:\n  " + "\n  ".join(missing))
    if extra or missing:
        return 1
    print(f"{len(have)} symbols, each one the interface declares")
    return 0


if __name__ == "__main__":
    sys.exit(main())
