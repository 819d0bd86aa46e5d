"""Figures for the bindings, printed as Markdown tables; not a test.

SQLite: the fifth piece's length summed over a million 34-byte rows, by
piece() and by SQLite's own substr/instr, each query run in turn, best of
RUNS. Python: mumpsex.piece against str.split on a record and on 1 MiB,
calls by keyword against calls by position, a 16 MiB bytes padded against
Python's own concatenation, and a wide str read near its start, best of
RUNS timeit repeats.

Usage: bindings.py BUILD_DIR [RUNS]
Run it pinned to one CPU (taskset -c N) on a quiet machine.
"""
import os
import re
import subprocess
import sys
import tempfile
import timeit

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
extension = os.path.join(build, "sqlite", "mod_mumpsex.so")
sys.path.insert(0, os.path.join(build, "python"))
import mumpsex  # noqa: E402

RECORD = "1234567^DOE,JOHN^19500101^M^123 MA"  # 34 bytes, as an M record
assert len(RECORD) == 34 and mumpsex.piece(RECORD, "^", 5) == "123 MA"

# The fifth piece with SQLite's own functions. As one expression: four
# times cut after the first '^', then up to the next one; each cut names
# the one before it twice, so SQLite works out the innermost ones many times.
CUT = "substr({0}, instr({0}, '^') + 1)"
rest = "x"
for _ in range(4):
    rest = CUT.format(rest)
LAST = "sum(length(CASE WHEN instr(r, '^') > 0 THEN substr(r, 1, instr(r, '^') - 1) ELSE r END))"
# The same cuts made once each, every step's rows written out in between.
STEPS = ", ".join(f"c{i} AS MATERIALIZED (SELECT substr(r, instr(r, '^') + 1) AS r FROM c{i - 1})"
                  for i in range(1, 5))
QUERIES = {
    "`sum(length(piece(x,'^',5)))`": "SELECT sum(length(piece(x, '^', 5))) FROM t;",
    "`substr`/`instr`, one expression": f"SELECT {LAST} FROM (SELECT {rest} AS r FROM t);",
    "`substr`/`instr`, materialized steps":
        f"WITH c0 AS (SELECT x AS r FROM t), {STEPS} SELECT {LAST} FROM c4;",
    "JSON: `json_extract('[\"' \\|\\| replace(x,'^','\",\"') \\|\\| '\"]', '$[4]')`":
        "SELECT sum(length(json_extract('[\"' || replace(x, '^', '\",\"') || '\"]', '$[4]'))) FROM t;",
}


def sqlite_figures():
    with tempfile.TemporaryDirectory() as scratch:
        db = os.path.join(scratch, "rows.db")
        setup = (f"CREATE TABLE t(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                 f"FROM n WHERE i < 1000000) INSERT INTO t SELECT '{RECORD}' FROM n;")
        subprocess.run(["sqlite3", db, setup], check=True)
        best = {}
        for _ in range(runs):
            for name, sql in QUERIES.items():
                out = subprocess.run(["sqlite3", "-cmd", ".load " + extension, "-cmd", ".timer on",
                                      db], input=sql, check=True, capture_output=True,
                                     text=True).stdout
                total, timing = out.strip().splitlines()
                assert total == "6000000", (name, total)
                seconds = float(re.search(r"real ([0-9.]+)", timing).group(1))
                best[name] = min(best.get(name, seconds), seconds)
        return best


def python_figures():
    huge = ("ABCDEFG^" * (1 << 17))  # 1 MiB
    rows = []
    for label, text in (("record, str", RECORD), ("record, bytes", RECORD.encode()),
                        ("1 MiB, str", huge), ("1 MiB, bytes", huge.encode())):
        d = "^" if isinstance(text, str) else b"^"
        assert mumpsex.piece(text, d, 5) == text.split(d)[4] == text.split(d, 5)[4]
        number = 1_000_000 if len(text) < 100 else 200
        calls = {
            "mumpsex.piece(s, '^', 5)": lambda: mumpsex.piece(text, d, 5),
            "s.split('^')[4]": lambda: text.split(d)[4],
            "s.split('^', 5)[4]": lambda: text.split(d, 5)[4],
        }
        times = {name: min(timeit.repeat(f, number=number, repeat=runs)) / number
                 for name, f in calls.items()}
        rows.append((label, times))
    return rows


