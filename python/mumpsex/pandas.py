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


class MAccessor:
    """M's string functions over the values of a Series or an Index."""

    def __init__(self, column: Any) -> None:
        self._s = column


for _name, _parameters, _subject, *_ in _mumpsex.__functions__:
    setattr(MAccessor, _name, _method(_name, _subject))

pandas.api.extensions.register_series_accessor("m")(MAccessor)
pandas.api.extensions.register_index_accessor("m")(MAccessor)
