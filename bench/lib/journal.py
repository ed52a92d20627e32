"""The journal at scale: the score details window over a journal of a million presses, opened on
すべて and switched from period to period (velunka-bench-journal prints one line a measurement:
name, start, end), those inside a whole-machine stall set aside; and the journal's size."""
import os
import subprocess
import sys
import time

from stalls import Stalls
from stats import line, load, summary

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["open-all", "session", "today", "7-days", "30-days", "all"]


def main(tool, journal, runs, rounds, output_dir):
    stalls_path = os.path.join(output_dir, "journal.stalls")
    monitor = subprocess.Popen([sys.executable, f"{HERE}/stalls.py", stalls_path])
    time.sleep(0.5)
    print(f"journal: load {load()}")
    lines = []
    for _ in range(runs):
        out = subprocess.run([tool, journal, str(rounds)], check=True, capture_output=True,
                             text=True).stdout
        lines += [fields for fields in (row.split() for row in out.splitlines())
                  if len(fields) == 3]
    monitor.terminate()
    monitor.wait(10)
    stalls = Stalls(stalls_path)
    by_name = {}
    set_aside = 0
    for name, start, end in lines:
        if stalls.overlaps(float(start), float(end)):
            set_aside += 1
            continue
        by_name.setdefault(name, []).append((float(end) - float(start)) * 1000)
    for name in NAMES:
        line(f"details window: {name}", summary(by_name.get(name, [])))
    line("set aside (inside whole-machine stalls)",
         f"{set_aside} of {len(lines)} ({stalls.describe()})")
    size = sum(os.path.getsize(journal + suffix) for suffix in ("", "-wal")
               if os.path.exists(journal + suffix))
    line("journal file", f"{size / 1e6:.1f} MB")
    print(f"journal: load {load()}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
