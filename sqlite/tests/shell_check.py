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


def raw(value):
    """The bytes of a table text: its UTF-8, or those written {"hex": ...}."""
    return bytes.fromhex(value["hex"]) if isinstance(value, dict) else value.encode()


def literal(value, blob=False):
    """A value as SQL writes it: a number, a TEXT or a BLOB."""
    if isinstance(value, int):
        return str(value)
    if blob:
        return "X'" + raw(value).hex().upper() + "'"
    if isinstance(value, dict):
        return "CAST(X'" + raw(value).hex().upper() + "' AS TEXT)"
    return "'" + value.replace("'", "''") + "'"


def shown(value, blob):
    """How typed() below prints a result."""
    if isinstance(value, int):
        return f"integer {value}"
    return (("blob " if blob else "text ") + raw(value).hex().upper()).strip()


def typed(call):
    """SQL that prints a call's result with its type, texts as hex."""
    return (f"SELECT typeof(r) || ' ' || CASE typeof(r) WHEN 'integer' THEN r ELSE hex(r) END "
            f"FROM (SELECT {call} AS r);")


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


# Every call of the shared table, with its subject as TEXT and as a BLOB: a
# TEXT counts characters, a BLOB bytes, and each result has its subject's
# type. The subject is the text cut, searched or padded: pos_text's second.
with open(cases_file, encoding="utf-8") as f:
    table_of_cases = json.load(f)
rows = [(f, a, r, r) for f, a, r in table_of_cases["cases"]] + table_of_cases["characters"]
for function, arguments, characters, in_bytes in rows:
    subject = 1 if function == "pos_text" else 0
    for blob, result in ((False, characters), (True, in_bytes)):
        texts = [literal(a, blob and i == subject) for i, a in enumerate(arguments)]
        check(typed(f"{function}({', '.join(texts)})"), shown(result, blob))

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
    # Numbers where texts go are their text; where numbers go, an INTEGER, a
    # REAL with an integral value, and a TEXT that SQLite reads as either.
    ("SELECT quote(piece(12345, 3, 2));", "'45'"),
    ("SELECT quote(piece('A^B^C', '^', 2.0)), quote(piece('A^B^C', '^', '3'));", "'B'|'C'"),
    ("SELECT piece('A^B^C', '^', '3.0'), piece('A^B^C', '^', ' 2'), extract('ABCDEFGHIJK', '1e1');",
     "C|B|J"),
    ("SELECT piece('A^B^C', '^', '2.5');",
     Error("piece(): argument 3 (piece number) must be an integer")),
    ("SELECT quote(extract('ABC', 9223372036854775807));", "''"),
    # TEXT counts characters, as SQLite's substr and length do; a BLOB counts
    # bytes. Valid UTF-8 in gives valid UTF-8 out.
    ("SELECT length(extract('é', 1, 1)), hex(extract('é', 1, 2)), find('aé', 'é');", "1|C3A9|3"),
    ("SELECT hex(extract(X'C3A9', 1, 1)), find(X'61C3A9', X'C3A9');", "C3|4"),
    ("SELECT translate('日本', '日', 'x'), typeof(translate('日本', '日', 'x'));", "x本|text"),
    ("SELECT extract('日本', 1, 2) = substr('日本', 1, 2), justify_left('日本', 4);", "1|  日本"),
    ("SELECT piece('日·本·語', '·', 3), piece_count('日·本', '·'), set_piece('日^本', '^', 3, '語');",
     "語|2|日^本^語"),
    # In a UTF-16 database SQLite hands the functions UTF-8 and takes it back.
    ("PRAGMA encoding = 'UTF-16le';\nCREATE TABLE t(x);\nINSERT INTO t VALUES ('日本^語');\n"
     "SELECT translate(x, '日', 'x') = 'x本^語', piece(x, '^', 2), extract(x, 2, 2) FROM t;",
     "1|語|本"),
    # Errors name the function.
    ("SELECT piece('A^B', '^', 'two');",
     Error("piece(): argument 3 (piece number) must be an integer")),
    ("SELECT piece('A^B', '^', 1.5);",
     Error("piece(): argument 3 (piece number) must be an integer")),
    ("SELECT extract('ABC', X'01');", Error("extract(): argument 2 (from) must be an integer")),
    ("SELECT piece('A');", Error("wrong number of arguments to function piece()")),
    ("SELECT set_piece('A', '^', 1, 2, 3, 4);",
     Error("wrong number of arguments to function set_piece()")),
    # A result past the connection's limit, which counts bytes, is an error,
    # not a crash.
    ("SELECT length(set_piece('', '^', 100000000000, 'X'));",
     Error("set_piece(): a result of 100000000000 bytes is longer than the limit "
           "of 1000000000 bytes (SQLITE_LIMIT_LENGTH)")),
    (".limit length 1000\nSELECT length(justify_left('A', 1000)), length(justify_left('A', 1001));",
     Error("justify_left(): a result of 1001 bytes is longer than the limit of "
           "1000 bytes")),
    (".limit length 1000\nSELECT length(justify_left('é', 999)), length(justify_left('é', 1000));",
     Error("justify_left(): a result of 1001 bytes is longer than the limit of "
           "1000 bytes")),
    # The table of pieces, numbered from 1, in order.
    ("SELECT group_concat(n || '=' || value, ',') FROM pieces('A^B^', '^');", "1=A,2=B,3="),
    ("SELECT quote(value) FROM pieces(X'41FF42', X'FF') WHERE n = 2;", "X'42'"),
    # Each hidden column keeps its own type: a BLOB text cut by a TEXT delimiter.
    ("SELECT group_concat(n) FROM pieces(x'615e62', '^') WHERE delim = '^';", "1,2"),
    ("SELECT typeof(text), typeof(delim), typeof(value) FROM pieces(x'615e62', '^') LIMIT 1;",
     "blob|text|blob"),
    # A TEXT is cut at characters only, a BLOB at its bytes.
    ("SELECT count(*) FROM pieces('é', CAST(X'A9' AS TEXT));", "1"),
    ("SELECT count(*) FROM pieces(X'C3A9', X'A9');", "2"),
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
     Plan("INDEX by_facility (<expr>=?)"), table),
]
for sql, expected, *setup in sql_cases:
    check(sql, expected, *setup)

# What Python's sqlite3 makes of the results: a TEXT it can decode.
import sqlite3

connection = sqlite3.connect(":memory:")
connection.enable_load_extension(True)
connection.load_extension(extension)
fetched = connection.execute("SELECT extract('日本', 1, 2), piece('日·本', '·', 2)").fetchone()
if fetched != ("日本", "本"):
    failures.append(f"Python's sqlite3 fetched {fetched!r}")

statements = 2 * len(rows) + len(sql_cases) + 1
if failures:
    print(f"{len(failures)} of {statements} statements went wrong:")
    print("\n".join(failures))
    sys.exit(1)
print(f"{statements} statements, each as expected")
