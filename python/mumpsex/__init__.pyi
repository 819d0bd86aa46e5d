"""Types of the mumpsex module. A str in gives a str out, with positions in
characters; bytes, bytearray or memoryview in give bytes out, with
positions in bytes. The texts of one call are all str or all bytes-like."""
from typing import Iterator, overload

__all__ = ["MAX_TEXT_LENGTH", "PieceIterator", "copy_text", "extract", "find", "justify_left",
           "justify_right", "piece", "piece_count", "pieces", "pos_text", "set_piece",
           "translate"]

_Bytes = bytes | bytearray | memoryview

MAX_TEXT_LENGTH: int
"""The longest result, 2,147,483,647; a longer one raises ValueError."""

@overload
def piece(s: str, delim: str, first: int = 1, last: int | None = None) -> str:
    """Pieces first to last (last defaults to first) of s cut by delim, with
    the delimiters between them. '' when first is below 1, above last or
    beyond the last piece; a last beyond the last piece stops there. A
    delimiter of several characters is matched whole, left to right, without
    overlap; '' leaves s one piece.

    piece('ABC^DEF^GHI', '^', 2, 3) == 'DEF^GHI';  piece('a^^^b', '^^', 2) == '^b'
    """
@overload
def piece(s: _Bytes, delim: _Bytes, first: int = 1, last: int | None = None) -> bytes: ...

def piece_count(s: str | _Bytes, delim: str | _Bytes) -> int:
    """Occurrences of delim in s plus one, never less than 1.

    piece_count('A^B^', '^') == 3;  piece_count('', '^') == 1
    """

@overload
def set_piece(s: str, delim: str, first: int, value: str) -> str:
    """s with pieces first to last replaced by value (M's SET $PIECE). A first
    beyond the last piece extends s with delimiters up to it; the pieces
    after last follow value only when not empty; a last below first is not
    corrected. ValueError when the result would pass MAX_TEXT_LENGTH.

    set_piece('A^B^C', '^', 5, 'X') == 'A^B^C^^X';  set_piece('A^B^', '^', 2, 'X') == 'A^X'
    set_piece('A^B^C', '^', 2, 1, 'X') == 'A^X^B^C'
    """
@overload
def set_piece(s: str, delim: str, first: int, last: int, value: str) -> str: ...
@overload
def set_piece(s: _Bytes, delim: _Bytes, first: int, value: _Bytes) -> bytes: ...
@overload
def set_piece(s: _Bytes, delim: _Bytes, first: int, last: int, value: _Bytes) -> bytes: ...

@overload
def extract(s: str, start: int = 1, end: int | None = None) -> str:
    """Characters start to end of s (end defaults to start), 1-based and
    inclusive; a start below 1 counts as 1, an end past the end as the end.

    extract('ABCDE', 2, 4) == 'BCD';  extract('ABCDE', -3, 2) == 'AB'
    """
@overload
def extract(s: _Bytes, start: int = 1, end: int | None = None) -> bytes: ...

def find(s: str | _Bytes, sub: str | _Bytes) -> int:
    """The position just after the leftmost sub in s, 1-based; 0 when absent or
    either text is empty.

    find('ABCBC', 'BC') == 4;  find('ABC', '') == 0
    """

@overload
def translate(s: str, from_chars: str, to_chars: str | None = None) -> str:
    """Each character of from_chars, in order, replaced by the one at the same
    place in to_chars, or deleted where to_chars is shorter. Passes chain: a
    character one pass writes is replaced again by a later pass for it.

    translate('ABCA', 'A') == 'BC';  translate('AB', 'AB', 'BC') == 'CC'
    """
@overload
def translate(s: _Bytes, from_chars: _Bytes, to_chars: _Bytes | None = None) -> bytes: ...

@overload
def justify_left(s: str, width: int) -> str:
    """s padded with spaces on the left to width; s when equal, '' when smaller.

    justify_left('ABC', 5) == '  ABC';  justify_left('ABC', 2) == ''
    """
@overload
def justify_left(s: _Bytes, width: int) -> bytes: ...

@overload
def justify_right(s: str, width: int) -> str:
    """set_piece(s, ' ', width - len(s) + 1, ''): spaces on the right when width
    is larger, '' when equal, a space and s when one less, '' below that;
    spaces in s count as delimiters.

    justify_right('ABC', 5) == 'ABC  ';  justify_right('ABC', 2) == ' ABC'
    """
@overload
def justify_right(s: _Bytes, width: int) -> bytes: ...

@overload
def copy_text(s: str, index: int, count: int) -> str:
    """count characters from index, 1-based; an index below 1 counts as 1
    without shortening count.

    copy_text('ABCDE', 2, 3) == 'BCD';  copy_text('ABCDE', -3, 2) == 'AB'
    """
@overload
def copy_text(s: _Bytes, index: int, count: int) -> bytes: ...

def pos_text(sub: str | _Bytes, s: str | _Bytes) -> int:
    """1-based position where the leftmost sub begins in s; 0 when absent or
    either text is empty.

    pos_text('BC', 'ABCBC') == 2
    """

class PieceIterator(Iterator[str | bytes]):
    """Made by pieces(); constructing one directly raises TypeError."""
    def __init__(self, *args: object, **kwargs: object) -> None: ...
    def __iter__(self) -> PieceIterator: ...
    def __next__(self) -> str | bytes: ...

def pieces(s: str | _Bytes, delim: str | _Bytes) -> PieceIterator:
    """The pieces of s, 1 to piece_count(s, delim), found as the loop goes.

    list(pieces('A^B^', '^')) == ['A', 'B', '']
    """
