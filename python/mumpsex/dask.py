"""The library's functions on a Dask Series, as `.m`: imported, it registers
the accessor, each method run on every partition by a worker, with the
result's meta made from the Series' own.

    >>> import dask.dataframe, mumpsex.dask
    >>> visits = dask.dataframe.read_csv("visits-*.csv")
    >>> visits.rec.m.piece("^", 4).compute()

A worker imports mumpsex.pandas itself. Number results of an object
column are float64 in every partition, as pandas gives them where a value
is missing, so that each partition matches the meta.
"""
import importlib
import inspect
from typing import Any, Callable

# The description of the functions, as the extension module gives it.
_mumpsex = importlib.import_module("mumpsex._mumpsex")

dask_dataframe = importlib.import_module("dask.dataframe")
# The pandas accessor, which each partition runs.
_pandas_accessor = importlib.import_module("mumpsex.pandas")


def _on_partition(name: str, args: Any, kwargs: Any, dtype: Any) -> Callable[[Any], Any]:
    def run(partition: Any) -> Any:
        import mumpsex.pandas  # noqa: F401  (in the worker)

        result = getattr(partition.m, name)(*args, **kwargs)
        return result.astype(dtype) if dtype is not None else result

    return run


def _method(name: str, gives: str) -> Callable[..., Any]:
    def call(self: Any, *args: Any, **kwargs: Any) -> Any:
        import mumpsex.pandas  # noqa: F401

        if kwargs.get("expand"):
            # As Dask's own str.split(expand=True) without n: the columns
            # are not known before every partition is read.
            raise NotImplementedError(
                f"{name}(expand=True) on a Dask Series: the number of columns is not known "
                "until every partition is computed; compute the Series first, or take "
                "pieces one by one with .m.piece")
        meta = getattr(self._s._meta.m, name)(*args, **kwargs)
        dtype = None
        if gives == "number" and str(meta.dtype) == "int64":
            dtype = "float64"
            meta = meta.astype(dtype)
        return self._s.map_partitions(_on_partition(name, args, kwargs, dtype), meta=meta)

    call.__name__ = call.__qualname__ = name
    call.__doc__ = f"mumpsex.{name} for each value, partition by partition."
    # The pandas accessor's parameters, so that help() and the stubs' check
    # see them rather than *args.
    call.__signature__ = inspect.signature(  # type: ignore[attr-defined]
        getattr(_pandas_accessor.MAccessor, name))
    return call


class MAccessor:
    """M's string functions over the values of a Dask Series."""

    def __init__(self, column: Any) -> None:
        self._s = column


for _name, _parameters, _subject, _gives, *_ in _mumpsex.__functions__:
    setattr(MAccessor, _name, _method(_name, _gives))

dask_dataframe.extensions.register_series_accessor("m")(MAccessor)
