#!/usr/bin/env python3
"""Figures for the pandas accessor on a Dask cluster, printed as a Markdown
table; not a test. ROWS records of 9 fields (default 10,000,000) in CSV
files of 1,000,000 each, read by a LocalCluster of worker processes, one
thread each, the fourth piece of every record taken by `.m.piece` and its
values counted: 1 worker, then 4, best of RUNS.

Usage: bench/cluster.py BUILD_DIR [ROWS] [RUNS]
"""
import os
import sys
import tempfile
import time

build = sys.argv[1]
rows = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 2
os.environ["PYTHONPATH"] = os.path.join(build, "python")  # for the workers
sys.path.insert(0, os.path.join(build, "python"))

import dask.dataframe as dd  # noqa: E402
import distributed  # noqa: E402
import pandas  # noqa: E402


def facility(frame):
    import mumpsex.pandas  # noqa: F401  (in the worker)

    return frame.rec.m.piece("^", 4)


def main():
    with tempfile.TemporaryDirectory() as folder:
        per_file = 1_000_000
        for f in range(0, rows, per_file):
            i = pandas.RangeIndex(f, min(rows, f + per_file))
            s = i.astype(str)
            recs = (s + "^DOE,JOHN^" + (19500101 + i % 9000).astype(str) + "^F" + (i % 50).astype(str)
                    + "^" + (i % 997).astype(str) + " MAIN ST^BOSTON^MA^02101^555-1234")
            pandas.DataFrame({"id": i, "rec": recs}).to_csv(os.path.join(folder, f"r-{f:09}.csv"),
                                                            index=False)
        print(f"| Dask, {rows:,} records of 9 fields in CSV, `.m.piece('^', 4)` counted | "
              f"best of {runs} | against 1 worker |")
        print("|---|---|---|")
        seconds = {}
        for workers in (1, 4):
            with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                          dashboard_address=None) as cluster, \
                    distributed.Client(cluster):
                best = None
                for _ in range(runs):
                    started = time.monotonic()
                    frame = dd.read_csv(os.path.join(folder, "*.csv"), blocksize=None)
                    counts = frame.map_partitions(facility, meta=("rec", "object")).value_counts()
                    total = int(counts.compute().sum())
                    took = time.monotonic() - started
                    assert total == rows, total
                    best = took if best is None else min(best, took)
                seconds[workers] = best
            print(f"| {workers} worker{'s' if workers > 1 else ''} | {seconds[workers]:.1f} s | "
                  f"{seconds[1] / seconds[workers]:.2f}× |")


# The workers are processes that import this file again: only the parent runs.
if __name__ == "__main__":
    main()
