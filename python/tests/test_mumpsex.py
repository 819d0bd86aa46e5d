"""The Python module against the shared table of calls, the C++ library on
random calls, and what Python adds: the text types, characters in str,
errors, the GIL."""
import json
import os
import subprocess
import threading
import time

import pytest

import mumpsex

with open(os.environ["MUMPSEX_CASES"], encoding="utf-8") as f:
    CASES = json.load(f)["cases"]


def as_form(value, form):
    return form(value.encode("latin-1")) if isinstance(value, str) and form is not str else value


@pytest.mark.parametrize("form", [str, bytes, bytearray, memoryview], ids=lambda f: f.__name__)
@pytest.mark.parametrize("function,arguments,result", CASES,
                         ids=[f"{c[0]}{tuple(c[1])}" for c in CASES])
def test_shared_table(function, arguments, result, form):
    got = getattr(mumpsex, function)(*[as_form(a, form) for a in arguments])
    wanted = result if form is str or not isinstance(result, str) else result.encode("latin-1")
    assert got == wanted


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
    (lambda: mumpsex.set_piece("", "^", 2**62, "X"), ValueError,
     "set_piece(): A result of 4611686018427387904 characters is longer than the limit"),
    (lambda: mumpsex.justify_left("", 2**31), ValueError, "justify_left(): A result of 2147483648"),
    (lambda: mumpsex.piece("A"), TypeError, "piece() takes from 2 to 4 arguments (1 given)"),
    (lambda: mumpsex.piece_count("A"), TypeError, "incompatible function arguments"),
    (lambda: mumpsex.piece("A^B", "^", last=1.5), TypeError, "piece() last must be an int"),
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
