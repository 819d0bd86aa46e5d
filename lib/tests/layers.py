#!/usr/bin/env python3
"""Draws how the library's files include one another, layer by layer, and
fails on an include that runs back up: the kernels below the functions that
use them, the functions below the interface, and the interface's internal
headers below it all. Only the function files, which implement the
interface, include the public headers.

Usage: layers.py LIB_DIR
"""
import pathlib
import re
import sys

# Lowest first: a file may include files of its own layer or lower ones.
LAYERS = [
    ("interface internals", lambda p: p.startswith("include/mumpsex/internal/")),
    ("kernels and dispatch", lambda p: p.startswith("src/scan/")),
    ("scans over the kernels", lambda p: p in ("src/Scan.h", "src/Scan.cpp")),
    ("the interface", lambda p: p in ("include/mumpsex/Mumps.h", "include/mumpsex/Utf8.h",
                                      "include/mumpsex/Functions.h")),
    ("the functions", lambda p: p.startswith("src/") and "/" not in p[len("src/"):]),
    # A program over the interface alone, as a user's is.
    ("the description's writer", lambda p: p.startswith("describe/")),
]


def layer(path):
    for rank, (_, test) in enumerate(LAYERS):
        if test(path):
            return rank
    return None


def main():
    lib = pathlib.Path(sys.argv[1])
    files = sorted(str(p.relative_to(lib)) for p in lib.rglob("*")
                   if p.suffix in (".h", ".cpp", ".inl") and not str(p.relative_to(lib)).startswith("tests/"))
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    faults = []
    for rank, (name, _) in enumerate(LAYERS):
        print(f"{rank} {name}")
        for path in files:
            if layer(path) != rank:
                continue
            here = pathlib.PurePosixPath(path).parent
            edges = []
            for target in include.findall((lib / path).read_text()):
                # As the compiler finds it: next to the file, then in src/, then in include/.
                resolved = next((str((lib / base / target).resolve().relative_to(lib.resolve()))
                                 for base in (here, "src", "include")
                                 if (lib / base / target).exists()), None)
                if resolved is None:
                    continue
                to = layer(resolved)
                mark = ""
                if to is None or to > rank:
                    mark = "   <-- runs back up"
                    faults.append(f"{path} includes {resolved}")
                edges.append(f"    {path} -> {resolved}{mark}")
            if edges:
                print("\n".join(edges))
            else:
                print(f"    {path}")
        print()
    unplaced = [p for p in files if layer(p) is None]
    for path in unplaced:
        faults.append(f"{path} is in no layer")
    if faults:
        print("FAILED:\n  " + "\n  ".join(faults))
        return 1
    print("every include runs down or across")
    return 0


if __name__ == "__main__":
    sys.exit(main())