def python_costs():
    """What a call costs as Python developers make it."""
    rows = []
    by_position = min(timeit.repeat(lambda: mumpsex.piece(RECORD, "^", 2), number=1_000_000,
                                    repeat=runs)) / 1_000_000
    by_name = min(timeit.repeat(lambda: mumpsex.piece(RECORD, "^", first=2), number=1_000_000,
                                repeat=runs)) / 1_000_000
    rows.append(("`piece(rec, '^', first=2)` against `piece(rec, '^', 2)`", by_name, by_position))
    big = b"x" * (16 << 20)
    padded = min(timeit.repeat(lambda: mumpsex.justify_right(big, len(big) + 5), number=5,
                               repeat=runs)) / 5
    concatenated = min(timeit.repeat(lambda: big + b"     ", number=5, repeat=runs)) / 5
    rows.append(("`justify_right(b, len(b) + 5)` against `b + b'     '`, 16 MiB", padded,
                 concatenated))
    wide = "日" + "a" * (1 << 20)
    latin = "é" + "a" * (1 << 20)
    mumpsex.extract(wide, 5)
    near_wide = min(timeit.repeat(lambda: mumpsex.extract(wide, 5), number=100_000,
                                  repeat=runs)) / 100_000
    near_latin = min(timeit.repeat(lambda: mumpsex.extract(latin, 5), number=100_000,
                                   repeat=runs)) / 100_000
    rows.append(("`extract(w, 5)`, 1 MiB str past U+00FF, against a Latin-1 one", near_wide,
                 near_latin))
    return rows


def column_figures():
    """A column of 1,000,000 records of 9 fields, the fourth piece of each:
    one call over the column against pandas' own forms and a loop in
    Python."""
    pandas = __import__("pandas")
    __import__("mumpsex.pandas")
    records = [f"{i}^DOE,JOHN^{19500101 + i % 9000}^M^{i % 997} MAIN ST^BOSTON^MA^0{2100 + i % 90}"
               f"^555-{i % 10000:04}" for i in range(1_000_000)]
    series = pandas.Series(records)
    assert series.m.piece("^", 4).equals(series.str.split("^").str[3])
    forms = {
        "`s.m.piece('^', 4)`": lambda: series.m.piece("^", 4),
        "`mumpsex.piece(list, '^', 4)`": lambda: mumpsex.piece(records, "^", 4),
        "`s.str.split('^').str[3]`": lambda: series.str.split("^").str[3],
        "`s.str.split('^', n=4).str[3]`": lambda: series.str.split("^", n=4).str[3],
        "`[mumpsex.piece(r, '^', 4) for r in s]`": lambda: [mumpsex.piece(r, "^", 4) for r in series],
        "`[r.split('^')[3] for r in s]`": lambda: [r.split("^")[3] for r in series],
    }
    return {name: min(timeit.repeat(f, number=1, repeat=runs)) for name, f in forms.items()}


def nanoseconds(seconds):
    return f"{seconds * 1e9:,.0f} ns" if seconds < 1e-4 else f"{seconds * 1e3:,.2f} ms"


best = sqlite_figures()
piece = best[next(iter(QUERIES))]
print(f"| SQLite, 1,000,000 rows of 34 bytes, fifth piece | best of {runs} | against `piece` |")
print("|---|---|---|")
for name, seconds in best.items():
    print(f"| {name} | {seconds * 1e3:,.0f} ms | {seconds / piece:.2f}× |")
print()
print("| Python, fifth piece | `mumpsex.piece` | `s.split('^')[4]` | `s.split('^', 5)[4]` |")
print("|---|---|---|---|")
for label, times in python_figures():
    piece, split, split5 = times.values()
    print(f"| {label} | {nanoseconds(piece)} | {nanoseconds(split)} ({split / piece:.1f}×) | "
          f"{nanoseconds(split5)} ({split5 / piece:.1f}×) |")
print()
print("| Python, how a call is made | time | against | ratio |")
print("|---|---|---|---|")
for label, ours, theirs in python_costs():
    print(f"| {label} | {nanoseconds(ours)} | {nanoseconds(theirs)} | {ours / theirs:.2f}× |")
print()
columns = column_figures()
ours = next(iter(columns.values()))
print(f"| Python, 1,000,000 records of 9 fields, fourth piece | best of {runs} | against `s.m.piece` |")
print("|---|---|---|")
for name, seconds in columns.items():
    print(f"| {name} | {seconds * 1e3:,.0f} ms | {seconds / ours:.2f}× |")
