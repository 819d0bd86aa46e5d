"""Every function over a column: a list, tuple, NumPy array, pandas Series
or Index of texts, looped over in C++, each value as the scalar call gives
it; missing values kept; the column's kind, index, name and dtype kept; the
pandas accessor."""
import json
import math
import os

import numpy
import pandas
import pytest

import mumpsex
import mumpsex.pandas  # noqa: F401  (registers .m)

with open(os.environ["MUMPSEX_CASES"], encoding="utf-8") as f:
    TABLE = json.load(f)
# Each row of the shared table once, with the subject's place in the call.
ROWS = [(c[0], c[1]) for c in TABLE["cases"]] + [
    (c[0], c[1]) for c in TABLE["characters"] if not any(isinstance(a, dict) for a in c[1])]
SUBJECT = {"pos_text": 1}


def scalar(function, arguments):
    result = getattr(mumpsex, function)(*arguments)
    return list(result) if function == "pieces" else result


def with_subject(arguments, at, value):
    return arguments[:at] + [value] + arguments[at + 1:]


KINDS = {
    "list": list,
    "tuple": tuple,
    "ndarray": lambda values: numpy.array(values, dtype=object),
    "Series": pandas.Series,
}


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize("function,arguments", ROWS, ids=[f"{r[0]}{tuple(r[1])}" for r in ROWS])
def test_each_value_as_the_scalar_call_gives_it(function, arguments, kind):
    at = SUBJECT.get(function, 0)
    subject = arguments[at]
    values = [subject, None, subject + "x", subject.encode("utf-8")[:0].decode()]
    column = KINDS[kind](values)
    got = getattr(mumpsex, function)(*with_subject(arguments, at, column))
    got = list(got)
    wanted = [None if v is None else scalar(function, with_subject(arguments, at, v))
              for v in values]
    assert len(got) == len(wanted)
    for g, w in zip(got, wanted):
        if w is None:
            assert g is None or (isinstance(g, float) and math.isnan(g))
        else:
            assert g == w


@pytest.mark.parametrize("missing", [None, float("nan"), numpy.nan, pandas.NA],
                         ids=["None", "nan", "numpy.nan", "NA"])
def test_missing_values_stay_missing(missing):
    values = ["A^B", missing, "C^D"]
    assert mumpsex.piece(values, "^", 2)[1] is missing
    assert mumpsex.pieces(tuple(values), "^")[1] is missing
    assert mumpsex.set_piece(numpy.array(values, dtype=object), "^", 1, "X")[1] is missing
    got = pandas.Series(values, dtype=object).m.translate("^", "|")
    assert got.tolist()[0::2] == ["A|B", "C|D"] and pandas.isna(got[1])


def test_series_keep_their_index_name_and_dtype():
    index = pandas.Index([10, 20, 30], name="id")
    objects = pandas.Series(["A^B^C", None, "D"], index=index, name="rec")
    strings = objects.astype("string")
    cases = [
        # (result, dtype, values)
        (objects.m.piece("^", 2), object, ["B", None, ""]),
        (strings.m.piece("^", 2), pandas.StringDtype(), ["B", pandas.NA, ""]),
        (objects.m.piece_count("^"), "float64", [3.0, math.nan, 1.0]),
        (strings.m.piece_count("^"), "Int64", [3, pandas.NA, 1]),
        (objects.dropna().m.find("B"), "int64", [4, 0]),
        (strings.m.pieces("^"), object, [["A", "B", "C"], pandas.NA, ["D"]]),
    ]
    for result, dtype, values in cases:
        assert isinstance(result, pandas.Series)
        assert result.name == "rec"
        assert result.index.equals(objects.index if len(result) == 3 else objects.dropna().index)
        assert result.dtype == dtype, result
        pandas.testing.assert_series_equal(
            result, pandas.Series(values, index=result.index, name="rec", dtype=dtype))


def test_arrays_and_indexes_keep_their_kind():
    texts = numpy.array([["A^B", "C"], ["D^E^F", "G^H"]])  # fixed-width str, 2-D
    pieces = mumpsex.piece(texts, "^", 2)
    assert pieces.shape == (2, 2) and pieces.tolist() == [["B", ""], ["E", "H"]]
    counts = mumpsex.piece_count(texts, "^")
    assert counts.dtype == numpy.int64 and counts.tolist() == [[2, 1], [3, 2]]
    assert mumpsex.find(numpy.array([b"AB", b"B"]), b"B").tolist() == [3, 2]
    assert mumpsex.pieces(numpy.array(["A^B", "C"]), "^").tolist() == [["A", "B"], ["C"]]
    index = mumpsex.extract(pandas.Index(["abc", "de"], name="k"), 2)
    assert isinstance(index, pandas.Index) and index.tolist() == ["b", "e"] and index.name == "k"
    assert mumpsex.piece(("A^B",), "^", 2) == ["B"]  # a tuple gives a list
    # An array of numbers is still a buffer of bytes, one text.
    assert mumpsex.piece(numpy.frombuffer(b"A^B", dtype=numpy.uint8), b"^", 2) == b"B"


