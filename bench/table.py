#!/usr/bin/env python3
"""Writes the benchmark report from Google Benchmark JSON results: the whole
table in docs/performance.md, stamped with the date, the processor, the
kernels in use, the compiler and the command that made it; one picture of
throughput against text size (docs/performance.svg); and the few rows the
README shows, between its performance markers. Each row beside its floor
and its plain code (the benchmarks of the same name with '~floor' and
'~plain' added to its first part; the window's rows have a '~baseline').
Where the results hold repetitions, each row is their median. Rows timed in
batches ('x100' in the size) are shown per call.

Usage: table.py --command "bench/run.sh" [--out docs] [--readme README.md] FILE[:LABEL] ...
  (LABEL, such as a platform, tags the rows of that file)
"""
import argparse
import datetime
import json
import pathlib
import re

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# The README's rows: the record and 1 MiB for the functions most used, and
# the keystroke in a full box.
README_ROWS = [
    ("PieceCount", "subject/34Bx100"), ("PieceCount", "dense/1MiB"),
    ("GetPieceView(last)", "subject/34Bx100"), ("GetPiece(last)", "dense/1MiB"),
    ("Pieces(walk all)", "subject/34Bx100"), ("Pieces(walk all)", "dense/1MiB"),
    ("Find(absent 8)", "subject/34Bx100"), ("Find(absent 8)", "dense/1MiB"),
    ("Translate(generic)", "subject/34Bx100"), ("Translate(generic)", "dense/1MiB"),
    ("Keystroke (full box) [offscreen]", ""),
]
# The picture's functions and sizes.
PICTURE = ["PieceCount", "GetPiece(last)", "Find(absent 8)", "Translate(generic)"]
SIZES = [("subject/34Bx100", 34), ("dense/1KiB", 1 << 10), ("dense/1MiB", 1 << 20),
         ("dense/64MiB", 64 << 20)]


def load(argument):
    path, _, label = argument.partition(":")
    with open(path) as f:
        data = json.load(f)
    runs = data["benchmarks"]
    medians = {run["run_name"] for run in runs if run.get("aggregate_name") == "median"}
    rows = {}
    # A row refused before timing (its plain code disagreed with the
    # library) stops the report: a table without it would mislead.
    refused = sorted({f'{run["name"]}: {run.get("error_message", "")}'
                      for run in runs if run.get("error_occurred")})
    if refused:
        raise SystemExit(f"{path}: rows refused:\n  " + "\n  ".join(refused))
    for run in runs:
        if run.get("run_type", "iteration") == "aggregate":
            if run.get("aggregate_name") != "median":
                continue
        elif run.get("run_name", run["name"]) in medians:
            continue  # a repetition: its median stands for it
        name = run.get("run_name", run["name"])
        head, _, rest = name.partition("/")
        # Google Benchmark's own suffixes are not part of the size.
        rest = re.sub(r"/?(iterations|min_time|manual_time|real_time|repeats)(:[0-9.]+)?", "", rest)
        head = head + (f" [{label}]" if label else "")
        seconds = run["real_time"] * UNIT[run["time_unit"]]
        batch = re.search(r"x(\d+)$", rest)
        if batch:
            seconds /= int(batch.group(1))
        rows[(head, rest)] = (seconds, run.get("bytes_per_second"))
    return rows, data.get("context", {}), len(medians) > 0


