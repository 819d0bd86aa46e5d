"""Types of the mumpsex module. A str in gives a str out, with positions in
characters; bytes, bytearray or memoryview in give bytes out, with
positions in bytes. The texts of one call are all str or all bytes-like,
which the overloads hold to: a mix of the two is a type error. Each
function also takes a column of texts as s (a list, tuple, NumPy array or
pandas Series or Index) and gives a column of results."""
from typing import Any, Generic, Iterator, Protocol, SupportsIndex, TypeVar, overload

from _typeshed import ReadableBuffer

__all__ = ["MAX_TEXT_LENGTH", "PieceIterator", "__version__", "copy_text", "extract", "find",
           "justify_left", "justify_right", "piece", "piece_count", "pieces", "pos_text",
           "set_piece", "translate"]

_Bytes = ReadableBuffer
_Text = TypeVar("_Text", str, bytes)
_T = str | _Bytes

# A column: a list or tuple of texts, which gives a list, or a NumPy array
# or pandas Series or Index of them, which gives one of its own kind. Each
# value is a text or missing (None, NaN, pandas.NA), which stays missing.
_Values = list[Any] | tuple[Any, ...]

class _Column(Protocol):
    @property
    def dtype(self) -> Any: ...
    def tolist(self) -> Any: ...

__version__: str
"""The library's version, as its header gives it: "1.2.0"."""

MAX_TEXT_LENGTH: int
"""The longest result in bytes (characters of a str of one byte each),
2,147,483,647; a longer one raises ValueError."""

@overload
def piece(s: str, delim: str, first: SupportsIndex = 1,
          last: SupportsIndex | None = None) -> str:
    """Pieces first to last (last defaults to first) of s cut by delim, with
    the delimiters between them. '' when first is below 1, above last or
    beyond the last piece; a last beyond the last piece stops there. A
    delimiter of several characters is matched whole, left to right, without
    overlap; '' leaves s one piece.

    piece('ABC^DEF^GHI', '^', 2, 3) == 'DEF^GHI';  piece('a^^^b', '^^', 2) == '^b'
    """
@overload
def piece(s: _Values, delim: _T, first: SupportsIndex = 1, last: SupportsIndex | None = None) -> list[Any]: ...
@overload
def piece(s: _Column, delim: _T, first: SupportsIndex = 1, last: SupportsIndex | None = None) -> Any: ...
@overload
def piece(s: _Bytes, delim: _Bytes, first: SupportsIndex = 1,
          last: SupportsIndex | None = None) -> bytes: ...

@overload
def piece_count(s: str, delim: str) -> int:
    """Occurrences of delim in s plus one, never less than 1.

    piece_count('A^B^', '^') == 3;  piece_count('', '^') == 1
    """
@overload
def piece_count(s: _Values, delim: _T) -> list[Any]: ...
@overload
def piece_count(s: _Column, delim: _T) -> Any: ...
@overload
def piece_count(s: _Bytes, delim: _Bytes) -> int: ...

@overload
def set_piece(s: str, delim: str, first: SupportsIndex, value: str, *,
              last: SupportsIndex | None = None) -> str:
    """s with pieces first to last replaced by value (M's SET $PIECE); by
    position, set_piece(s, delim, first, last, value). A first beyond the
    last piece extends s with delimiters up to it; the pieces after last
    follow value only when not empty; a last below first is not corrected.
    ValueError when the result would pass MAX_TEXT_LENGTH.

    set_piece('A^B^C', '^', 5, 'X') == 'A^B^C^^X';  set_piece('A^B^', '^', 2, 'X') == 'A^X'
    set_piece('A^B^C', '^', 2, 1, 'X') == 'A^X^B^C'
    """
@overload
def set_piece(s: str, delim: str, first: SupportsIndex, last: SupportsIndex, value: str,
              /) -> str: ...
@overload
def set_piece(s: _Values, delim: _T, first: SupportsIndex, value: _T, *, last: SupportsIndex | None = None) -> list[Any]: ...
@overload
def set_piece(s: _Column, delim: _T, first: SupportsIndex, value: _T, *, last: SupportsIndex | None = None) -> Any: ...
@overload
def set_piece(s: _Values, delim: _T, first: SupportsIndex, last: SupportsIndex, value: _T, /) -> list[Any]: ...
@overload
def set_piece(s: _Column, delim: _T, first: SupportsIndex, last: SupportsIndex, value: _T, /) -> Any: ...
@overload
def set_piece(s: _Bytes, delim: _Bytes, first: SupportsIndex, value: _Bytes, *,
              last: SupportsIndex | None = None) -> bytes: ...
@overload
def set_piece(s: _Bytes, delim: _Bytes, first: SupportsIndex, last: SupportsIndex,
              value: _Bytes, /) -> bytes: ...

