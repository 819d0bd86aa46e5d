"""Columns other than lists and tuples: their values as a list for the
module's loop, and the results made back into the column's own kind. NumPy
and pandas are imported only when such a column is given.

`make(results, gives, missing)`: gives is "text", "number" or "pieces" (a
list for each value); missing, whether any value was missing."""
import importlib
from typing import Any, Callable, List, Tuple

Make = Callable[[List[Any], str, bool], Any]


def split(column: Any) -> Tuple[List[Any], Make]:
    kind = type(column).__module__.split(".")[0]
    if kind == "numpy":
        return _numpy(column)
    if kind == "pandas":
        return _pandas(column)
    raise TypeError("a column is a list, tuple, NumPy array or pandas Series or Index, "
                    f"not {type(column).__name__}")


def _numpy(column: Any) -> Tuple[List[Any], Make]:
    numpy = importlib.import_module("numpy")

    shape = column.shape

    def make(results: List[Any], gives: str, missing: bool) -> Any:
        if gives == "number" and not missing:
            return numpy.array(results, dtype=numpy.int64).reshape(shape)
        # fromiter keeps each list of pieces one object, where array()
        # would make the lists a dimension.
        return numpy.fromiter(results, dtype=object, count=len(results)).reshape(shape)

    return column.ravel().tolist(), make


def _dtype(source: Any, gives: str, missing: bool) -> Any:
    """As pandas' own str methods give them: numbers Int64 from a string
    column, else int64, or float64 (NaN) where a value is missing; texts in
    the column's own string dtype, or object."""
    # By name: pandas has no types of its own for a checker to read.
    pandas = importlib.import_module("pandas")

    strings = isinstance(source, pandas.StringDtype)
    if gives == "number":
        return "Int64" if strings else "float64" if missing else "int64"
    return source if gives == "text" and strings else object


def _texts_only(values: List[Any], pandas: Any) -> List[Any]:
    """The values, each one that is neither missing nor a text of the
    column's kind (a str among strs, else bytes) made NaN, as pandas' str
    methods make it."""
    kind: Any = str if any(isinstance(v, str) for v in values) else bytes
    nan = float("nan")

    def kept(v: Any) -> bool:
        return (isinstance(v, kind) or v is None or v is pandas.NA or v is pandas.NaT
                or (isinstance(v, float) and v != v))

    return [v if kept(v) else nan for v in values]


def _pandas(column: Any) -> Tuple[List[Any], Make]:
    # By name: pandas has no types of its own for a checker to read.
    pandas = importlib.import_module("pandas")

    if isinstance(column, pandas.Series):
        kind, where = pandas.Series, {"index": column.index}
    elif isinstance(column, pandas.Index):
        kind, where = pandas.Index, {}
    else:
        raise TypeError(f"a pandas column is a Series or an Index, not {type(column).__name__}")
    dtype = column.dtype
    codes = None
    if isinstance(dtype, pandas.CategoricalDtype):
        # Once for each category, then each value takes its category's.
        codes = column.cat.codes.tolist() if kind is pandas.Series else column.codes.tolist()
        values = _texts_only(dtype.categories.tolist(), pandas)
        dtype = dtype.categories.dtype
    else:
        values = column.tolist()
        # Only texts and missing values (pandas tells it at C's speed): as they are.
        if pandas.api.types.infer_dtype(values, skipna=True) not in ("string", "empty"):
            values = _texts_only(values, pandas)

    def make(results: List[Any], gives: str, missing: bool) -> Any:
        if codes is not None:
            results = [results[c] if c >= 0 else float("nan") for c in codes]
            missing = missing or -1 in codes
        dtype_made = _dtype(dtype, gives, missing)
        if dtype_made == "float64" and any(r is pandas.NA or r is pandas.NaT for r in results):
            # pandas keeps NA and NaT, and so an object column, as its own do.
            dtype_made = object
        elif gives == "number" and missing:
            # Whatever stood for a missing value (None, NaN, NA, NaT), the
            # dtype's own.
            gap = float("nan") if dtype_made == "float64" else pandas.NA
            results = [r if isinstance(r, int) else gap for r in results]
        return kind(results, name=column.name, dtype=dtype_made, **where)

    return values, make
