#!/usr/bin/env python3
"""ALTER EXTENSION mumpsex UPDATE from the last release's script, on a real
server: a table with a generated column and expression indexes made on
1.2.0's functions keeps its values and its indexes, which the planner still
uses, and the updated extension holds the same functions as a new one.

Usage: upgrade_check.py --pg-config PG_CONFIG --module MODULE --extension DIR
         --previous OLD_SCRIPT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgserver import Server, arguments  # noqa: E402

options = arguments(("--previous", {"required": True}))
failures = []

MEMBERS = """SELECT string_agg(p.oid::regprocedure::text || ' ' || p.prosrc || ' '
  || p.provolatile || p.proparallel || p.proisstrict, E'\\n' ORDER BY 1)
FROM pg_proc p JOIN pg_depend d ON d.objid = p.oid AND d.deptype = 'e'
JOIN pg_extension e ON e.oid = d.refobjid WHERE e.extname = 'mumpsex';"""

with Server.of(options, [options.previous]) as server:
    def query(sql, database="postgres"):
        out, err = server.psql(sql, database)
        return out.rstrip("\n"), err.strip()

    setup = """
CREATE EXTENSION mumpsex VERSION '1.2.0';
CREATE TABLE visit (id int, rec text,
  facility text GENERATED ALWAYS AS (mumpsex.piece(rec, '^', 4)) STORED,
  upper_name text GENERATED ALWAYS AS (mumpsex."translate"(mumpsex.piece(rec, '^', 3), 'abc', 'ABC')) STORED);
INSERT INTO visit (id, rec) SELECT i, 'V^' || i || '^abc' || (i % 7) || '^F' || (i % 500)
  FROM generate_series(1, 20000) i;
CREATE INDEX by_piece ON visit (mumpsex.piece(rec, '^', 2));
CREATE INDEX by_facility ON visit (facility);
ANALYZE visit;
"""
    out, err = query(setup)
    if err:
        sys.exit(f"the 1.2.0 set-up failed: {err}")
    before, _ = query("SELECT md5(string_agg(id || facility || upper_name, ',' ORDER BY id)) "
                      "FROM visit;")
    out, err = query("ALTER EXTENSION mumpsex UPDATE; SELECT extversion FROM pg_extension "
                     "WHERE extname = 'mumpsex';")
    if err or out != "2.0":
        failures.append(f"ALTER EXTENSION mumpsex UPDATE: {out!r} {err!r}")
    after, err = query("SELECT md5(string_agg(id || facility || upper_name, ',' ORDER BY id)) "
                       "FROM visit;")
    if after != before or err:
        failures.append(f"the generated columns changed: {before} then {after} {err}")
    for sql, index in [("EXPLAIN SELECT id FROM visit WHERE mumpsex.piece(rec, '^', 2) = '777';",
                        "by_piece"),
                       ("EXPLAIN SELECT id FROM visit WHERE facility = 'F42';", "by_facility")]:
        out, err = query(sql)
        if index not in out or err:
            failures.append(f"{sql} no longer uses {index}: {out!r} {err!r}")
    out, err = query("SELECT id FROM visit WHERE mumpsex.piece(rec, '^', 2) = '777'; "
                     "INSERT INTO visit (id, rec) VALUES (0, 'V^0^xbz^F9'); "
                     "SELECT upper_name FROM visit WHERE id = 0;")
    if (out, err) != ("777\nxBz", ""):
        failures.append(f"after the update, the table: {out!r} {err!r}")
    updated, _ = query(MEMBERS)
    query("CREATE DATABASE fresh;")
    query("CREATE EXTENSION mumpsex;", "fresh")
    fresh, _ = query(MEMBERS, "fresh")
    if updated != fresh:
        extra = set(updated.splitlines()) ^ set(fresh.splitlines())
        failures.append(f"the updated extension differs from a new one: {sorted(extra)[:10]}")
    print(f"1.2.0 updated to 2.0: {len(fresh.splitlines())} functions, as a new install has; "
          "the generated columns and indexes kept")

for failure in failures:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
