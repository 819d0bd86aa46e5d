#!/usr/bin/env python3
"""The PostgreSQL extension as a user meets it, on a real server of the
test's own (pgserver.py): CREATE EXTENSION mumpsex, then through psql the
shared table of calls on text and on bytea, NULLs, errors and limits,
pieces() in joins and LATERAL, an expression index and a generated column
that the planner uses, the encodings, and a parallel plan.

Usage: server_check.py --pg-config PG_CONFIG --module MODULE
         --extension DIR_OR_FILES... --cases CASES_JSON [--rows N]
  --extension names the folder holding mumpsex.control and its script, or
  the two files; --rows, the rows of the parallel plan's table (0: none).
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgserver import Server, arguments  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from script import SQL_NAMES  # noqa: E402  (M's extract and translate, by their SQL names)

options = arguments(("--cases", {"required": True}), ("--rows", {"type": int, "default": 0}))
failures = []


def raw(value):
    """The bytes of a table text: its UTF-8, or those written {"hex": ...}."""
    return bytes.fromhex(value["hex"]) if isinstance(value, dict) else value.encode()


def as_text(value):
    """The value as a PostgreSQL text literal, or None where text cannot
    hold it (bytes that are not UTF-8, or a NUL)."""
    if isinstance(value, int):
        return str(value)
    data = raw(value)
    try:
        decoded = data.decode("utf-8")
    except UnicodeDecodeError:
        return None
    if "\0" in decoded:
        return None
    return "'" + decoded.replace("'", "''") + "'"


def as_bytea(value):
    return str(value) if isinstance(value, int) else "'\\x" + raw(value).hex() + "'::bytea"


def shown(value):
    return str(value) if isinstance(value, int) else raw(value).hex()


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}\n    wanted: {wanted!r}\n    got:    {got!r}")


with Server.of(options, settings={"max_parallel_workers_per_gather": 4, "max_worker_processes": 8,
             "max_parallel_workers": 8, "shared_buffers": "'256MB'"}) as server:
    def query(sql, database="postgres"):
        out, err = server.psql(sql, database)
        # Leading spaces are results (justify); psql ends each row with a newline.
        return out.rstrip("\n"), err.strip()

    out, err = query("CREATE EXTENSION mumpsex; SELECT extversion FROM pg_extension "
                     "WHERE extname = 'mumpsex';")
    if err:
        print(server.log())
        sys.exit(f"CREATE EXTENSION failed: {err}")
    print(f"CREATE EXTENSION mumpsex: version {out}")

    # ---- The shared table, on text (characters) and on bytea (bytes) ----
    with open(options.cases, encoding="utf-8") as f:
        table = json.load(f)
    rows = [(f, a, r, r) for f, a, r in table["cases"]] + table["characters"]
    statements, wanted = [], {}
    for number, (function, arguments, characters, in_bytes) in enumerate(rows):
        texts = [as_text(a) for a in arguments]
        if None not in texts:
            call = f"mumpsex.{SQL_NAMES.get(function, function)}({', '.join(texts)})"
            shown_sql = (f"({call})::text" if isinstance(characters, int)
                         else f"encode(convert_to({call}, 'UTF8'), 'hex')")
            statements.append(f"SELECT 't{number}', {shown_sql};")
            wanted[f"t{number}"] = (call, shown(characters))
        call = (f"mumpsex.{SQL_NAMES.get(function, function)}"
                f"({', '.join(as_bytea(a) for a in arguments)})")
        shown_sql = f"({call})::text" if isinstance(in_bytes, int) else f"encode({call}, 'hex')"
        statements.append(f"SELECT 'b{number}', {shown_sql};")
        wanted[f"b{number}"] = (call, shown(in_bytes))
    script = "\n".join(statements)
    out, err = query(script)
    got = dict(line.split("|", 1) for line in out.splitlines() if "|" in line)
    for key, (call, result) in wanted.items():
        expect(call, got.get(key), result)
    print(f"the table: {len(wanted)} calls ({sum(k[0] == 't' for k in wanted)} on text, "
          f"{sum(k[0] == 'b' for k in wanted)} on bytea)")

    # ---- NULLs, errors, limits ----
    checks = [
        ("SELECT mumpsex.piece(NULL, '^', 2) IS NULL;", "t"),
        ("SELECT mumpsex.piece('A^B', NULL) IS NULL;", "t"),
        ("SELECT mumpsex.set_piece('A^B', '^', NULL, 'X') IS NULL;", "t"),
        ("SELECT mumpsex.piece_count(NULL::bytea, '\\x5e') IS NULL;", "t"),
        ("SELECT count(*) FROM mumpsex.pieces(NULL, '^');", "0"),
        # Numbers as PostgreSQL gives them: an integer literal is cast to bigint.
        ("SELECT mumpsex.piece('A^B^C', '^', 2::smallint);", "B"),
        ("SELECT mumpsex.m_extract('日本語', 2);", "本"),
        # As bytea, the literal is its UTF-8 bytes.
        ("SELECT mumpsex.m_extract('日本語'::bytea, 1) = '\\xe6'::bytea;", "t"),
        ("SELECT mumpsex.justify_left('日', 3);", "  日"),
        ("SELECT mumpsex.m_translate('ABC^DEF', '^');", "ABCDEF"),
        # PostgreSQL's own, under its name, beside ours.
        ("SELECT translate('ab', 'ab', 'ba'), mumpsex.m_translate('ab', 'ab', 'ba');", "ba|aa"),
        ("SELECT mumpsex.piece(repeat('x', 10000) || '^end', '^', 2);", "end"),
    ]
    for sql, result in checks:
        out, err = query(sql)
        expect(sql, (out, err), (result, ""))
    refusals = [
        ("SELECT mumpsex.set_piece('A', '^', 2000000000, 'X');", "54000", "set_piece()"),
        ("SELECT mumpsex.justify_left('A', 1073741824);", "54000", "justify_left()"),
        ("SELECT mumpsex.justify_right('A'::bytea, 1073741824);", "54000", "justify_right()"),
    ]
    for sql, state, name in refusals:
        out, err = query("\\set VERBOSITY verbose\n" + sql)
        ok = not out and state in err and name in err and "limit" in err
        if not ok:
            failures.append(f"{sql}\n    wanted: error {state} naming {name}\n    got: {out!r} {err!r}")
    # Just under the limit, a result is made: 1 GB less the header, less a byte.
    # (A bigint: an integer literal's SQL function, evaluated whole where its
    # arguments are constants, adds a row's header past the limit.)
    out, err = query("SELECT length(mumpsex.justify_left('A'::bytea, 1073741818::bigint));")
    expect("justify_left to 1073741818 bytes", (out, err), ("1073741818", ""))
    print(f"NULLs, errors and limits: {len(checks) + len(refusals) + 1} statements")

    # ---- A long result answers a statement timeout, with nothing made ----
    # The width from a table, so that the planner does not make the result
    # itself (and copy it, which no cancel stops) before the statement runs.
    started = time.monotonic()
    out, err = query("\\set VERBOSITY verbose\nCREATE TEMP TABLE wide AS SELECT 1073741819::bigint w;\n"
                     "SET statement_timeout = '150ms';\n"
                     "SELECT octet_length(mumpsex.justify_left('x', w)) FROM wide;")
    waited = time.monotonic() - started
    if out or "57014" not in err or waited > 0.4:
        failures.append(f"justify_left to 1 GB past a 150 ms timeout: wanted 57014 within "
                        f"0.4 s, got {out!r} {err!r} after {waited:.2f} s")
    out, err = query("SELECT length(mumpsex.justify_left('x', 10000000::bigint));")
    expect("a long result after a timeout", (out, err), ("10000000", ""))
    print(f"justify_left to 1 GB: stopped by a 150 ms timeout after {waited:.2f} s")

    # ---- Encodings: bytes in a single-byte database, none in another ----
    query("CREATE DATABASE latin1 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' "
          "TEMPLATE template0; CREATE DATABASE eucjp ENCODING 'EUC_JP' LC_COLLATE 'C' "
          "LC_CTYPE 'C' TEMPLATE template0;")
    for database in ("latin1", "eucjp"):
        query("CREATE EXTENSION mumpsex;", database)
    out, err = query("SELECT mumpsex.justify_left('é', 3), mumpsex.m_extract('éa', 2), "
                     "mumpsex.piece('é^ü', '^', 2);", "latin1")
    expect("LATIN1: bytes, one a character", (out, err), ("  é|a|ü", ""))
    out, err = query("\\set VERBOSITY verbose\nSELECT mumpsex.m_extract('abc', 2);", "eucjp")
    expect_err = "0A000" in err and "m_extract()" in err and "EUC_JP" in err and not out
    if not expect_err:
        failures.append(f"EUC_JP text: wanted an error 0A000 naming m_extract(), got {out!r} {err!r}")
    out, err = query("SELECT mumpsex.m_extract('abc'::bytea, 2) = 'b'::bytea;", "eucjp")
    expect("EUC_JP bytea", (out, err), ("t", ""))

    # ---- pieces(): joins, LATERAL, ordinality ----
    setup = """
