#!/usr/bin/env python3
"""Writes the extension's SQL scripts: the base script of this version, and
the upgrade to it from the last release's script.

    script.py DESCRIPTION base > mumpsex--2.0.sql
    script.py DESCRIPTION upgrade tests/mumpsex--1.2.0.sql > mumpsex--1.2.0--2.0.sql

DESCRIPTION is the description of the functions as the build writes it
(build/lib/describe/description.json), from <mumpsex/Functions.h>.

The scripts are kept in the repository, as contrib keeps its own, and the
test postgresql.Scripts fails when they are not what this writes.

Every function exists for each type a caller passes, so that no overload
another role makes on the search path matches a call better than ours:
PostgreSQL prefers the candidate with the most exact matches of the argument
types, then the preferred type (text, double precision) where a literal is
given. So each number takes smallint, integer, bigint and double precision
(an integer in it); each text of a text call text or
varchar; and a bytea call, whose subject is bytea, takes its other texts as
bytea or as text, the text read as bytea's input form, as the literal '\\x5e'
has always been read there.
"""
import itertools
import re
import sys

VERSION = "2.0"

# extract and translate are PostgreSQL's names too, and pg_catalog comes
# first on every search path: M's go by names of their own.
SQL_NAMES = {"extract": "m_extract", "translate": "m_translate"}


def load(description):
    """(name in SQL, C entry point, arguments of each form (t: a text, n: a
    number), the subject's place, what it returns ("%" the subject's type))
    for each function of the description."""
    import json
    with open(description, encoding="utf-8") as f:
        table = json.load(f)["functions"]
    made = []
    for f in table:
        parameters = f["parameters"]
        kinds = ["n" if p["role"] in ("number", "width") else "t" for p in parameters]
        forms = []
        for given in range(f["required"], len(parameters) + 1):
            left_out = len(parameters) - given
            skipped = [i for i, p in enumerate(parameters) if p["skipped"]][:left_out]
            kept = [k for i, k in enumerate(kinds) if i not in skipped]
            forms.append("".join(kept[:given]))
        returns = {"number": "bigint", "rows": "TABLE (n bigint, value %)"}.get(f["gives"], "%")
        made.append((SQL_NAMES.get(f["name"], f["name"]), f["name"], forms, f["subject"], returns))
    return made


FUNCTIONS = []
# The names 1.2.0 gave them.
RENAMED = {"m_extract": "extract", "m_translate": "translate"}
# double precision too: the preferred type of numbers, which a quoted or NULL
# literal becomes among several; taken when it holds an integer.
NUMBERS = ["smallint", "integer", "bigint", "double precision"]

HEADER = """\
-- The library's functions, each over text (characters in a UTF-8 database,
-- bytes in a single-byte one) and over bytea (bytes). Same arguments, same
-- result, nothing else read: usable in indexes, generated columns and
-- parallel plans. Written by script.py; do not edit.
"""

# The schema is the extension's own: one another role made first, or may
# create in, could hold an overload that takes our calls.
CHECK = """\
DO $check$
DECLARE
  schema_owner pg_catalog.oid;
  extension_owner pg_catalog.oid;
BEGIN
  SELECT n.nspowner INTO schema_owner FROM pg_catalog.pg_namespace n
    WHERE n.nspname = '@extschema@';
  SELECT e.extowner INTO extension_owner FROM pg_catalog.pg_extension e
    WHERE e.extname = 'mumpsex';
  IF schema_owner OPERATOR(pg_catalog.<>) extension_owner THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and the schema "@extschema@" belongs to %%',
      schema_owner::pg_catalog.regrole
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'Drop or rename that schema, or let its owner create the extension.';
  END IF;
  IF EXISTS (SELECT FROM pg_catalog.pg_namespace n, pg_catalog.aclexplode(n.nspacl) a
             WHERE n.nspname = '@extschema@' AND a.privilege_type = 'CREATE'
               AND a.grantee OPERATOR(pg_catalog.<>) schema_owner) THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and other roles may create in "@extschema@"'
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'REVOKE CREATE ON SCHEMA @extschema@ FROM those roles first.';
  END IF;
  IF EXISTS (SELECT FROM pg_catalog.pg_proc p, pg_catalog.pg_namespace n
             WHERE p.pronamespace OPERATOR(pg_catalog.=) n.oid AND n.nspname = '@extschema@'
               AND NOT EXISTS (
                 SELECT FROM pg_catalog.pg_depend d, pg_catalog.pg_extension e
                 WHERE d.classid OPERATOR(pg_catalog.=) 'pg_catalog.pg_proc'::pg_catalog.regclass
                   AND d.objid OPERATOR(pg_catalog.=) p.oid AND d.deptype = 'e'
                   AND d.refobjid OPERATOR(pg_catalog.=) e.oid AND e.extname = 'mumpsex')) THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and "@extschema@" holds functions not of the extension'
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'Drop them first.';
  END IF;
END
$check$;
""".replace("%%", "%")


