"""The library's functions on a pandas Series, as `.m`: imported, it
registers the accessor.

    >>> import pandas, mumpsex.pandas
    >>> pandas.Series(["A^B^C", None]).m.piece("^", 2).tolist()
    ['B', None]

Each method is the module function of the same name with the Series as its
text (the second argument of pos_text), looped over in C++; missing values
(None, NaN, pandas.NA) stay missing, and the result keeps the Series' index
and name.
"""
import importlib
from typing import Any, Optional

import mumpsex

# By name: pandas has no types of its own for a checker to read.
pandas = importlib.import_module("pandas")


@pandas.api.extensions.register_series_accessor("m")
class MAccessor:
    """M's string functions over the values of a Series."""

    def __init__(self, series: Any) -> None:
        self._s = series

    def piece(self, delim: Any, first: int = 1, last: Optional[int] = None) -> Any:
        """mumpsex.piece for each value: pieces first to last."""
        return mumpsex.piece(self._s, delim, first, last)

    def piece_count(self, delim: Any) -> Any:
        """mumpsex.piece_count for each value."""
        return mumpsex.piece_count(self._s, delim)

    def set_piece(self, delim: Any, first: int, value: Any, *, last: Optional[int] = None) -> Any:
        """mumpsex.set_piece for each value."""
        return mumpsex.set_piece(self._s, delim, first, value, last=last)

    def extract(self, start: int = 1, end: Optional[int] = None) -> Any:
        """mumpsex.extract for each value."""
        return mumpsex.extract(self._s, start, end)

    def find(self, sub: Any) -> Any:
        """mumpsex.find for each value."""
        return mumpsex.find(self._s, sub)

    def translate(self, from_chars: Any, to_chars: Any = None) -> Any:
        """mumpsex.translate for each value."""
        return mumpsex.translate(self._s, from_chars, to_chars)

    def justify_left(self, width: int) -> Any:
        """mumpsex.justify_left for each value."""
        return mumpsex.justify_left(self._s, width)

    def justify_right(self, width: int) -> Any:
        """mumpsex.justify_right for each value."""
        return mumpsex.justify_right(self._s, width)

    def copy_text(self, index: int, count: int) -> Any:
        """mumpsex.copy_text for each value."""
        return mumpsex.copy_text(self._s, index, count)

    def pos_text(self, sub: Any) -> Any:
        """mumpsex.pos_text(sub, value) for each value."""
        return mumpsex.pos_text(sub, self._s)

    def pieces(self, delim: Any) -> Any:
        """mumpsex.pieces for each value: a list of its pieces."""
        return mumpsex.pieces(self._s, delim)
