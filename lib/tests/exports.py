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
    """The functions and variables declared with MUMPS_API, and the classes exported whole
    (class MUMPS_API Name), whose members all count as declared."""
    names, classes = set(), set()
    for header in pathlib.Path(include).rglob("*.h"):
        text = header.read_text()
        def scope(at):  # the namespace a declaration stands in: the last one opened before it
            return re.findall(r"^namespace ([\w:]+) \{", text[:at], re.M)[-1]
        for match in re.finditer(r"^\s*MUMPS_API\s+[^;(]*?(\w+)\s*\(", text, re.M):
            names.add(f"{scope(match.start())}::{match.group(1)}")
        for match in re.finditer(r"^\s*MUMPS_API\s+extern\s+[^;(]*?(\w+)\s*;", text, re.M):
            names.add(f"{scope(match.start())}::{match.group(1)}")
        for match in re.finditer(r"^class MUMPS_API (\w+)", text, re.M):
            classes.add(f"{scope(match.start())}::{match.group(1)}")
    return names, classes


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
    want, classes = declared(include)
    have = exported(library)
    def wanted(name):
        # A class exported whole brings its members, and its type information
        # and virtual table, which catching its exceptions needs.
        for prefix in ("typeinfo for ", "typeinfo name for ", "vtable for "):
            if name.startswith(prefix) and name[len(prefix):] in classes:
                return True
        return name in want or any(name.startswith(c + "::") for c in classes)
    for name in sorted(have):
        print(("  " if wanted(name) else "! ") + name)
    extra = sorted(name for name in have if not wanted(name))
    missing = sorted(want - have) + sorted(
        c for c in classes if not any(name.startswith(c + "::") for name in have))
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
