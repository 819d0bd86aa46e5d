"""M's string functions over bytes and str: $PIECE and its setter, the piece
count, $EXTRACT, $FIND, $TRANSLATE and $JUSTIFY, as the C++ library
libmumpsex has them.

    >>> import mumpsex
    >>> mumpsex.piece("ABC^DEF^GHI", "^", 2)
    'DEF'
    >>> mumpsex.set_piece("A^B^C", "^", 5, "X")
    'A^B^C^^X'
    >>> [p for p in mumpsex.pieces(b"PID|1||123", b"|")]
    [b'PID', b'1', b'', b'123']

bytes, bytearray and memoryview are read in place and give bytes, and
positions count bytes. A str gives a str, and positions count its
characters, as len() and slicing do; any str is taken, lone surrogates
included, and comes back as it was. The texts of one call are all str or all
bytes-like. Numbers are ints, or any object with __index__ (NumPy's
integers), in the 64-bit range (OverflowError outside it); a result longer
than MAX_TEXT_LENGTH bytes raises ValueError. Long texts are worked on with
the GIL released.

Each function also takes a column of texts as s: a list or tuple (a list
back), a NumPy array of str, bytes or objects (an array of its shape back),
or a pandas Series or Index (one back, with its index and name). The loop
runs in C++; a missing value (None, NaN, pandas.NA) stays missing, and an
error notes which value it came from. import mumpsex.pandas adds the
accessor .m to every Series and Index: series.m.piece("^", 2).

    >>> mumpsex.piece(["A^B", None, "C^D"], "^", 2)
    ['B', None, 'D']
"""
from . import _mumpsex
from ._mumpsex import MAX_TEXT_LENGTH, PieceIterator, __version__

# Every function of the extension module, by the names its description gives.
globals().update({name: getattr(_mumpsex, name) for name, *_ in _mumpsex.__functions__})

__all__ = ["MAX_TEXT_LENGTH", "PieceIterator", "__version__",
           *sorted(name for name, *_ in _mumpsex.__functions__)]
