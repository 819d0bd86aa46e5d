#!/usr/bin/env python3
"""Prints the engine against the library on records, from bench/engine.sh's
rounds: for each M operation, the engine's ns a call with its caches missed
and hit (the median of the rounds), the library form a C++ user would pick
for each case, its ns a call, and how many times faster it is.

Usage: engine.py RESULTS_DIR ROUNDS
"""
import json
import statistics
import sys

# Each M operation, the library form against the engine's cache missed, and
# the one against it hit.
ROWS = [
    ('$LENGTH(x)', 'length()', 'length()'),
    ('$LENGTH(x,"^")', 'PieceCount', 'PieceCount'),
    ('$PIECE(x,"^",4)', 'GetPieceView', 'PieceIndex'),
    ('$PIECE(x,"^",2,8)', 'GetPiecesView', 'PieceIndex'),
    ('$PIECE(x,"^",1..9)', 'Pieces', 'PieceIndex'),
    ('$FIND(x,"STU")', 'Find', 'Find'),
    ('$EXTRACT(x,5,20)', 'ExtractView', 'ExtractView'),
    ('$JUSTIFY(x,40)', 'JustifyLTo', 'JustifyLTo'),
    ('$PIECE(x,"^",4)="XYZ"', 'SetPieceInPlace', 'SetPieceInPlace'),
    ('$TRANSLATE(x,A-Z)', 'TranslateInPlace', 'Translation'),
    ('$TRANSLATE(x,Z-A)', 'TranslateInPlace', 'Translation'),
    ('$PIECE(z,"^",80)', 'GetPieceView', 'PieceIndex'),
]


def main():
    out, rounds = sys.argv[1], int(sys.argv[2])
    engine, library, version = {}, {}, ""
    for r in range(1, rounds + 1):
        for line in open(f"{out}/engine-{r}.txt"):
            if line.startswith("#"):
                version = line[2:].split(",")[0]
                continue
            name, missed, hit = line.rsplit(" ", 2)
            engine.setdefault(name, []).append((float(missed), float(hit)))
        for run in json.load(open(f"{out}/library-{r}.json"))["benchmarks"]:
            library.setdefault(run["name"], []).append(run["real_time"] / 16)
    med = statistics.median
    print(f"| M operation | {version}, cache missed | library | x | {version}, cache hit | library | x |")
    print("|---|---:|---|---:|---:|---|---:|")
    worst = None
    for name, miss_form, hit_form in ROWS:
        size = "349Bx16" if "(z," in name else "34Bx16"
        missed = med(m for m, _ in engine[name])
        hit = med(h for _, h in engine[name])
        miss_ns = med(library[f"{name}:{miss_form}/{size}"])
        hit_ns = med(library[f"{name}:{hit_form}/{size}"])
        ratios = (missed / miss_ns, hit / hit_ns)
        worst = min(worst or ratios[0], *ratios)
        print(f"| `{name}` | {missed:.2f} | `{miss_form}` {miss_ns:.2f} | {ratios[0]:.1f} | "
              f"{hit:.2f} | `{hit_form}` {hit_ns:.2f} | {ratios[1]:.1f} |")
    print(f"\nns a call, the median of {rounds} rounds; x is the engine's time over the "
          f"library's. Every row at least 1.5 x: {'met' if worst >= 1.5 else 'missed'} "
          f"(the least {worst:.2f}).")


if __name__ == "__main__":
    main()
