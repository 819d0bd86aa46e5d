#!/usr/bin/env python3
"""Prints Google Benchmark JSON results as one Markdown table, each row beside
its floor and its plain code (the benchmarks of the same name with '~floor'
and '~plain' added to its first part; the window's rows have a '~baseline'),
and then the goals met or missed. Rows timed in batches ('x100' in the size)
are shown per call.

Usage: table.py FILE[:LABEL] ...   (LABEL, such as a platform, tags the rows)
"""
import json
import re
import sys

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(argument):
    path, _, label = argument.partition(":")
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    rows = {}
    for run in runs:
        if run.get("run_type", "iteration") != "iteration" or run.get("error_occurred"):
            continue
        head, _, rest = run["name"].partition("/")
        # Google Benchmark's own suffixes are not part of the size.
        rest = re.sub(r"/?(iterations|min_time|manual_time|real_time)(:[0-9.]+)?", "", rest)
        head = head + (f" [{label}]" if label else "")
        seconds = run["real_time"] * UNIT[run["time_unit"]]
        batch = re.search(r"x(\d+)$", rest)
        if batch:
            seconds /= int(batch.group(1))
        rows[(head, rest)] = (seconds, run.get("bytes_per_second"))
    return rows


def show(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def partner(head, suffix):
    return head.replace(" [", suffix + " [", 1) if " [" in head else head + suffix


def main():
    rows = {}
    for argument in sys.argv[1:]:
        rows.update(load(argument))
    print("| Benchmark | Shape / size | Time | GB/s | Floor | x floor | Plain code | x plain |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    floor_ratio, plain_ratio, rates = {}, {}, {}
    for (head, rest), (seconds, rate) in rows.items():
        if "~" in head:
            continue
        floor = rows.get((partner(head, "~floor"), rest)) or rows.get((partner(head, "~baseline"), rest))
        plain = rows.get((partner(head, "~plain"), rest))
        f = seconds / floor[0] if floor else None
        p = seconds / plain[0] if plain else None
        floor_ratio[(head, rest)], plain_ratio[(head, rest)], rates[(head, rest)] = f, p, rate
        cells = [head, rest or "-", show(seconds), f"{rate / 1e9:.2f}" if rate else "-",
                 show(floor[0]) if floor else "-", f"{f:.2f}" if f else "-",
                 show(plain[0]) if plain else "-", f"{p:.2f}" if p else "-"]
        print("| " + " | ".join(cells) + " |")

    print("\nGoals:")
    library = {k: r for k, r in floor_ratio.items() if r is not None and re.search(r"/(1KiB|1MiB|64MiB)$", k[1])}
    if library:
        over = [f"{k[0]} {k[1]} ({r:.2f})" for k, r in library.items() if r > 1.5]
        worst = max((r, k) for k, r in library.items())
        print(f"- every function within 1.5 x its floor at 1 KiB, 1 MiB and 64 MiB: "
              f"{'met' if not over else 'missed by ' + ', '.join(over)} "
              f"(worst {worst[0]:.2f}, {worst[1][0]} {worst[1][1]})")
    short = {k: r for k, r in plain_ratio.items() if r is not None and "34B" in k[1]}
    if short:
        over = [f"{k[0]} ({r:.2f})" for k, r in short.items() if r > 1.2]
        worst = max((r, k) for k, r in short.items())
        print(f"- on the 34-byte record within 1.2 x the plain code: "
              f"{'met' if not over else 'missed by ' + ', '.join(over)} (worst {worst[0]:.2f}, {worst[1][0]})")
    for head, goal in (("Translate(A-Z)", 20e9), ("Translate(generic)", 10e9)):
        for (h, rest), rate in rates.items():
            if h == head and rest.endswith("/1MiB") and rate:
                print(f"- {head} at {goal / 1e9:.0f} GB/s or more on 1 MiB, {rest.split('/')[0]}: "
                      f"{'met' if rate >= goal else 'missed'} ({rate / 1e9:.1f} GB/s)")
    for head, goal in (("Pieces(walk all)", 1.5), ("SetPieceInPlace(last)", 1.2)):
        for (h, rest), r in floor_ratio.items():
            if h == head and rest.endswith("/1MiB") and r:
                print(f"- {head} on 1 MiB within {goal} x its floor, {rest.split('/')[0]}: "
                      f"{'met' if r <= goal else 'missed'} ({r:.2f})")
    for (head, rest), ratio in floor_ratio.items():
        if head.startswith("Startup(first paint)") and ratio:
            stock = rows.get((head.replace("first paint", "stock Qt controls"), rest))
            versus = f"; {rows[(head, rest)][0] / stock[0]:.2f} x stock Qt controls" if stock else ""
            print(f"- {head}: at most 1.3 x a bare window: {'met' if ratio <= 1.3 else 'missed'} ({ratio:.2f}{versus})")
        elif head.startswith("$") and ratio:
            print(f"- {head}: at most 1.2 x setText and repaint: {'met' if ratio <= 1.2 else 'missed'} ({ratio:.2f})")
    for (head, rest), (seconds, *_) in rows.items():
        if head.startswith(("$", "Keystroke")) and "~" not in head:
            print(f"- {head}: at most 50 ms on a full box: "
                  f"{'met' if seconds <= 0.05 else 'missed'} ({seconds * 1e3:.1f} ms)")


if __name__ == "__main__":
    main()
