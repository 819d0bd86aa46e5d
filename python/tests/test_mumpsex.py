"""The Python module against the shared table of calls, the C++ library on
random calls, and what Python adds: the text types, characters in str, lone
surrogates, signatures and keywords, errors, the GIL."""
import inspect
import json
import os
import pathlib
import pydoc
import subprocess
import sys
import threading
import time

import pytest

import mumpsex

with open(os.environ["MUMPSEX_CASES"], encoding="utf-8") as f:
    TABLE = json.load(f)
CASES = TABLE["cases"]
CHARACTER_CASES = TABLE["characters"]
FUNCTIONS = ["piece", "piece_count", "set_piece", "extract", "find", "translate", "justify_left",
             "justify_right", "copy_text", "pos_text", "pieces"]


def as_form(value, form):
    return form(value.encode("latin-1")) if isinstance(value, str) and form is not str else value


@pytest.mark.parametrize("form", [str, bytes, bytearray, memoryview], ids=lambda f: f.__name__)
@pytest.mark.parametrize("function,arguments,result", CASES,
                         ids=[f"{c[0]}{tuple(c[1])}" for c in CASES])
def test_shared_table(function, arguments, result, form):
    got = getattr(mumpsex, function)(*[as_form(a, form) for a in arguments])
    wanted = result if form is str or not isinstance(result, str) else result.encode("latin-1")
    assert got == wanted


def raw(value):
    return bytes.fromhex(value["hex"]) if isinstance(value, dict) else value.encode()


# The UTF-8 rows: a str counts characters, its UTF-8 bytes count bytes. A str
# holds no lone bytes, so rows written in hex run as bytes only.
@pytest.mark.parametrize("function,arguments,characters,in_bytes", CHARACTER_CASES,
                         ids=[f"{c[0]}{tuple(map(str, c[1]))}" for c in CHARACTER_CASES])
def test_shared_table_of_characters(function, arguments, characters, in_bytes):
    call = getattr(mumpsex, function)
    in_bytes = in_bytes if isinstance(in_bytes, int) else raw(in_bytes)
    assert call(*[raw(a) if not isinstance(a, int) else a for a in arguments]) == in_bytes
    if any(isinstance(a, dict) for a in arguments + [characters]):
        return
    assert call(*arguments) == characters


def random_calls():
    done = subprocess.run([os.environ["MUMPSEX_RANDOM_CALLS"], "5000", "27"],
                          capture_output=True, check=True)
    for line in done.stdout.decode().splitlines():
        name, *fields = line.split("\t")
        values = [bytes.fromhex(v[2:]) if v[0] == "x" else int(v[2:]) for v in fields]
        yield name, values[:-1], values[-1]


def test_agrees_with_the_library_on_random_calls():
    calls = list(random_calls())
    assert len(calls) == 5000
    for name, arguments, result in calls:
        if name.startswith("u:"):
            # The library's UTF-8 forms, through a str that holds lone
            # surrogates too.
            texts = [a.decode("utf-8", "surrogatepass") if isinstance(a, bytes) else a
                     for a in arguments]
            wanted = result.decode("utf-8", "surrogatepass") if isinstance(result, bytes) else result
            assert getattr(mumpsex, name[2:])(*texts) == wanted, (name, texts)
            continue
        assert getattr(mumpsex, name)(*arguments) == result, (name, arguments)
        # The same bytes as a Latin-1 str give the same characters.
        texts = [a.decode("latin-1") if isinstance(a, bytes) else a for a in arguments]
        wanted = result.decode("latin-1") if isinstance(result, bytes) else result
        assert getattr(mumpsex, name)(*texts) == wanted, (name, texts)