CREATE TABLE segment (id int PRIMARY KEY, rec text);
INSERT INTO segment VALUES (1, 'PID|1||123^^^HOSP|DOE^JOHN'), (2, 'PID|2||456^^^CLINIC|ROE^JANE'),
  (3, ''), (4, NULL);
CREATE TABLE field_name (n bigint, name text);
INSERT INTO field_name VALUES (1, 'segment'), (2, 'set id'), (4, 'patient id'), (5, 'name');
"""
    query(setup)
    pieces_checks = [
        ("SELECT string_agg(n || '=' || value, ',' ORDER BY n) FROM mumpsex.pieces('A^B^^C', '^');",
         "1=A,2=B,3=,4=C"),
        ("SELECT count(*) FROM segment s, LATERAL mumpsex.pieces(s.rec, '|') p;", "11"),
        ("SELECT string_agg(s.id || ':' || f.name || '=' || p.value, ',' ORDER BY s.id, p.n) "
         "FROM segment s CROSS JOIN LATERAL mumpsex.pieces(s.rec, '|') p "
         "JOIN field_name f USING (n) WHERE s.id = 2;",
         "2:segment=PID,2:set id=2,2:patient id=456^^^CLINIC,2:name=ROE^JANE"),
        ("SELECT mumpsex.piece(p.value, '^', 4) FROM segment s, mumpsex.pieces(s.rec, '|') p "
         "WHERE s.id = 1 AND p.n = 4;", "HOSP"),
        ("SELECT string_agg(value, ',' ORDER BY n) FROM mumpsex.pieces('日·本·語', '·');",
         "日,本,語"),
        ("SELECT count(*) FROM mumpsex.pieces('', '^');", "1"),
        ("SELECT string_agg(encode(value, 'hex'), ',' ORDER BY n) "
         "FROM mumpsex.pieces('\\x61005e62'::bytea, '\\x5e'::bytea);", "6100,62"),
    ]
    for sql, result in pieces_checks:
        out, err = query(sql)
        expect(sql, (out, err), (result, ""))
    # A walk of 50,000,000 pieces answers a cancel between its rows.
    started = time.monotonic()
    out, err = query("\\set VERBOSITY verbose\nSET statement_timeout = '300ms';\n"
                     "SELECT count(*) FROM mumpsex.pieces(repeat('a^', 50000000), '^');")
    waited = time.monotonic() - started
    if out or "57014" not in err or waited > 10:
        failures.append(f"pieces() past a statement timeout: wanted 57014 at once, got {out!r} "
                        f"{err!r} after {waited:.1f} s")
    print(f"pieces(): {len(pieces_checks)} queries; cancelled after {waited:.2f} s")

    # ---- An expression index and a generated column, used ----
    index_setup = """
