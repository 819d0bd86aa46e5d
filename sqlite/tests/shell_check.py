"""The SQL functions as a user meets them: the sqlite3 shell loads the built
extension (.load) and runs each statement; its output, or its error, is
compared with what is expected.

Usage: shell_check.py SQLITE3 EXTENSION CASES_JSON
"""
import json
import subprocess
import sys

shell, extension, cases_file = sys.argv[1:4]


def run(sql, setup=""):
    """(output, error) of one shell session that loads the extension."""
    done = subprocess.run(
        [shell, "-batch", ":memory:", "-cmd", ".load " + extension],
        input=setup + sql + "\n", capture_output=True, text=True, timeout=60)
    return done.stdout.strip(), done.stderr.strip()


def literal(value, blob=False):
    """A value as SQL writes it, which is also how quote() prints it."""
    if isinstance(value, int):
        return str(value)
    if blob:
        return "X'" + value.encode().hex().upper() + "'"
    return "'" + value.replace("'", "''") + "'"


failures = []


def check(sql, expected, setup=""):
    output, error = run(sql, setup)
    if (setup + sql).startswith(".limit"):
        output = output.partition("\n")[2]  # the shell's report of the new limit
    if isinstance(expected, Plan):
        ok = expected.words in output and not error
    elif isinstance(expected, Error):
        ok = expected.words in error and not output
    else:
        ok = output == expected and not error
    if not ok:
        failures.append(f"{sql}\n    wanted: {expected}\n    got: {output!r} {error!r}")


class Error:
    def __init__(self, words):
        self.words = words

    def __repr__(self):
        return f"an error saying {self.words!r}"


class Plan(Error):
    def __repr__(self):
        return f"a plan with {self.words!r}"


# Every call of the shared table, with its subject as TEXT and as a BLOB:
# a BLOB in gives a BLOB out, byte for byte.
with open(cases_file, encoding="utf-8") as f:
    cases = json.load(f)["cases"]
for function, arguments, result in cases:
    for blob in (False, True):
        texts = [literal(a, blob and i == 0) for i, a in enumerate(arguments)]
        check(f"SELECT quote({function}({', '.join(texts)}));", literal(result, blob))

# What SQL adds: NULLs, SQLite's loose types, errors, limits, the table of
# pieces, and use where only deterministic functions may go.
table = """
CREATE TABLE segment(id INTEGER PRIMARY KEY, x TEXT,
  mrn TEXT GENERATED ALWAYS AS (piece(piece(x, '|', 4), '^', 1)) VIRTUAL);
CREATE INDEX by_mrn ON segment(mrn);
CREATE INDEX by_facility ON segment(piece(piece(x, '|', 4), '^', 4));
INSERT INTO segment(x) VALUES ('PID|1||123^^^HOSP^MR'), ('PID|2||456^^^CLIN^MR'), ('PID|3');
"""
sql_cases = [
    # NULL in, NULL out, in any place.
    ("SELECT quote(piece(NULL, '^', 1));", "NULL"),
    ("SELECT quote(piece('A^B', NULL, 1));", "NULL"),
    ("SELECT quote(piece('A^B', '^', NULL));", "NULL"),
    ("SELECT quote(set_piece('A^B', '^', 2, NULL));", "NULL"),
    ("SELECT quote(justify_left('A', NULL));", "NULL"),
    ("SELECT count(*) FROM pieces(NULL, '^');", "0"),
    # Numbers where texts go are their text; integral REALs and integer
    # TEXTs where numbers go are taken.
    ("SELECT quote(piece(12345, 3, 2));", "'45'"),
    ("SELECT quote(piece('A^B^C', '^', 2.0)), quote(piece('A^B^C', '^', '3'));", "'B'|'C'"),
    ("SELECT quote(extract('ABC', 9223372036854775807));", "''"),
    # UTF-8 text is its bytes: positions count bytes.
    ("SELECT length(extract('é', 1, 1)), hex(extract('é', 1, 2)), find('aé', 'é');", "1|C3A9|4"),
    # Errors name the function.
    ("SELECT piece('A^B', '^', 'two');",
     Error("piece(): argument 3 (piece number) must be an integer")),
    ("SELECT piece('A^B', '^', 1.5);",
     Error("piece(): argument 3 (piece number) must be an integer")),
    ("SELECT extract('ABC', X'01');", Error("extract(): argument 2 (from) must be an integer")),
    ("SELECT piece('A');", Error("wrong number of arguments to function piece()")),
    ("SELECT set_piece('A', '^', 1, 2, 3, 4);",
     Error("wrong number of arguments to function set_piece()")),
    # A result past the connection's limit is an error, not a crash.
    ("SELECT length(set_piece('', '^', 100000000000, 'X'));",
     Error("set_piece(): A result of 100000000000 characters is longer than the limit of "
           "1000000000")),
    (".limit length 1000\nSELECT length(justify_left('A', 1000)), length(justify_left('A', 1001));",
     Error("justify_left(): A result of 1001 characters is longer than the limit of 1000")),
    # The table of pieces, numbered from 1, in order.
    ("SELECT group_concat(n || '=' || value, ',') FROM pieces('A^B^', '^');", "1=A,2=B,3="),
    ("SELECT quote(value) FROM pieces(X'41FF42', X'FF') WHERE n = 2;", "X'42'"),
    ("SELECT n FROM pieces('a^^^b', '^^') ORDER BY n DESC LIMIT 1;", "2"),
    ("SELECT s.id, p.value FROM segment AS s, pieces(s.x, '|') AS p WHERE p.n = 4;",
     "1|123^^^HOSP^MR\n2|456^^^CLIN^MR", table),
    ("SELECT * FROM pieces('A^B');", Error("pieces(): give it a text and a delimiter")),
    # Deterministic: an index on a generated column, and on an expression,
    # both used and both right.
    ("SELECT id FROM segment WHERE mrn = '456';", "2", table),
    ("EXPLAIN QUERY PLAN SELECT id FROM segment WHERE mrn = '456';",
     Plan("INDEX by_mrn (mrn=?)"), table),
    ("SELECT id FROM segment WHERE piece(piece(x, '|', 4), '^', 4) = 'HOSP';", "1", table),
    ("EXPLAIN QUERY PLAN SELECT id FROM segment WHERE piece(piece(x, '|', 4), '^', 4) = 'HOSP';",
     Plan("USING INDEX by_facility (<expr>=?)"), table),
]
for sql, expected, *setup in sql_cases:
    check(sql, expected, *setup)

if failures:
    print(f"{len(failures)} of {2 * len(cases) + len(sql_cases)} statements went wrong:")
    print("\n".join(failures))
    sys.exit(1)
print(f"{2 * len(cases) + len(sql_cases)} statements, each as expected")
