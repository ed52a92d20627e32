"""Whole-machine stalls: a thread of 1 ms period on each core (one process a core, pinned,
SCHED_FIFO where allowed) notes every wake-up more than 5 ms late. A stall of the whole machine
is a span in which every core woke late; whatever a benchmark measured inside one says nothing
about the program, so it is set aside and counted.

Usage: stalls.py OUTPUT_FILE   (lines "core due woke", CLOCK_MONOTONIC seconds; ends on SIGTERM)
"""

import os
import signal
import sys
import time

PERIOD = 0.001
LATE = 0.005


def watch(core, output):
    os.sched_setaffinity(0, {core})
    try:
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(50))
    except PermissionError:
        pass
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    with open(output, "a", buffering=1) as out:
        due = time.monotonic() + PERIOD
        while True:
            time.sleep(max(0.0, due - time.monotonic()))
            woke = time.monotonic()
            if woke - due > LATE:
                out.write(f"{core} {due:.6f} {woke:.6f}\n")
            due = max(due + PERIOD, woke + PERIOD / 2)


def main(output):
    open(output, "w").close()
    children = []
    for core in sorted(os.sched_getaffinity(0)):
        pid = os.fork()
        if pid == 0:
            watch(core, output)
            os._exit(0)
        children.append(pid)

    def stop(*_):
        for pid in children:
            os.kill(pid, signal.SIGTERM)
        for pid in children:
            os.waitpid(pid, 0)
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    while True:
        signal.pause()


class Stalls:
    """The spans in which every core woke late, read from a monitor's output."""

    def __init__(self, path):
        late = {}
        with open(path) as lines:
            for line in lines:
                core, due, woke = line.split()
                late.setdefault(core, []).append((float(due), float(woke)))
        self.cores = len(os.sched_getaffinity(0))
        self.spans = self._common(list(late.values())) if len(late) == self.cores else []

    @staticmethod
    def _common(per_core):
        spans = sorted(per_core[0])
        for other in per_core[1:]:
            spans = [(max(a, c), min(b, d)) for a, b in spans for c, d in sorted(other)
                     if max(a, c) < min(b, d)]
        return spans

    def overlaps(self, first, last):
        return any(start < last and first < end for start, end in self.spans)

    def describe(self):
        if not self.spans:
            return "none"
        lengths = sorted((end - start) * 1000 for start, end in self.spans)
        return (f"{len(lengths)}, median {lengths[len(lengths) // 2]:.0f} ms, "
                f"longest {lengths[-1]:.0f} ms")


if __name__ == "__main__":
    main(sys.argv[1])
