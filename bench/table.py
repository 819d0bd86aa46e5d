#!/usr/bin/env python3
"""Prints Google Benchmark JSON results as one Markdown table, each row beside
its baseline (the benchmark of the same name with '~baseline' added to its
first part), and then the goals met or missed.

Usage: table.py FILE[:LABEL] ...   (LABEL, such as a platform, tags the rows)
"""
import json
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
        head = head + (f" [{label}]" if label else "")
        seconds = run["real_time"] * UNIT[run["time_unit"]]
        rows[(head, rest.split("/iterations")[0].split("/manual_time")[0])] = (
            seconds, run.get("bytes_per_second"))
    return rows


def show(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def main():
    rows = {}
    for argument in sys.argv[1:]:
        rows.update(load(argument))
    print("| Benchmark | Shape / size | Time | GB/s | Baseline | Ratio |")
    print("|---|---|---:|---:|---:|---:|")
    ratios, times = {}, {}
    for (head, rest), (seconds, rate) in rows.items():
        if "~baseline" in head:
            continue
        base_head = head.replace(" [", "~baseline [", 1) if " [" in head else head + "~baseline"
        base = rows.get((base_head, rest))
        ratio = seconds / base[0] if base else None
        ratios[(head, rest)] = ratio
        times[(head, rest)] = seconds
        print(f"| {head} | {rest or '-'} | {show(seconds)} | "
              f"{rate / 1e9:.2f} | " if rate else f"| {head} | {rest or '-'} | {show(seconds)} | - | ",
              end="")
        print(f"{show(base[0]) if base else '-'} | {f'{ratio:.2f}' if ratio else '-'} |")

    print("\nGoals:")
    library = {k: r for k, r in ratios.items() if "/" in k[1] and r is not None}
    worst = max((r, k) for k, r in library.items() if not k[1].endswith("1KiB"))
    over = [f"{k[0]} {k[1]} ({r:.2f})" for k, r in library.items()
            if r > 1.5 and not k[1].endswith("1KiB")]
    print(f"- every function at most 1.5 x its baseline at 1 MiB and 64 MiB: "
          f"{'met' if not over else 'missed by ' + ', '.join(over)} (worst {worst[0]:.2f}, {worst[1][0]} {worst[1][1]})")
    growth = []
    for (head, rest), seconds in times.items():
        big = (head, rest.replace("1MiB", "64MiB"))
        if rest.endswith("/1MiB") and big in times:
            base_small = rows.get((head + "~baseline", rest))
            base_big = rows.get((head + "~baseline", big[1]))
            base = base_big[0] / base_small[0] if base_small and base_big else None
            growth.append((times[big] / seconds, head, rest, base))
    if growth:
        high = max(growth)
        over = [f"{h} {r[:-5]} ({g:.0f}, baseline {b:.0f})" for g, h, r, b in growth if g > 80]
        print(f"- time at 64 MiB / time at 1 MiB at most 80: "
              f"{'met' if not over else 'missed by ' + ', '.join(over)} (highest {high[0]:.0f}, {high[1]} {high[2][:-5]})")
    for (head, rest), (seconds, rate) in rows.items():
        if head == "PieceCount" and rest.endswith("1MiB") and rate:
            print(f"- PieceCount at 10 GB/s or more on 1 MiB, {rest.split('/')[0]}: "
                  f"{'met' if rate >= 10e9 else 'missed'} ({rate / 1e9:.1f} GB/s)")
    for (head, rest), ratio in ratios.items():
        if head.startswith("Startup(first paint)") and ratio:
            stock = rows.get((head.replace("first paint", "stock Qt controls"), rest))
            versus = f"; {times[(head, rest)] / stock[0]:.2f} x stock Qt controls" if stock else ""
            print(f"- {head}: at most 1.3 x a bare window: {'met' if ratio <= 1.3 else 'missed'} ({ratio:.2f}{versus})")
        elif head.startswith("$") and ratio:
            print(f"- {head}: at most 1.2 x setText and repaint: {'met' if ratio <= 1.2 else 'missed'} ({ratio:.2f})")


if __name__ == "__main__":
    main()