CREATE TABLE visit (id int, rec text,
  facility text GENERATED ALWAYS AS (mumpsex.piece(rec, '^', 4)) STORED);
INSERT INTO visit (id, rec) SELECT i, 'V^' || i || '^X^F' || (i % 500) || '^' || md5(i::text)
  FROM generate_series(1, 20000) i;
CREATE INDEX by_piece ON visit (mumpsex.piece(rec, '^', 2));
CREATE INDEX by_facility ON visit (facility);
ANALYZE visit;
"""
    out, err = query(index_setup)
    expect("index setup", err, "")
    plans = [
        ("EXPLAIN SELECT id FROM visit WHERE mumpsex.piece(rec, '^', 2) = '777';", "by_piece"),
        ("EXPLAIN SELECT count(*) FROM visit WHERE facility = 'F42';", "by_facility"),
    ]
    for sql, index in plans:
        out, err = query(sql)
        if index not in out or err:
            failures.append(f"{sql}\n    wanted a plan using {index}\n    got: {out!r} {err!r}")
    out, err = query("SELECT id FROM visit WHERE mumpsex.piece(rec, '^', 2) = '777';"
                     "SELECT count(*) FROM visit WHERE facility = 'F42';")
    expect("the indexed queries", (out, err), ("777\n40", ""))
    print("the expression index and the generated column: used")

    # ---- A parallel plan ----
    if options.rows:
        started = time.monotonic()
        out, err = query(f"""
CREATE UNLOGGED TABLE big (rec text);
INSERT INTO big SELECT 'ABC^' || i || '^GHI^F' || (i % 1000) || '^MNO^PQR^STU^VWX^YZ'
  FROM generate_series(1, {options.rows}) i;
VACUUM ANALYZE big;""")
        expect("the big table", err, "")
        print(f"a table of {options.rows:,} records in {time.monotonic() - started:.1f} s")
        count_sql = "SELECT count(*) FROM big WHERE mumpsex.piece(rec, '^', 4) = 'F7';"
        # A small table is planned parallel only where workers cost nothing.
        costs = ("" if options.rows >= 1000000 else
                 "SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0;"
                 "SET min_parallel_table_scan_size = 0;\n")
        out, err = query(costs + "SET max_parallel_workers_per_gather = 4;\nEXPLAIN " + count_sql)
        if "Gather" not in out or "Workers Planned: 4" not in out or err:
            failures.append(f"wanted a parallel plan of 4 workers, got: {out!r} {err!r}")
        seconds = {}
        for workers in (0, 4):
            best = None
            for _ in range(3):
                out, err = query(costs + f"SET max_parallel_workers_per_gather = {workers};\n"
                                 "\\timing on\n" + count_sql)
                expect(f"the count, {workers} workers", out.splitlines()[0] if out else out,
                       str(options.rows // 1000))
                ms = [float(line.split()[1]) for line in out.splitlines()
                      if line.startswith("Time:")]
                best = min(ms + ([best] if best else []))
            seconds[workers] = best / 1000
        print(f"parallel plan: one process {seconds[0]:.2f} s, 4 workers {seconds[4]:.2f} s "
              f"({seconds[0] / seconds[4]:.2f}x)")

    if failures:
        print(server.log()[-3000:])

for failure in failures:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