def test_a_column_by_keyword_and_in_second_place():
    assert mumpsex.piece(s=["A^B"], delim="^", first=2) == ["B"]
    assert mumpsex.pos_text("B", ["ABC", "B"]) == [2, 1]
    assert mumpsex.pos_text(sub="B", s=pandas.Series(["ABC"])).tolist() == [2]
    assert mumpsex.set_piece(["A^B^C^D"], "^", 2, 3, "X") == ["A^X^D"]
    assert mumpsex.set_piece(["A"], "^", 2, "X", last=3) == ["A^X"]


def test_a_failure_says_which_value():
    with pytest.raises(TypeError, match="must be str, bytes") as raised:
        mumpsex.piece(["A^B", 5], "^")
    assert raised.value.__notes__ == ["at value 1 of the column"]
    # In pandas, as its str methods do, a value of another kind is missing.
    mixed = mumpsex.piece(pandas.Series(["A", b"B", 5, pandas.NaT]), "^")
    assert mixed[0] == "A" and mixed[1:].isna().all()
    with pytest.raises(ValueError, match="MAX_TEXT_LENGTH"):
        mumpsex.justify_left(["A"], mumpsex.MAX_TEXT_LENGTH + 1)
    # Not a column: the scalar's own error.
    with pytest.raises(TypeError, match="not set"):
        mumpsex.piece({"A^B"}, "^")


def test_the_accessor_covers_every_function():
    s = pandas.Series(["ABC^DEF^GHI", "日^本", None])
    calls = {
        "piece": (s.m.piece("^", 2, 3), lambda v: mumpsex.piece(v, "^", 2, 3)),
        "piece_count": (s.m.piece_count("^"), lambda v: mumpsex.piece_count(v, "^")),
        "set_piece": (s.m.set_piece("^", 2, "X", last=3),
                      lambda v: mumpsex.set_piece(v, "^", 2, "X", last=3)),
        "extract": (s.m.extract(2, 4), lambda v: mumpsex.extract(v, 2, 4)),
        "find": (s.m.find("^"), lambda v: mumpsex.find(v, "^")),
        "translate": (s.m.translate("^日", "|"), lambda v: mumpsex.translate(v, "^日", "|")),
        "justify_left": (s.m.justify_left(6), lambda v: mumpsex.justify_left(v, 6)),
        "justify_right": (s.m.justify_right(6), lambda v: mumpsex.justify_right(v, 6)),
        "copy_text": (s.m.copy_text(2, 3), lambda v: mumpsex.copy_text(v, 2, 3)),
        "pos_text": (s.m.pos_text("^"), lambda v: mumpsex.pos_text("^", v)),
        "pieces": (s.m.pieces("^"), lambda v: list(mumpsex.pieces(v, "^"))),
    }
    names = {n for n in dir(mumpsex.pandas.MAccessor) if not n.startswith("_")}
    assert names == set(calls) == set(mumpsex.__all__) - {"MAX_TEXT_LENGTH", "PieceIterator",
                                                           "__version__"}
    for name, (got, one) in calls.items():
        assert got.tolist()[:2] == [one(v) for v in s[:2]], name
        assert pandas.isna(got[2]), name