# A str past Latin-1 counts characters, never splitting one; the same calls
# on its UTF-8 bytes count bytes.
@pytest.mark.parametrize("call,result", [
    (lambda: mumpsex.piece("中^文^字", "^", 2), "文"),
    (lambda: mumpsex.piece("a中b中c", "中", 2, 3), "b中c"),
    (lambda: mumpsex.piece_count("中文中", "中"), 3),
    (lambda: mumpsex.set_piece("中", "^", 3, "字"), "中^^字"),
    (lambda: mumpsex.extract("中文字é", 2, 4), "文字é"),
    (lambda: mumpsex.extract("中文字", -3, 1), "中"),
    (lambda: mumpsex.extract("中文字", 4), ""),
    (lambda: mumpsex.copy_text("中文字", 2, 9), "文字"),
    (lambda: mumpsex.copy_text("中文字", -5, 2), "中文"),
    (lambda: mumpsex.find("é中文", "中"), 3),
    (lambda: mumpsex.pos_text("文", "é中文"), 3),
    (lambda: mumpsex.justify_left("中文", 4), "  中文"),
    (lambda: mumpsex.justify_right("中文", 3), "中文 "),
    (lambda: mumpsex.justify_right("中文", 1), " 中文"),
    (lambda: mumpsex.translate("中文中", "中"), "文"),
    (lambda: mumpsex.translate("中文", "中文", "文字"), "字字"),
    (lambda: mumpsex.translate("abé", "ab中", "中"), "é"),  # 中 written, then deleted
    (lambda: mumpsex.extract("中文".encode(), 1, 3), "中".encode()),
    (lambda: mumpsex.find("中文".encode(), "文".encode()), 7),
    (lambda: list(mumpsex.pieces("中^^文", "^")), ["中", "", "文"]),
    (lambda: mumpsex.piece("ÿ^é", "^", 2), "é"),
])
def test_str_counts_characters(call, result):
    assert call() == result


def test_translate_of_wide_str_follows_the_byte_rule():
    # The sequential rule, checked on characters mapped one to one onto
    # bytes: the composed passes give the same text either way.
    wide, narrow = "中文字x", "abcx"
    to_wide = str.maketrans(narrow, wide)
    to_narrow = str.maketrans(wide, narrow)
    for s, f, t in [("中文字", "中文", "文字"), ("中中文", "文中", "中"), ("字x中", "x中字", "字x")]:
        n = mumpsex.translate(s.translate(to_narrow), f.translate(to_narrow), t.translate(to_narrow))
        assert mumpsex.translate(s, f, t) == n.translate(to_wide), (s, f, t)


def test_pieces_iterates_in_order():
    it = mumpsex.pieces(bytearray(b"A^B^"), b"^")
    assert iter(it) is it
    assert list(it) == [b"A", b"B", b""]
    assert list(it) == []
    assert [p for p in mumpsex.pieces("PID|1||123^^^HOSP", "|")] == ["PID", "1", "", "123^^^HOSP"]


def test_buffers_are_read_in_place():
    # A held buffer cannot be resized: the iterator reads the bytearray itself.
    data = bytearray(b"A^B^C")
    it = mumpsex.pieces(data, b"^")
    with pytest.raises(BufferError):
        data.extend(b"^D")
    assert next(it) == b"A"
    del it
    data.extend(b"^D")
    assert mumpsex.piece(memoryview(data)[2:], b"^", 3) == b"D"