@overload
def extract(s: str, start: SupportsIndex = 1, end: SupportsIndex | None = None) -> str:
    """Characters start to end of s (end defaults to start), 1-based and
    inclusive; a start below 1 counts as 1, an end past the end as the end.

    extract('ABCDE', 2, 4) == 'BCD';  extract('ABCDE', -3, 2) == 'AB'
    """
@overload
def extract(s: _Values, start: SupportsIndex = 1, end: SupportsIndex | None = None) -> list[Any]: ...
@overload
def extract(s: _Column, start: SupportsIndex = 1, end: SupportsIndex | None = None) -> Any: ...
@overload
def extract(s: _Bytes, start: SupportsIndex = 1, end: SupportsIndex | None = None) -> bytes: ...

@overload
def find(s: str, sub: str) -> int:
    """The position just after the leftmost sub in s, 1-based; 0 when absent or
    either text is empty.

    find('ABCBC', 'BC') == 4;  find('ABC', '') == 0
    """
@overload
def find(s: _Values, sub: _T) -> list[Any]: ...
@overload
def find(s: _Column, sub: _T) -> Any: ...
@overload
def find(s: _Bytes, sub: _Bytes) -> int: ...

@overload
def translate(s: str, from_chars: str, to_chars: str | None = None) -> str:
    """Each character of from_chars, in order, replaced by the one at the same
    place in to_chars, or deleted where to_chars is shorter. Passes chain: a
    character one pass writes is replaced again by a later pass for it.

    translate('ABCA', 'A') == 'BC';  translate('AB', 'AB', 'BC') == 'CC'
    """
@overload
def translate(s: _Values, from_chars: _T, to_chars: _T | None = None) -> list[Any]: ...
@overload
def translate(s: _Column, from_chars: _T, to_chars: _T | None = None) -> Any: ...
@overload
def translate(s: _Bytes, from_chars: _Bytes, to_chars: _Bytes | None = None) -> bytes: ...

@overload
def justify_left(s: str, width: SupportsIndex) -> str:
    """s padded with spaces on the left to width; s when equal, '' when smaller.

    justify_left('ABC', 5) == '  ABC';  justify_left('ABC', 2) == ''
    """
@overload
def justify_left(s: _Values, width: SupportsIndex) -> list[Any]: ...
@overload
def justify_left(s: _Column, width: SupportsIndex) -> Any: ...
@overload
def justify_left(s: _Bytes, width: SupportsIndex) -> bytes: ...

@overload
def justify_right(s: str, width: SupportsIndex) -> str:
    """set_piece(s, ' ', width - len(s) + 1, ''): spaces on the right when width
    is larger, '' when equal, a space and s when one less, '' below that;
    spaces in s count as delimiters.

    justify_right('ABC', 5) == 'ABC  ';  justify_right('ABC', 2) == ' ABC'
    """
@overload
def justify_right(s: _Values, width: SupportsIndex) -> list[Any]: ...
@overload
def justify_right(s: _Column, width: SupportsIndex) -> Any: ...
@overload
def justify_right(s: _Bytes, width: SupportsIndex) -> bytes: ...

@overload
def copy_text(s: str, index: SupportsIndex, count: SupportsIndex) -> str:
    """count characters from index, 1-based; an index below 1 counts as 1
    without shortening count.

    copy_text('ABCDE', 2, 3) == 'BCD';  copy_text('ABCDE', -3, 2) == 'AB'
    """
@overload
def copy_text(s: _Values, index: SupportsIndex, count: SupportsIndex) -> list[Any]: ...
@overload
def copy_text(s: _Column, index: SupportsIndex, count: SupportsIndex) -> Any: ...
@overload
def copy_text(s: _Bytes, index: SupportsIndex, count: SupportsIndex) -> bytes: ...

@overload
def pos_text(sub: str, s: str) -> int:
    """1-based position where the leftmost sub begins in s; 0 when absent or
    either text is empty.

    pos_text('BC', 'ABCBC') == 2
    """
@overload
def pos_text(sub: _T, s: _Values) -> list[Any]: ...
@overload
def pos_text(sub: _T, s: _Column) -> Any: ...
@overload
def pos_text(sub: _Bytes, s: _Bytes) -> int: ...

class PieceIterator(Iterator[_Text], Generic[_Text]):
    """Made by pieces(); constructing one directly raises TypeError."""
    def __init__(self, *args: object, **kwargs: object) -> None: ...
    def __iter__(self) -> PieceIterator[_Text]: ...
    def __next__(self) -> _Text: ...

@overload
def pieces(s: str, delim: str) -> PieceIterator[str]:
    """The pieces of s, 1 to piece_count(s, delim), found as the loop goes.

    list(pieces('A^B^', '^')) == ['A', 'B', '']
    """
@overload
def pieces(s: _Values, delim: _T) -> list[Any]: ...
@overload
def pieces(s: _Column, delim: _T) -> Any: ...
@overload
def pieces(s: _Bytes, delim: _Bytes) -> PieceIterator[bytes]: ...
