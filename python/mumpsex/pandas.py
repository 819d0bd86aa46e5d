"""The library's functions on a pandas Series or Index, as `.m`: imported,
it registers the accessor.

    >>> import pandas, mumpsex.pandas
    >>> pandas.Series(["A^B^C", None]).m.piece("^", 2).tolist()
    ['B', None]

Each method is the module function of the same name with the column as its
text (the second argument of pos_text), looped over in C++; missing values
(None, NaN, pandas.NA) stay missing, a value that is not a text of the
column's kind becomes missing as in pandas' own str methods, and the result
keeps the column's index and name. The methods are made from the module's
description of its functions.
"""
import importlib
import inspect
from typing import Any, Callable

import mumpsex
# The description of the functions, as the extension module gives it.
_mumpsex = importlib.import_module("mumpsex._mumpsex")

# By name: pandas has no types of its own for a checker to read.
pandas = importlib.import_module("pandas")


def _method(name: str, subject: int) -> Callable[..., Any]:
    """The accessor's method for the module function `name`, whose subject
    is its argument at `subject`."""
    function = getattr(mumpsex, name)

    def call(self: Any, *args: Any, **kwargs: Any) -> Any:
        return function(*args[:subject], self._s, *args[subject:], **kwargs)

    signature = inspect.signature(function)
    kept = [p for i, p in enumerate(signature.parameters.values()) if i != subject]
    self = inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD)
    call.__signature__ = signature.replace(parameters=[self] + kept)  # type: ignore[attr-defined]
    call.__name__ = call.__qualname__ = name
    call.__doc__ = f"mumpsex.{name} for each value.\n\n{function.__doc__}"
    return call


def _expanded(pieces: Any, column: Any) -> Any:
    """The pieces of each value as a row, one column for each piece, as
    pandas' str.split(expand=True) gives them: a DataFrame of a Series
    (short rows padded with None, <NA> in a string column; a missing value
    kept in the first column), a MultiIndex of an Index (padded with NaN)."""
    index = isinstance(column, pandas.Index)
    strings = isinstance(column.dtype, pandas.StringDtype)
    rows = pieces.tolist()
    width = max((len(r) for r in rows if isinstance(r, list)), default=1 if rows else 0)
    pad = float("nan") if index else pandas.NA if strings else None
    table = [(r if len(r) == width else r + [pad] * (width - len(r))) if isinstance(r, list)
             else [r] + [pad] * (width - 1) for r in rows]
    if index:
        # A single level is an Index, as pandas gives it.
        levels = pandas.MultiIndex.from_tuples([tuple(r) for r in table])
        return levels.get_level_values(0) if levels.nlevels == 1 else levels
    # Made as pandas makes its own: its columns (0 up, or none, which its
    # releases make differently) and the object dtype inferred, faster than
    # when asked for.
    return pandas.DataFrame(table, index=column.index, dtype=column.dtype if strings else None)


def _rows_method(name: str, subject: int) -> Callable[..., Any]:
    """_method's, with pandas' expand=True besides."""
    plain = _method(name, subject)

    def call(self: Any, *args: Any, expand: bool = False, **kwargs: Any) -> Any:
        pieces = plain(self, *args, **kwargs)
        return _expanded(pieces, self._s) if expand else pieces

    signature = inspect.signature(plain)
    expand = inspect.Parameter("expand", inspect.Parameter.KEYWORD_ONLY, default=False,
                               annotation=bool)
    call.__signature__ = signature.replace(  # type: ignore[attr-defined]
        parameters=list(signature.parameters.values()) + [expand])
    call.__name__ = call.__qualname__ = name
    call.__doc__ = (f"{plain.__doc__}\n\nexpand=True: a DataFrame with a column for each "
                    "piece (a MultiIndex of an Index), as str.split(expand=True) gives it.")
    return call


class MAccessor:
    """M's string functions over the values of a Series or an Index."""

    def __init__(self, column: Any) -> None:
        self._s = column


for _name, _parameters, _subject, _gives, *_ in _mumpsex.__functions__:
    setattr(MAccessor, _name,
            (_rows_method if _gives == "pieces" else _method)(_name, _subject))

pandas.api.extensions.register_series_accessor("m")(MAccessor)
pandas.api.extensions.register_index_accessor("m")(MAccessor)
