"""The figures of one benchmark part run on several sound servers, as one table.

Usage: side_by_side.py PART OUTPUT_DIR SERVER...   (reads OUTPUT_DIR/PART.SERVER.json)
"""

import json
import sys

ROWS = {
    "click": [
        ("click to sound, from silence: median / p95", "<= 5 / 10 ms", "from silence", "to sound"),
        ("click to sound, over a sounding note: median / p95", "<= 15 / 25 ms",
         "over a sounding note", "to sound"),
        ("click to sound, first after a pause: median / p95", "-", "first after a pause",
         "to sound"),
        ("click to note-on in the program: median / p95", "-", "from silence", "to note-on"),
        ("latency asked / got at note-on, from silence", "-", "from silence", "latency"),
        ("latency asked / got at note-on, over a note", "-", "over a sounding note", "latency"),
        ("gaps inside notes, outside stalls (inside)", "0", None, "gaps"),
        ("pitch right within 50 cents", "all", None, "pitch"),
    ],
    "ear": [
        ("onset to onset against NoteLength, error: median / p95", "<= 3 / 6 ms", None, "error"),
        ("first note's onset-to-onset against NoteLength: median", "<= 3 ms", None, "first"),
        ("gaps inside notes, outside stalls (inside)", "0", None, "gaps"),
    ],
}


def percentiles(values):
    return "-" if values is None else f"{values[0]:.1f} / {values[1]:.1f}"


def cell(figures, group, what):
    if "groups" not in figures:
        if what == "gaps":
            return f"{figures['gaps']} ({figures['gaps in stalls']})"
        text = percentiles(figures[what])
        if what == "error":
            text += f" ({figures['set aside']} set aside in stalls)"
        if what == "first" and figures[what]:
            text = f"{figures[what][0]:+.1f}"
        return text
    groups = figures["groups"]
    if group is None:
        if what == "gaps":
            return (f"{sum(g['gaps'] for g in groups.values())} "
                    f"({sum(g['gaps in stalls'] for g in groups.values())})")
        if what == "pitch":
            return (f"{sum(g['pitch right'] for g in groups.values())} of "
                    f"{sum(g['presses'] for g in groups.values())}")
        return figures.get(what, "-")
    g = groups[group]
    if what == "latency":
        if g["asked"] is None or g["got"] is None:
            return "not reported"
        return f"{g['asked'][0]:.1f} / {g['got'][0]:.1f} ms"
    text = percentiles(g[what])
    if what == "to sound":
        text += f" ({g['set aside']} of {g['presses']} in stalls)"
    return text


def main(part, output_dir, servers):
    results = []
    for server in servers:
        try:
            with open(f"{output_dir}/{part}.{server}.json") as source:
                results.append(json.load(source))
        except FileNotFoundError:
            results.append({})
    print(f"\n{part} side by side (medians / p95; what fell inside whole-machine stalls is "
          f"set aside)")
    print("| figure | target | " + " | ".join(servers) + " |")
    print("|---|---|" + "---|" * len(servers))
    for name, target, group, what in ROWS[part]:
        cells = [cell(r, group, what) if r else "failed" for r in results]
        print(f"| {name} | {target} | " + " | ".join(cells) + " |")
    print("| whole-machine stalls | - | " + " | ".join(r.get("stalls", "-") for r in results) + " |")
    print("| load after | - | " + " | ".join(r.get("load", "-") for r in results) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