def test_columns_changed_by_another_thread_during_a_call():
    # Values of 64 KiB and more are worked on with the GIL released, when
    # another thread may clear the list, resize a bytearray or refill the
    # Series: each value must be held as long as the call uses it.
    import threading
    import time

    def fresh():  # values that nothing else holds, freed when the list lets them go
        return [("A" * 70000) + f"^{i}^" + ("B" * 70000) for i in range(8)]

    big = fresh()
    values = fresh()
    buffers = [bytearray(v.encode()) for v in big]
    series = pandas.Series(big, dtype=object)
    stop = time.monotonic() + 1.5
    errors = []

    def change():
        while time.monotonic() < stop:
            values.clear()
            values.extend(fresh())
            for b in buffers:
                try:
                    b.extend(b"x")
                    del b[-1:]
                except BufferError:  # exported to a call at the moment
                    pass
            series[:] = list(reversed(big))

    def call():
        wanted = {str(i) for i in range(8)}
        try:
            while time.monotonic() < stop:
                assert set(mumpsex.piece(values, "^", 2)) <= wanted
                assert {p.decode() for p in mumpsex.piece(buffers, b"^", 2)} == wanted
                assert set(series.m.piece("^", 2)) <= wanted
        except BaseException as e:  # noqa: B902 - reported by the main thread
            errors.append(e)

    threads = [threading.Thread(target=change)] + [threading.Thread(target=call)
                                                   for _ in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not errors, errors


def _columns():
    """Object, string and categorical columns, with and without a missing value."""
    values = ["A^B^C", "D", "E^F"]
    for missing in (None, pandas.NA, float("nan"), pandas.NaT):
        yield f"object, {missing!r}", pandas.Series(values + [missing], dtype=object)
    yield "object", pandas.Series(values, dtype=object)
    yield "string, NA", pandas.Series(values + [None], dtype="string")
    yield "string", pandas.Series(values, dtype="string")
    yield "category, NaN", pandas.Series(values + [None], dtype="category")
    yield "category", pandas.Series(values, dtype="category")


COLUMNS = list(_columns())


@pytest.mark.parametrize("column", [c for _, c in COLUMNS], ids=[n for n, _ in COLUMNS])
def test_dtypes_are_those_of_pandas_own_str_methods(column):
    # A number as str.count gives one, a text as str.slice gives one.
    counted, sliced = column.str.count(r"\^"), column.str.slice(0, 1)
    for got, own in [(column.m.piece_count("^"), counted), (column.m.find("^"), counted),
                     (column.m.piece("^", 2), sliced), (column.m.extract(1), sliced)]:
        assert got.dtype == own.dtype, (got.dtype, own.dtype)
        assert got.isna().tolist() == own.isna().tolist()
    assert column.m.piece_count("^").dropna().tolist() == [3, 1, 2]
    # Computed once for each category, given to each value.
    assert column.m.piece("^", 2).fillna("-").tolist()[:3] == ["B", "", "F"]


@pytest.mark.parametrize("column", [
    pandas.Series(["A^B^C", "D", "", None, float("nan")], index=[5, 6, 7, 8, 9], name="rec"),
    pandas.Series(["A^B", None, "C"], dtype="string"),
    pandas.Series([None, None], dtype=object),
    pandas.Series([], dtype=object),
], ids=["object, short and missing rows", "string", "all missing", "empty"])
def test_pieces_expand_as_str_split_does(column):
    pandas.testing.assert_frame_equal(column.m.pieces("^", expand=True),
                                      column.str.split("^", expand=True))
    # Without expand, a list for each value, as before.
    assert column.m.pieces("^").tolist()[:1] in ([], [["A", "B", "C"]], [["A", "B"]], [None])


@pytest.mark.parametrize("index", [pandas.Index(["A^B", "C"]), pandas.Index(["A", "C"])],
                         ids=["two levels", "one level"])
def test_pieces_expand_of_an_index_as_str_split_does(index):
    pandas.testing.assert_index_equal(index.m.pieces("^", expand=True),
                                      index.str.split("^", expand=True))


def test_the_accessor_on_dask_takes_the_meta_of_every_partition():
    import dask.dataframe as dask_dataframe

    import mumpsex.dask  # noqa: F401

    frame = pandas.DataFrame({"rec": ["A^B", None, "C^D^E", "F"] * 5})
    lazy = dask_dataframe.from_pandas(frame, npartitions=4)
    for made in (lazy.rec.m.piece("^", 2), lazy.rec.m.piece_count("^")):
        parts = [made.get_partition(i).compute() for i in range(made.npartitions)]
        assert {str(p.dtype) for p in parts} == {str(made.dtype)}, (made.dtype, parts)
    assert lazy.rec.m.piece_count("^").compute().tolist()[:4] == [2.0, pytest.approx(float("nan"), nan_ok=True), 3.0, 1.0]
    assert lazy.rec.m.piece("^", 2).compute().tolist()[:4] == ["B", None, "D", ""]


@pytest.mark.parametrize("column", [[], [None, None], pandas.Series([], dtype=object),
                                    pandas.Series([None], dtype="string")],
                         ids=["empty list", "all missing", "empty Series", "missing string"])
def test_arguments_are_checked_before_any_value(column):
    # Dask's meta, made on an empty column, must fail as the values would.
    with pytest.raises(TypeError, match=r"piece\(\) first must be an int, not float") as raised:
        mumpsex.piece(column, "^", 2.0)
    assert not getattr(raised.value, "__notes__", None)  # not a value's fault
    with pytest.raises(TypeError, match="argument 2 must be str"):
        mumpsex.piece(column, 5)
