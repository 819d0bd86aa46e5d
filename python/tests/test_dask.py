"""The pandas accessor on a Dask cluster of worker processes, as the README
shows it: records read from CSV files, each partition worked on by a worker
that imports mumpsex itself, the result equal to pandas' on the same files,
and the cluster gone at the end."""
import os
import sys
import time

import cloudpickle
import dask.dataframe as dask_dataframe
import distributed
import pandas

# The workers cannot import this test file: its functions go to them whole.
cloudpickle.register_pickle_by_value(sys.modules[__name__])


def write_records(folder, files=3, rows=2000):
    for f in range(files):
        with open(folder / f"visits-{f}.csv", "w", encoding="utf-8") as out:
            out.write("id,rec\n")
            for i in range(f * rows, (f + 1) * rows):
                # Every 97th record is missing; some hold characters past ASCII.
                rec = "" if i % 97 == 0 else f"V^{i}^DOE,JOHN^F{i % 50}^{'日本' if i % 7 == 0 else 'X'}"
                out.write(f'{i},"{rec}"\n' if rec else f"{i},\n")
    return sorted(folder.glob("*.csv"))


def facility(frame):
    # Runs in a worker: it imports the accessor there.
    import mumpsex.pandas  # noqa: F401

    return frame.assign(facility=frame.rec.m.piece("^", 4), fields=frame.rec.m.piece_count("^"),
                        name=frame.rec.m.piece("^", 3).m.translate(",", " "))


def test_a_cluster_of_processes_gives_what_pandas_gives(tmp_path):
    files = write_records(tmp_path)
    wanted = facility(pandas.concat([pandas.read_csv(f) for f in files], ignore_index=True))
    assert wanted.rec.isna().sum() == len(range(0, 6000, 97))

    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        workers = client.run(os.getpid)
        assert len(workers) == 2 and os.getpid() not in workers.values()
        frame = dask_dataframe.read_csv(str(tmp_path / "*.csv"))
        got = frame.map_partitions(facility, meta=facility(frame._meta)).compute()
        # The accessor on the Dask Series itself, as the README writes it.
        import mumpsex.dask  # noqa: F401
        by_accessor = frame.assign(facility=frame.rec.m.piece("^", 4),
                                   fields=frame.rec.m.piece_count("^")).compute()
    assert cluster.status.name == "closed"

    got = got.sort_values("id").reset_index(drop=True)
    pandas.testing.assert_frame_equal(got, wanted)
    by_accessor = by_accessor.sort_values("id").reset_index(drop=True)
    pandas.testing.assert_series_equal(by_accessor.facility, wanted.facility)
    pandas.testing.assert_series_equal(by_accessor.fields, wanted.fields)
    assert got.facility[1] == "F1" and got.name[1] == "DOE JOHN" and pandas.isna(got.facility[0])

    # The workers' processes end with the cluster.
    deadline = time.monotonic() + 30
    alive = set(workers.values())
    while alive and time.monotonic() < deadline:
        for pid in list(alive):
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                alive.discard(pid)
        time.sleep(0.2)
    assert not alive