def signatures(arguments, subject):
    """(types, family) for every way of passing `arguments`."""
    texts = [i for i, a in enumerate(arguments) if a == "t"]
    numbers = [i for i, a in enumerate(arguments) if a == "n"]
    families = [("text", ["text", "varchar"], {i: ["text", "varchar"] for i in texts})]
    families.append(("bytea", None, {i: ["bytea"] if i == subject else ["bytea", "text"]
                                     for i in texts}))
    for family, _, choices in families:
        for text_types in itertools.product(*(choices[i] for i in texts)):
            for number_types in itertools.product(NUMBERS, repeat=len(numbers)):
                types = [None] * len(arguments)
                for i, t in zip(texts, text_types):
                    types[i] = t
                for i, t in zip(numbers, number_types):
                    types[i] = t
                yield types, family


def functions():
    """Each CREATE FUNCTION of this version, by its signature. The C
    functions take texts of the call's own type (text, or bytea) and bigint
    numbers, as 1.2.0's did, or double precision; every other signature is
    an SQL function that casts its arguments to those and calls the C one.
    PostgreSQL inlines it where it plans a query or an index, so that
    piece(rec, '^', 2), an integer, is the same expression as the bigint
    one an index was made on, and costs nothing at run time."""
    made, wrappers = {}, {}
    for name, entry, forms, subject, result in FUNCTIONS:
        for arguments in forms:
            for types, family in signatures(arguments, subject):
                shown = ", ".join("character varying" if t == "varchar" else t for t in types)
                returns = result.replace("%", family)
                rows = " ROWS 10" if returns.startswith("TABLE") else ""
                numbers = [t for t, a in zip(types, arguments) if a == "n"]
                texts = [t for t, a in zip(types, arguments) if a == "t"]
                canonical = all(t == family for t in texts)
                if rows or "double precision" in numbers or (
                        canonical and all(t == "bigint" for t in numbers)):
                    made[(name, tuple(types))] = (
                        f"CREATE FUNCTION @extschema@.{name}({shown}) RETURNS {returns}\n"
                        f"  AS 'MODULE_PATHNAME', 'mumpsex_{entry}_{family}'\n"
                        f"  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE{rows};\n")
                    continue
                cast = []
                for i, (t, a) in enumerate(zip(types, arguments), 1):
                    wanted = "bigint" if a == "n" else family
                    real = {"bigint": "int8"}.get(wanted, wanted)
                    cast.append(f"${i}" if t == wanted else f"${i}::pg_catalog.{real}")
                wrappers[(name, tuple(types))] = (
                    f"CREATE FUNCTION @extschema@.{name}({shown}) RETURNS {returns}\n"
                    f"  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE\n"
                    f"  RETURN @extschema@.{name}({', '.join(cast)});\n")
    # The SQL ones after the C ones they call, which they name when made.
    made.update(wrappers)
    return made


def base():
    return (HEADER + '\\echo Use "CREATE EXTENSION mumpsex" to load this file. \\quit\n\n' + CHECK +
            "\n" + "".join(functions().values()))


def signatures_of(script):
    """The (name, types) of each function an old script creates."""
    found = set()
    for name, arguments in re.findall(r'CREATE FUNCTION "?(\w+)"?\(([^)]*)\)', script):
        found.add((name, tuple(a.strip() for a in arguments.split(",") if a.strip())))
    return found


def upgrade(old_script):
    with open(old_script, encoding="utf-8") as f:
        old = signatures_of(f.read())
    old_version = re.search(r"mumpsex--([\d.]+)\.sql$", old_script).group(1)
    out = [HEADER.replace("parallel plans.", f"parallel plans. From {old_version} to {VERSION}."),
           f'\\echo Use "ALTER EXTENSION mumpsex UPDATE TO \'{VERSION}\'" to load this file. '
           "\\quit\n\n", CHECK, "\n"]
    new_names = {was: new for new, was in RENAMED.items()}
    renamed = {(new_names.get(name, name), types) for name, types in old}
    for name, types in sorted(old):
        new = next((n for n, was in RENAMED.items() if was == name), None)
        if new:
            out.append(f'ALTER FUNCTION @extschema@."{name}"({", ".join(types)}) '
                       f"RENAME TO {new};\n")
    out.append("\n")
    for (name, types), statement in functions().items():
        if (name, tuple(types)) not in renamed:
            out.append(statement)
    return "".join(out)


if __name__ == "__main__":
    if len(sys.argv) >= 3:
        FUNCTIONS[:] = load(sys.argv[1])
    if sys.argv[2:3] == ["base"]:
        sys.stdout.write(base())
    elif sys.argv[2:3] == ["upgrade"] and len(sys.argv) == 4:
        sys.stdout.write(upgrade(sys.argv[3]))
    else:
        sys.exit("usage: script.py DESCRIPTION base | script.py DESCRIPTION upgrade OLD_SCRIPT")
