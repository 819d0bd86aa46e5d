#!/usr/bin/env python3
"""Writes the type stubs of the package mumpsex from the description of the
functions (build/lib/describe/description.json): mumpsex/__init__.pyi, and
mumpsex/pandas.pyi and mumpsex/dask.pyi for the accessors.

    stubs.py DESCRIPTION VERSION OUT_DIR

A str in gives a str out, bytes-like in give bytes out; the texts of one
call are all str or all bytes-like, which the overloads hold to, so that a
mix is a type error; a column gives a column.
"""
import json
import os
import sys

PREAMBLE = '''"""Types of the mumpsex module. A str in gives a str out, with positions in
characters; bytes, bytearray or memoryview in give bytes out, with
positions in bytes. The texts of one call are all str or all bytes-like,
which the overloads hold to: a mix of the two is a type error. Each
function also takes a column of texts as s (a list, tuple, NumPy array or
pandas Series or Index) and gives a column of results. Written from the
description of the functions; do not edit."""
from typing import Any, Generic, Iterator, Protocol, SupportsIndex, TypeVar, final, overload

from _typeshed import ReadableBuffer

__all__ = {all}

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
"""The library's version, as its header gives it: "{version}"."""

MAX_TEXT_LENGTH: int
"""The longest result in bytes (characters of a str of one byte each),
2,147,483,647; a longer one raises ValueError."""

@final
class PieceIterator(Iterator[_Text], Generic[_Text]):
    """Made by pieces(); constructing one directly raises TypeError."""
    def __iter__(self) -> PieceIterator[_Text]: ...
    def __next__(self) -> _Text: ...

'''


def is_text(p):
    return p["role"] in ("subject", "delimiter", "value")


def parameter(p, text_type, subject_type=None):
    if p["role"] == "subject" and subject_type:
        return f"{p['name']}: {subject_type}"
    if is_text(p):
        kind = text_type
        return f"{p['name']}: {kind} | None = None" if p["default"] == "empty" else \
            f"{p['name']}: {kind}"
    if p["default"] == "one":
        return f"{p['name']}: SupportsIndex = 1"
    if p["default"] == "previous":
        return f"{p['name']}: SupportsIndex | None = None"
    return f"{p['name']}: SupportsIndex"


def forms(f):
    """The parameter lists of a function's signatures: by name (a skipped
    parameter keyword-only, last), and, with one skipped, by position."""
    params = f["parameters"]
    skipped = [p for p in params if p["skipped"]]
    kept = [p for p in params if not p["skipped"]]
    yield kept, skipped, False
    if skipped:
        yield params, [], True


def signature(params, keyword_only, positional, text, subject_type=None):
    # By position, a skipped parameter is given like any other.
    shown = [parameter(dict(p, default="none") if positional and p["skipped"] else p, text,
                       subject_type) for p in params]
    if keyword_only:
        shown += ["*"] + [parameter(p, text) for p in keyword_only]
    if positional:
        shown += ["/"]
    return ", ".join(shown)


def returns(f, kind):
    gives = f["gives"]
    if kind == "column":
        return None
    if gives == "number":
        return "int"
    if gives == "rows":
        return "PieceIterator[str]" if kind == "str" else "PieceIterator[bytes]"
    return "str" if kind == "str" else "bytes"


def function_stub(f):
    out = []
    doc = f["summary"] + "\n\n" + f["doc"]
    doc = "\n".join("    " + line if line else "" for line in doc.splitlines())
    first = True
    for params, keyword_only, positional in forms(f):
        for kind, text, subject in (("str", "str", None), ("values", "_T", "_Values"),
                                    ("column", "_T", "_Column"), ("bytes", "_Bytes", None)):
            result = {"values": "list[Any]", "column": "Any"}.get(kind) or returns(f, kind)
            body = f'\n    """{doc.strip()}\n    """' if first else " ..."
            first = False
            out.append(f"@overload\ndef {f['name']}("
                       f"{signature(params, keyword_only, positional, text, subject)})"
                       f" -> {result}:{body}")
    return "\n".join(out) + "\n"


def accessor_stub(functions):
    out = ['"""Types of mumpsex.pandas: the accessor .m of a Series or an Index, each\n'
           'method the module function of its name with the column as its text.\n'
           'Written from the description of the functions; do not edit."""\n'
           "from typing import Any, SupportsIndex\n\n",
           "class MAccessor:\n    def __init__(self, column: Any) -> None: ...\n"]
    for f in functions:
        for params, keyword_only, positional in forms(f):
            kept = [p for p in params if p["role"] != "subject"]
            shown = ["self"] + [parameter(p, "str | bytes") for p in kept]
            if keyword_only:
                shown += ["*"] + [parameter(p, "str | bytes") for p in keyword_only]
            if positional:
                shown += ["/"]
            if f["gives"] == "rows":
                # pandas' own str.split(expand=True): a DataFrame of the pieces.
                shown += (["*"] if not keyword_only else []) + ["expand: bool = False"]
            if not keyword_only and not positional and not any(p["skipped"] for p in f["parameters"]):
                out.append(f"    def {f['name']}({', '.join(shown)}) -> Any:\n"
                           f'        """{f["summary"]}"""\n')
            elif not positional:
                out.append(f"    def {f['name']}({', '.join(shown)}) -> Any:\n"
                           f'        """{f["summary"]}"""\n')
    return "".join(out)


def main():
    description, version, folder = sys.argv[1:4]
    with open(description, encoding="utf-8") as f:
        functions = json.load(f)["functions"]
    names = ["MAX_TEXT_LENGTH", "PieceIterator", "__version__"] + sorted(f["name"] for f in functions)
    text = PREAMBLE.replace("{all}", repr(names).replace("'", '"')).replace("{version}", version)
    text += "\n".join(function_stub(f) for f in functions)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "__init__.pyi"), "w", encoding="utf-8") as out:
        out.write(text)
    for module in ("pandas", "dask"):
        with open(os.path.join(folder, f"{module}.pyi"), "w", encoding="utf-8") as out:
            out.write(accessor_stub(functions).replace("mumpsex.pandas", f"mumpsex.{module}"))


if __name__ == "__main__":
    main()
