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
    """As pandas' own str methods give them: numbers int64, or with missing
    values float64 (NaN) from object and Int64 (NA) from string; texts in
    the column's own string dtype, or object."""
    # By name: pandas has no types of its own for a checker to read.
    pandas = importlib.import_module("pandas")

    strings = isinstance(source, pandas.StringDtype)
    if gives == "number":
        return ("Int64" if strings else "float64") if missing else "int64"
    return source if gives == "text" and strings else object


def _pandas(column: Any) -> Tuple[List[Any], Make]:
    # By name: pandas has no types of its own for a checker to read.
    pandas = importlib.import_module("pandas")

    if isinstance(column, pandas.Series):
        kind, where = pandas.Series, {"index": column.index}
    elif isinstance(column, pandas.Index):
        kind, where = pandas.Index, {}
    else:
        raise TypeError(f"a pandas column is a Series or an Index, not {type(column).__name__}")

    def make(results: List[Any], gives: str, missing: bool) -> Any:
        return kind(results, name=column.name, dtype=_dtype(column.dtype, gives, missing),
                    **where)

    return column.tolist(), make