@pytest.mark.parametrize("call,error,words", [
    (lambda: mumpsex.piece("A^B", b"^"), TypeError, "all its texts as str or all as bytes-like"),
    (lambda: mumpsex.piece(12, "^"), TypeError, "argument 1 must be str, bytes or a bytes-like"),
    (lambda: mumpsex.piece("A^B", "^", 1.0), TypeError, "piece() first must be an int, not float"),
    (lambda: mumpsex.piece("A^B", "^", 2**63), OverflowError, "outside the 64-bit range"),
    (lambda: mumpsex.extract("A", -2**63 - 1), OverflowError, "extract() start -9223372036854775809"),
    # A refusal counts what the text counts: a str of one byte a character
    # in characters, any other str in bytes of its UTF-8, bytes in bytes.
    (lambda: mumpsex.set_piece("", "^", 2**62, "X"), ValueError,
     "set_piece(): a result of 4611686018427387904 characters is longer than the limit of "
     "2147483647 characters (MAX_TEXT_LENGTH)"),
    (lambda: mumpsex.justify_left("", 2**31), ValueError,
     "justify_left(): a result of 2147483648 characters"),
    (lambda: mumpsex.justify_left("日", 2**31 - 2), ValueError,
     "justify_left(): a result of 2147483648 bytes of UTF-8 is longer than the limit of "
     "2147483647 bytes of UTF-8 (MAX_TEXT_LENGTH)"),
    (lambda: mumpsex.justify_right(b"A", 2**31), ValueError,
     "justify_right(): a result of 2147483648 bytes is longer"),
    (lambda: mumpsex.piece("A"), TypeError, "piece() missing required argument 'delim' (pos 2)"),
    (lambda: mumpsex.piece("A", "^", 1, 2, 3), TypeError, "piece() takes at most 4 positional"),
    (lambda: mumpsex.piece_count("A"), TypeError, "piece_count() missing required argument"),
    (lambda: mumpsex.piece("A^B", "^", last=1.5), TypeError, "piece() last must be an int"),
    (lambda: mumpsex.piece("A^B", "^", n=1), TypeError,
     "piece() got an unexpected keyword argument 'n'"),
    (lambda: mumpsex.piece("A^B", "^", 1, first=1), TypeError,
     "piece() got multiple values for argument 'first'"),
    (lambda: mumpsex.set_piece("A", "^", 1), TypeError, "missing required argument 'value'"),
    (lambda: mumpsex.pieces("A", None), TypeError, "argument 2 must be str, bytes"),
])
def test_errors_are_python_exceptions(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert words in str(raised.value)


def test_long_texts_release_the_gil():
    # While one thread counts the pieces of a long text, another runs Python.
    text = b"^" * (64 << 20)
    ticks = []
    stop = threading.Event()

    def tick():
        while not stop.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        time.sleep(0.01)
        before = len(ticks)
        for _ in range(20):
            assert mumpsex.piece_count(text, b"^") == (64 << 20) + 1
        during = len(ticks) - before
    finally:
        stop.set()
        ticker.join()
    # Held, the GIL would let the ticker run only between calls (about 20 times).
    assert during > 200


# Any str, lone surrogates included (a file name from os.fsdecode, say), is
# taken and given back as it was; each surrogate is one character.
@pytest.mark.parametrize("call,result", [
    (lambda: mumpsex.extract("\udc80abc", 1), "\udc80"),
    (lambda: mumpsex.extract("a\ud800日b", 2, 3), "\ud800日"),
    (lambda: mumpsex.piece("x\udcff^\u65e5", "^", 1), "x\udcff"),
    (lambda: mumpsex.piece_count("\ud800^\ud800", "\ud800"), 3),
    (lambda: mumpsex.find("日\udc80x", "x"), 4),
    (lambda: mumpsex.translate("\ud800a\udc80", "\ud800\udc80", "xy"), "xay"),
    (lambda: mumpsex.justify_left("\udc80", 3), "  \udc80"),
    (lambda: list(mumpsex.pieces("\udc80·日·", "·")), ["\udc80", "日", ""]),
    (lambda: mumpsex.extract(os.fsdecode(b"caf\xe9.txt"), 4), os.fsdecode(b"\xe9")),
])
def test_lone_surrogates_round_trip(call, result):
    assert call() == result


def test_costs_are_linear_in_what_is_read():
    # extract(w, 5) reads 5 characters, whatever the length of w: on a wide
    # str its UTF-8 is made once and kept, so a loop over a long one costs
    # what a loop over a short one does, not its length a call.
    def timed(text):
        mumpsex.extract(text, 5)
        start = time.perf_counter()
        for _ in range(2000):
            mumpsex.extract(text, 5)
        return time.perf_counter() - start

    short, long = "日" + "a" * 1000, "日" + "a" * (1 << 20)
    assert timed(long) < 20 * timed(short)
    # A str with a lone surrogate is encoded afresh for each call, once: a
    # call costs about what encoding it costs.
    surrogate = "\udc80" + "a" * (1 << 20)
    start = time.perf_counter()
    for _ in range(20):
        surrogate.encode("utf-8", "surrogatepass")
    encoding = time.perf_counter() - start
    start = time.perf_counter()
    for k in range(1, 21):
        assert mumpsex.extract(surrogate, k * 1000) == "a"
    assert time.perf_counter() - start < 4 * encoding


def test_signatures_are_real():
    for name in FUNCTIONS:
        function = getattr(mumpsex, name)
        signature = inspect.signature(function)
        assert list(signature.parameters)[0] in ("s", "sub"), name
        # What help() shows: the signature, then the description.
        assert name + str(signature) in pydoc.render_doc(function, renderer=pydoc.plaintext), name
        assert "PyCapsule" not in pydoc.render_doc(function, renderer=pydoc.plaintext), name
    assert str(inspect.signature(mumpsex.piece)) == "(s, delim, first=1, last=None)"
    assert str(inspect.signature(mumpsex.set_piece)) == "(s, delim, first, value, *, last=None)"


def test_arguments_go_by_position_or_by_name():
    assert mumpsex.piece(s="A^B^C", delim="^", first=2, last=3) == "B^C"
    assert mumpsex.piece("A^B^C", "^", last=2) == "A^B"
    assert mumpsex.extract("ABCDE", end=3) == "ABC"
    assert mumpsex.set_piece("A^B^C^D", "^", 2, "X", last=3) == "A^X^D"
    assert mumpsex.set_piece("A^B^C^D", "^", 2, 3, "X") == "A^X^D"
    assert mumpsex.pos_text(sub="B", s="ABC") == 2
    assert mumpsex.translate("ABA", from_chars="A", to_chars="x") == "xBx"
    # A name made at run time, not the interned literal, is found too.
    name = "".join(["fir", "st"])
    assert mumpsex.piece("A^B", "^", **{name: 2}) == "B"


class Index:
    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


def test_numbers_are_anything_with_index():
    assert mumpsex.piece("A^B^C", "^", Index(2)) == "B"
    assert mumpsex.extract("ABC", Index(2), Index(3)) == "BC"
    assert mumpsex.justify_left("A", True + 2) == "  A"
    numpy = pytest.importorskip("numpy")
    assert mumpsex.piece("A^B^C", "^", numpy.int64(3)) == "C"
    assert mumpsex.set_piece(b"A", b"^", numpy.uint8(3), b"Z") == b"A^^Z"


def test_version_is_the_header_s():
    header = pathlib.Path(__file__).parents[2] / "lib" / "include" / "mumpsex" / "Mumps.h"
    parts = {}
    for line in header.read_text().splitlines():
        for part in ("MAJOR", "MINOR", "PATCH"):
            if line.startswith(f"#define MUMPS_VERSION_{part} "):
                parts[part] = line.split()[-1]
    assert mumpsex.__version__ == f"{parts['MAJOR']}.{parts['MINOR']}.{parts['PATCH']}"


def test_the_package_carries_its_metadata():
    import importlib.metadata

    assert importlib.metadata.version("mumpsex") == mumpsex.__version__


def test_strict_typing_takes_right_code_and_refuses_a_mix(tmp_path):
    right = tmp_path / "right.py"
    right.write_text(
        "import mumpsex\n"
        "a: str = mumpsex.piece('A^B', '^', 2)\n"
        "b: bytes = mumpsex.set_piece(b'A', b'^', 3, b'Z')\n"
        "c: bytes = mumpsex.set_piece(bytearray(b'A^B'), b'^', 1, 2, b'Z')\n"
        "d: int = mumpsex.find(memoryview(b'AB'), b'B')\n"
        "e: list[str] = list(mumpsex.pieces('A^B', '^'))\n"
        "f: str = mumpsex.extract('ABC', end=2)\n")
    mixed = tmp_path / "mixed.py"
    mixed.write_text("import mumpsex\nmumpsex.piece('A^B', b'^')\nmumpsex.find(b'AB', 'B')\n")
    def mypy(path):
        return subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                               str(path)], capture_output=True, text=True)
    done = mypy(right)
    assert done.returncode == 0, done.stdout
    done = mypy(mixed)
    assert done.returncode == 1 and done.stdout.count("No overload variant") == 2, done.stdout
