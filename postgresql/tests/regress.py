#!/usr/bin/env python3
"""The extension's pg_regress tests (sql/, expected/), as contrib runs them
with installcheck, on a server of the test's own (pgserver.py).

Usage: regress.py --pg-config PG_CONFIG --module MODULE --extension DIR
         --sources POSTGRESQL_DIR
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgserver import Server, arguments, pg_config  # noqa: E402

options = arguments(("--sources", {"required": True}))

tests = sorted(os.path.splitext(n)[0] for n in os.listdir(os.path.join(options.sources, "sql")))
pgxs = os.path.dirname(pg_config(options.pg_config, "pgxs"))
pg_regress = os.path.join(pgxs, "..", "test", "regress", "pg_regress")
with Server.of(options) as server, \
        tempfile.TemporaryDirectory() as out:
    done = subprocess.run(
        [pg_regress, f"--host={server.socket}", "--port=5432",
         "--user=postgres", f"--bindir={pg_config(options.pg_config, 'bindir')}",
         f"--inputdir={options.sources}", f"--outputdir={out}", "--dbname=contrib_regression"]
        + tests, capture_output=True, text=True, env=dict(os.environ, PGCLIENTENCODING="UTF8"))
    print(done.stdout + done.stderr)
    diffs = os.path.join(out, "regression.diffs")
    if done.returncode != 0 and os.path.exists(diffs):
        with open(diffs, errors="replace") as f:
            print(f.read()[-6000:])
    if os.environ.get("MUMPSEX_REGRESS_RESULTS"):  # to write expected/ anew, after reading it
        subprocess.run(["cp", "-r", os.path.join(out, "results"),
                        os.environ["MUMPSEX_REGRESS_RESULTS"]])
sys.exit(done.returncode)