def show(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def partner(head, suffix):
    return head.replace(" [", suffix + " [", 1) if " [" in head else head + suffix


def processor():
    fields = {}
    try:
        for line in open("/proc/cpuinfo"):
            key, _, value = line.partition(":")
            fields.setdefault(key.strip(), value.strip())
    except OSError:
        pass
    name = fields.get("model name", "an unknown processor")
    family = fields.get("cpu family")
    return f"{name} (family {int(family):X}h)" if family else name


class Report:
    def __init__(self, arguments):
        self.rows, self.context, self.medians = {}, {}, False
        for argument in arguments:
            rows, context, medians = load(argument)
            self.rows.update(rows)
            self.context = self.context or context
            self.medians = self.medians or medians

    def line(self, head, rest):
        seconds, rate = self.rows[(head, rest)]
        floor = self.rows.get((partner(head, "~floor"), rest)) or \
            self.rows.get((partner(head, "~baseline"), rest))
        plain = self.rows.get((partner(head, "~plain"), rest))
        f = seconds / floor[0] if floor else None
        p = seconds / plain[0] if plain else None
        cells = [head, rest or "-", show(seconds), f"{rate / 1e9:.2f}" if rate else "-",
                 show(floor[0]) if floor else "-", f"{f:.2f}" if f else "-",
                 show(plain[0]) if plain else "-", f"{p:.2f}" if p else "-"]
        return "| " + " | ".join(cells) + " |", f, p, rate

    HEADER = ("| Benchmark | Shape / size | Time | GB/s | Floor | x floor | Plain code | x plain |\n"
              "|---|---|---:|---:|---:|---:|---:|---:|")

    def stamp(self, command):
        c = self.context
        date = (c.get("date") or datetime.date.today().isoformat())[:10]
        how = "the median of its repetitions" if self.medians else "one run"
        return (f"{date}, {processor()}, {c.get('num_cpus', '?')} cores, kernels "
                f"`{c.get('kernel', '?')}`, {c.get('compiler', 'compiler unknown')}; "
                f"each row {how}. Made by `{command}`.")

    def table(self):
        lines, ratios = [self.HEADER], {}
        for (head, rest) in self.rows:
            if "~" in head:
                continue
            text, f, p, rate = self.line(head, rest)
            lines.append(text)
            ratios[(head, rest)] = (f, p, rate)
        return "\n".join(lines), ratios

    # Why a function stays above 1.5 x its floor at 1 KiB: one line each,
    # by the benchmark's name (its first word, up to a parenthesis).
    WHY = {
        "PieceCount": "counts every delimiter (a compare and a population count a vector) where "
                      "the floor only reads; at 1 KiB the call's fixed cost is a third of it",
        "GetPiece": "counts the delimiters up to the piece, then finds where it starts and ends",
        "GetPieceView": "counts the delimiters up to the piece, then finds where it starts and ends",
        "GetPieces": "finds both ends of the run of pieces, then copies it into a new string",
        "Find": "every place where the needle's two rarest bytes both occur is compared whole, "
                "two loads a vector where the floor makes one",
        "PosText": "Find's search, and the same candidates",
        "Translate": "a range map is compares and a blend a vector, and the generic form builds "
                     "its 256-entry map from the lists on every call (a Translation, once)",
        "Translation": "a map of 200 entries is looked up through several 64-byte tables a vector",
        "SetPiece": "counts to the piece, then builds the result from three parts",
        "SetPieceInPlace": "the floor only reads; the setter also finds the piece and moves the "
                           "tail of the text within the string",
        "JustifyR": "the piece setter's rule first looks for spaces through the text",
        "Utf8": "validates as it counts: every byte of an ill-formed sequence is a character",
    }

    def why(self, ratios):
        rows = [(k, r[0]) for k, r in ratios.items() if r[0] and r[0] > 1.5 and k[1].endswith("/1KiB")]
        out = []
        for (head, rest), r in rows:
            key = re.split(r"[(:]", head)[0]
            out.append(f"- {head} {rest} ({r:.2f}): {self.WHY.get(key, 'not yet said')}")
        return "\n".join(out)

    def goals(self, ratios):
        out = []
        library = {k: r[0] for k, r in ratios.items() if r[0] and re.search(r"/(1KiB|1MiB|64MiB)$", k[1])}
        if library:
            over = [f"{k[0]} {k[1]} ({r:.2f})" for k, r in library.items() if r > 1.5]
            worst = max((r, k) for k, r in library.items())
            out.append(f"every function within 1.5 x its floor at 1 KiB, 1 MiB and 64 MiB: "
                       f"{'met' if not over else 'missed by ' + ', '.join(over)} "
                       f"(worst {worst[0]:.2f}, {worst[1][0]} {worst[1][1]})")
        short = {k: r[1] for k, r in ratios.items() if r[1] and "34B" in k[1]}
        if short:
            over = [f"{k[0]} ({r:.2f})" for k, r in short.items() if r > 1.2]
            worst = max((r, k) for k, r in short.items())
            out.append(f"on the 34-byte record within 1.2 x the plain code: "
                       f"{'met' if not over else 'missed by ' + ', '.join(over)} "
                       f"(worst {worst[0]:.2f}, {worst[1][0]})")
        for (head, rest), (seconds, _) in self.rows.items():
            if head.startswith(("$", "Keystroke", "Paste")) and "~" not in head:
                out.append(f"{head}: at most 16 ms on a full box: "
                           f"{'met' if seconds <= 0.016 else 'missed'} ({seconds * 1e3:.1f} ms)")
        return "\n".join("- " + line for line in out)

    def picture(self, path):
        import matplotlib
        matplotlib.use("Agg")
        matplotlib.rcParams["svg.fonttype"] = "none"  # text as text: a small, diffable file
        import matplotlib.pyplot as plt
        figure, axes = plt.subplots(2, 2, figsize=(10, 7), sharex=True)
        for axis, name in zip(axes.flat, PICTURE):
            for suffix, label, style in (("", "library", "o-"), ("~floor", "floor", "s--"),
                                         ("~plain", "plain code", "^:")):
                points = [(size, self.rows[(name + suffix, rest)])
                          for rest, size in SIZES if (name + suffix, rest) in self.rows]
                points = [(size, size / seconds / 1e9) for size, (seconds, _) in points]
                if points:
                    axis.plot(*zip(*points), style, label=label)
            axis.set_xscale("log", base=2)
            axis.set_yscale("log")
            axis.set_title(name)
            axis.set_ylabel("GB/s")
            axis.grid(True, which="both", alpha=0.3)
            axis.set_xticks([size for _, size in SIZES], ["34 B", "1 KiB", "1 MiB", "64 MiB"])
        for axis in axes[1]:
            axis.set_xlabel("text size")
        axes.flat[0].legend()
        figure.tight_layout()
        figure.savefig(path, format="svg", metadata={"Date": None})

    def readme_rows(self):
        lines = [self.HEADER]
        for head, rest in README_ROWS:
            if (head, rest) in self.rows:
                lines.append(self.line(head, rest)[0])
        return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--command", required=True, help="the command that made the results")
    parser.add_argument("--out", default="docs", help="where performance.md and .svg go")
    parser.add_argument("--readme", help="a README whose rows between the markers to rewrite")
    parser.add_argument("results", nargs="+")
    args = parser.parse_args()
    report = Report(args.results)
    out = pathlib.Path(args.out)
    table, ratios = report.table()
    stamp = report.stamp(args.command)
    report.picture(out / "performance.svg")
    (out / "performance.md").write_text(
        "# Performance\n\n"
        "Each function beside two others measured in the same run. Its **floor** is the least "
        "work any implementation must do: the bytes it must inspect read once at full SIMD "
        "bandwidth, plus allocating and writing its result; a walk over the pieces must also "
        "stop at every delimiter. Its **plain code** is what a user would write with the "
        "standard library instead. Texts are the 34-byte subject record, timed in batches of "
        "100 calls and shown per call, and 1 KiB, 1 MiB and 64 MiB with a `^` every 4 (dense) "
        "or 64 (sparse) bytes; then the window. Figures, not tests.\n\n"
        f"{stamp}\n\n![Throughput against text size](performance.svg)\n\n{table}\n\n"
        f"Goals:\n\n{report.goals(ratios)}\n\n"
        f"Above 1.5 x the floor at 1 KiB, and why:\n\n{report.why(ratios)}\n")
    if args.readme:
        readme = pathlib.Path(args.readme)
        text = readme.read_text()
        begin, end = "<!-- performance:begin -->", "<!-- performance:end -->"
        if begin in text and end in text:
            head, _, rest = text.partition(begin)
            _, _, tail = rest.partition(end)
            readme.write_text(f"{head}{begin}\n{stamp}\n\n{report.readme_rows()}\n{end}{tail}")
    print(table)


if __name__ == "__main__":
    main()
