#!/usr/bin/env python3
"""Figures for the PostgreSQL extension, printed as a Markdown table; not a
test. On a server of its own (postgresql/tests/pgserver.py), pinned to one
CPU, one worker a query, over 1,000,000 records of 9 '^'-separated fields:
each of our functions beside PostgreSQL's own forms of the same job, run in
turn, best of RUNS. The floor is the scan and one call of a function that
reads nothing (length of a text), which every form pays.

Usage: bench/postgresql.py BUILD_DIR [RUNS]
  BENCH_CPU, the CPU (default 2); BENCH_FILTER, a pattern of the groups.
"""
import os
import re
import shutil
import subprocess
import sys

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(top, "postgresql", "tests"))
from pgserver import Server  # noqa: E402

ROWS = 1_000_000
# Nine fields, 50 to 60 bytes, as a patient record leaves an M engine.
SETUP = f"""
CREATE EXTENSION mumpsex;
CREATE UNLOGGED TABLE rec AS SELECT i AS id, i || '^DOE,JOHN^' || (19500101 + i % 9000) ||
  '^' || (CASE WHEN i % 2 = 0 THEN 'M' ELSE 'F' END) || '^' || (i % 997) || ' MAIN ST^BOSTON^MA^0'
  || (2100 + i % 90) || '^555-' || lpad((i % 10000)::text, 4, '0') AS r
  FROM generate_series(1, {ROWS}) i;
VACUUM ANALYZE rec;
"""

# (group, form, query): each group's queries give the same answer.
QUERIES = [
    ("floor", "`octet_length(r)`", "SELECT sum(octet_length(r)) FROM rec;"),
    ("fourth piece", "`mumpsex.piece(r,'^',4)`",
     "SELECT sum(octet_length(mumpsex.piece(r, '^', 4))) FROM rec;"),
    ("fourth piece", "`split_part(r,'^',4)`", "SELECT sum(octet_length(split_part(r, '^', 4))) FROM rec;"),
    ("fourth piece", "`(string_to_array(r,'^'))[4]`",
     "SELECT sum(octet_length((string_to_array(r, '^'))[4])) FROM rec;"),
    # Its bound read from the record, or the planner makes the rows once.
    ("rows' floor", "`generate_series(1,9)`, rescanned each record",
     "SELECT sum(p.n + octet_length(r)) FROM rec, generate_series(1, octet_length(r) * 0 + 9) p(n);"),
    ("every piece, numbered", "`mumpsex.pieces(r,'^')`",
     "SELECT sum(p.n + octet_length(p.value)) FROM rec, mumpsex.pieces(r, '^') p;"),
    ("every piece, numbered", "`string_to_table(r,'^') WITH ORDINALITY`",
     "SELECT sum(p.n + octet_length(p.v)) FROM rec, string_to_table(r, '^') WITH ORDINALITY p(v, n);"),
    ("every piece, numbered", "`unnest(string_to_array(r,'^')) WITH ORDINALITY`",
     "SELECT sum(p.n + octet_length(p.v)) FROM rec, unnest(string_to_array(r, '^')) "
     "WITH ORDINALITY p(v, n);"),
    ("every piece, numbered", "`regexp_split_to_table(r,'\\^') WITH ORDINALITY`",
     "SELECT sum(p.n + octet_length(p.v)) FROM rec, regexp_split_to_table(r, '\\^') "
     "WITH ORDINALITY p(v, n);"),
    ("pieces 3 to 6", "`mumpsex.piece(r,'^',3,6)`",
     "SELECT sum(octet_length(mumpsex.piece(r, '^', 3, 6))) FROM rec;"),
    ("pieces 3 to 6", "`array_to_string((string_to_array(r,'^'))[3:6],'^')`",
     "SELECT sum(octet_length(array_to_string((string_to_array(r, '^'))[3:6], '^'))) FROM rec;"),
    ("pieces 3 to 6", "`split_part` 3, 4, 5, 6 joined by `'^'`",
     "SELECT sum(octet_length(concat_ws('^', split_part(r, '^', 3), split_part(r, '^', 4), "
     "split_part(r, '^', 5), split_part(r, '^', 6)))) FROM rec;"),
    ("pieces 3 to 6", "`substring(r from '^(?:[^^]*\\^){2}((?:[^^]*\\^){3}[^^]*)')`",
     "SELECT sum(octet_length(substring(r from '^(?:[^^]*\\^){2}((?:[^^]*\\^){3}[^^]*)'))) FROM rec;"),
]


def timed(server, sql):
    out, err = server.psql("SET max_parallel_workers_per_gather = 0;\n\\timing on\n" + sql)
    if err.strip():
        sys.exit(f"{sql}: {err.strip()}")
    lines = out.splitlines()
    ms = float(re.search(r"Time: ([0-9.]+) ms", out).group(1))
    return lines[0], ms / 1000


module = os.path.join(build, "postgresql", "lib", "mumpsex.so")
extension = os.path.join(build, "postgresql", "extension")
files = [os.path.join(extension, name) for name in os.listdir(extension)]
cpu = os.environ.get("BENCH_CPU", "2")
with Server(shutil.which("pg_config"), module, files,
            {"shared_buffers": "'512MB'", "work_mem": "'64MB'"}) as server:
    with open(os.path.join(server.data, "postmaster.pid")) as f:
        postmaster = f.readline().strip()
    # Backends are forked from the postmaster and keep its CPU.
    subprocess.run(["taskset", "-a", "-p", "-c", cpu, postmaster], check=True,
                   capture_output=True)
    out, err = server.psql(SETUP)
    if err.strip():
        sys.exit(err)
    answers, best = {}, {}
    chosen = re.compile(os.environ.get("BENCH_FILTER", ""))
    QUERIES = [q for q in QUERIES if q[0] == "floor" or chosen.search(q[0])]
    for _ in range(runs):
        for group, form, sql in QUERIES:
            answer, seconds = timed(server, sql)
            if answers.setdefault(group, answer) != answer:
                sys.exit(f"{form} gives {answer}, the group's first form {answers[group]}")
            best[form] = min(best.get(form, seconds), seconds)
    version = server.psql("SHOW server_version;")[0].strip()

print(f"| PostgreSQL {version}, {ROWS:,} records of 9 fields, one worker | form | best of {runs} "
      "| against ours | above the floor |")
print("|---|---|---|---|---|")
floor = best[QUERIES[0][1]]
ours = {}
for group, form, _ in QUERIES:
    ours.setdefault(group, best[form])
    print(f"| {group} | {form} | {best[form] * 1e3:,.0f} ms | {best[form] / ours[group]:.2f}× | "
          f"{best[form] - floor:+.3f} s |")
