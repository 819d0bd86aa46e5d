"""The UTF-8 forms against an M engine in UTF-8 mode, wherever the byte
forms agree with it in M mode: the same random calls on valid UTF-8 texts go
through GT.M (Debian's fis-gtm, run as a black box) in both modes and
through the Python module as bytes and as str. Where the library's rules
are its own ($TRANSLATE's passes, the setter's tail, $JUSTIFY of a short
width), the byte forms and M mode differ already, and the call says
nothing; everywhere else, the characters must agree too.

Usage: agreement.py PYTHONPATH_OF_MUMPSEX [CALLS]
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, sys.argv[1])
import mumpsex  # noqa: E402

calls = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
here = os.path.dirname(os.path.abspath(__file__))
found = subprocess.run(["find", "/usr/lib", "-path", "*fis-gtm*/mumps", "-type", "f"],
                       capture_output=True, text=True).stdout.split()
if not found:
    print("SKIP: no M engine (fis-gtm) on this system")
    sys.exit(0)
gtm_dist = os.path.dirname(sorted(found)[-1])
icu = [f for f in os.listdir("/usr/lib/x86_64-linux-gnu") if f.startswith("libicuio.so.")] \
    if os.path.isdir("/usr/lib/x86_64-linux-gnu") else []

CHARACTERS = ["a", "b", "^", " ", "é", "ü", "日", "本", "😀", "·", "€"]
DELIMITERS = ["^", "·", "日", "^^", "é^", "ab", ""]


def text(most):
    return "".join(random.choice(CHARACTERS) for _ in range(random.randint(0, most)))


def number():
    return random.choice([-1, 0, 1, 2, 3, random.randint(-2, 15)])


random.seed(20261229)
rows = []
for k in range(calls):
    f = ["piece", "piece_count", "extract", "find", "length", "justify", "set_piece"][k % 7]
    s, d = text(10), random.choice(DELIMITERS) if k % 7 != 3 else text(2)
    a, b = number(), number()
    if f == "set_piece":
        d = text(3)  # the value; the delimiter is "^"
    rows.append((f, s, d, a, b))


def ours(f, s, d, a, b):
    m = mumpsex
    if f == "piece":
        return m.piece(s, d, a, b)
    if f == "piece_count":
        return m.piece_count(s, d)
    if f == "extract":
        return m.extract(s, a, b)
    if f == "find":
        return m.find(s, d)
    if f == "length":
        return len(s)
    if f == "justify":
        return m.justify_left(s, a)
    return m.set_piece(s, "^" if isinstance(s, str) else b"^", a, b, d)


def engine(mode, path):
    work = tempfile.mkdtemp()
    try:
        env = dict(os.environ, gtm_dist=gtm_dist, gtmroutines=f"{work}({here})",
                   gtm_chset=mode, LC_ALL="C.UTF-8" if mode == "UTF-8" else "C")
        # No %-routines are called, so the engine's libgtmutil.so stays out of
        # the path: it asks for an executable stack, which glibc 2.41 refuses
        # to give a library opened at run time.
        if mode == "UTF-8":
            env["gtm_icu_version"] = icu[0].split(".so.")[1] if icu else ""
        out = subprocess.run([f"{gtm_dist}/mumps", "-run", "calls", path], env=env,
                             capture_output=True, text=True, timeout=300)
        if out.returncode != 0 or out.stderr.strip():
            sys.exit(f"the M engine failed in {mode} mode: {out.stderr.strip()}")
        return [bytes.fromhex(v[1:]) if v.startswith("x") else int(v)
                for v in out.stdout.splitlines()]
    finally:
        shutil.rmtree(work)


with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
    for fn, s, d, a, b in rows:
        f.write(f"{fn}|{s.encode().hex()}|{d.encode().hex()}|{a}|{b}\n")
    path = f.name
try:
    m_mode, utf8_mode = engine("M", path), engine("UTF-8", path)
finally:
    os.unlink(path)

compared = differences = 0
for (fn, s, d, a, b), in_m, in_utf8 in zip(rows, m_mode, utf8_mode):
    by_bytes = ours(fn, s.encode(), d.encode(), a, b)
    if fn == "length":
        by_bytes = len(s.encode())
    if by_bytes != in_m:
        continue  # a rule of the library's own: the byte forms differ already
    compared += 1
    by_characters = ours(fn, s, d, a, b)
    got = by_characters.encode() if isinstance(by_characters, str) else by_characters
    if got != in_utf8:
        differences += 1
        if differences <= 10:
            print(f"{fn}({s!r}, {d!r}, {a}, {b}): the engine gives {in_utf8!r}, the library {got!r}")
print(f"{compared} of {len(rows)} calls where the byte forms agree with M mode; "
      f"{differences} where the characters do not agree with UTF-8 mode")
sys.exit(1 if differences or compared < len(rows) // 3 else 0)
