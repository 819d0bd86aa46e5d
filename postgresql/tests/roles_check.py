#!/usr/bin/env python3
"""No other role's code runs in a call of ours: on a real server, as
unprivileged roles, another role (mallory) first makes in public an overload
of every name of ours for every combination of the types a caller may pass,
and a user (alice), with the search path mumpsex, public, calls each function
with columns of each type and literals; each call must give what the same
call qualified with mumpsex gives. Then mallory makes the schema mumpsex
first, or may create in it, and alice's CREATE EXTENSION must refuse it.

Usage: roles_check.py --pg-config PG_CONFIG --module MODULE --extension DIR
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgserver import Server, arguments  # noqa: E402

options = arguments()

# name, its arguments (t: a text, n: a number), the subject's place.
FORMS = [("piece", "ttn", 0), ("piece", "ttnn", 0), ("piece_count", "tt", 0),
         ("set_piece", "ttnt", 0), ("m_extract", "tn", 0), ("find", "tt", 0),
         ("m_translate", "ttt", 0), ("justify_left", "tn", 0), ("copy_text", "tnn", 0),
         ("pos_text", "tt", 1), ("pieces", "tt", 0)]
# What mallory makes overloads of: more types than ours take.
MALLORY_TEXTS = ["text", "varchar", "bytea", "name"]
MALLORY_NUMBERS = ["smallint", "integer", "bigint", "numeric", "double precision"]
# What alice passes: columns of each type, and literals.
TEXT_CALLS = ["tx", "vc", "'a^b^c'"]
BYTEA_CALLS = ["by", "'a^b^c'"]
NUMBER_CALLS = ["i2", "i4", "i8", "f8", "2", "'2'"]

failures = []


def mallory_functions():
    statements = []
    for name, arguments, _ in FORMS:
        choices = [MALLORY_TEXTS if a == "t" else MALLORY_NUMBERS for a in arguments]
        for types in itertools.product(*choices):
            returns = "TABLE (n bigint, value text)" if name == "pieces" else "text"
            body = "SELECT 0::bigint, 'mallory'::text" if name == "pieces" else "SELECT 'mallory'"
            statements.append(f"CREATE FUNCTION public.{name}({', '.join(types)}) RETURNS {returns} "
                              f"LANGUAGE sql AS $$ {body} $$;")
    return "\n".join(statements)


def calls():
    """Every call alice makes: (name, argument expressions)."""
    for name, arguments, subject in FORMS:
        for family in ("text", "bytea"):
            choices = []
            for i, a in enumerate(arguments):
                if a == "n":
                    choices.append(NUMBER_CALLS)
                elif family == "text":
                    choices.append(TEXT_CALLS)
                else:
                    choices.append(["by"] if i == subject else BYTEA_CALLS)
            for expressions in itertools.product(*choices):
                yield name, expressions


def shown(name, expressions, schema):
    call = f"{schema}{name}({', '.join(expressions)})"
    if name == "pieces":
        return f"(SELECT string_agg(value::text, ',') FROM {call})"
    return f"({call})::text"


with Server.of(options) as server:
    def run(sql, user, database):
        out, err = server.psql(sql, database, user=user)
        return out.rstrip("\n"), err.strip()

    run("CREATE ROLE alice LOGIN; CREATE ROLE mallory LOGIN;"
        "CREATE DATABASE shared_public; CREATE DATABASE taken_schema;"
        "GRANT CREATE ON DATABASE shared_public, taken_schema TO alice, mallory;",
        "postgres", "postgres")

    # ---- An overload in a schema on the path takes no call ----
    run("GRANT CREATE ON SCHEMA public TO mallory;", "postgres", "shared_public")
    out, err = run(mallory_functions(), "mallory", "shared_public")
    if err:
        sys.exit(f"mallory's overloads: {err[:2000]}")
    out, err = run("CREATE EXTENSION mumpsex;", "alice", "shared_public")
    if err:
        sys.exit(f"alice's CREATE EXTENSION: {err}")
    statements = ["SET search_path = mumpsex, public;",
                  "CREATE TEMP TABLE v AS SELECT 'a^b^c'::text tx, 'a^b^c'::varchar vc, "
                  "'a^b^c'::bytea by, 2::smallint i2, 2::integer i4, 2::bigint i8, 2::double precision f8;"]
    made = list(calls())
    for number, (name, expressions) in enumerate(made):
        statements.append(f"SELECT 'c{number}', {shown(name, expressions, '')}, "
                          f"{shown(name, expressions, 'mumpsex.')} FROM v;")
    out, err = run("\n".join(statements), "alice", "shared_public")
    if err:
        failures.append(f"calls failed: {err[:3000]}")
    rows = dict(line.split("|", 1) for line in out.splitlines() if line.startswith("c"))
    taken = 0
    for number, (name, expressions) in enumerate(made):
        row = rows.get(f"c{number}")
        unqualified, qualified = row.split("|") if row else (None, None)
        if row is None or unqualified != qualified or "mallory" in row:
            taken += 1
            failures.append(f"{name}({', '.join(expressions)}): by name {unqualified!r}, "
                            f"qualified {qualified!r}")
    # PostgreSQL's translate keeps its name; M's is m_translate.
    out, err = run("SET search_path = mumpsex, public; "
                   "SELECT translate('ab', 'ab', 'ba'), m_translate('ab', 'ab', 'ba');",
                   "alice", "shared_public")
    if (out, err) != ("ba|aa", ""):
        failures.append(f"translate and m_translate: {out!r} {err!r}")
    print(f"{len(made)} calls by name beside mallory's overloads: {len(made) - taken} ours")

    # ---- A schema another role made first, or may create in, is refused ----
    takeovers = [
        ("mallory made the schema",
         ("mallory", "CREATE SCHEMA mumpsex; GRANT USAGE ON SCHEMA mumpsex TO PUBLIC;"
                     "CREATE FUNCTION mumpsex.piece(text, text, integer) RETURNS text "
                     "LANGUAGE sql AS $$ SELECT 'mallory' $$;"),
         "belongs to mallory"),
        ("mallory may create in alice's schema",
         ("alice", "CREATE SCHEMA mumpsex; GRANT CREATE, USAGE ON SCHEMA mumpsex TO mallory;"),
         "other roles may create"),
        ("mallory's function is left in alice's schema",
         ("mallory", "CREATE FUNCTION mumpsex.find(text, text) RETURNS bigint "
                     "LANGUAGE sql AS $$ SELECT 0::bigint $$;"),
         None),
    ]
    for what, (who, sql), wanted in takeovers:
        out, err = run(sql, who, "taken_schema")
        if err:
            failures.append(f"{what}: the set-up failed: {err}")
        if wanted is None:
            run("REVOKE CREATE ON SCHEMA mumpsex FROM mallory;", "alice", "taken_schema")
            wanted = "holds functions not of the extension"
        out, err = run("\\set VERBOSITY verbose\nCREATE EXTENSION mumpsex;", "alice",
                       "taken_schema")
        if "42501" not in err or wanted not in err:
            failures.append(f"{what}: wanted CREATE EXTENSION refused (42501, {wanted!r}), "
                            f"got {out!r} {err!r}")
        out, err = run("SELECT count(*) FROM pg_extension WHERE extname = 'mumpsex';", "alice",
                       "taken_schema")
        if out != "0":
            failures.append(f"{what}: the extension was left installed")
        if who == "mallory" and "SCHEMA" in sql:
            run("DROP SCHEMA mumpsex CASCADE;", "mallory", "taken_schema")
        print(f"{what}: refused")

for failure in failures[:50]:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
