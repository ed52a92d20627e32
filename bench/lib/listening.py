"""What a part that listens to the program runs beside it: the recording of the sink's monitor,
the whole-machine stall monitor and the program's latency log, all under one file prefix."""

import os
import subprocess
import sys

import sound
import stalls

HERE = os.path.dirname(os.path.abspath(__file__))


class Listening:
    def __init__(self, prefix, rate):
        self.prefix = prefix
        os.environ["VELUNKA_LATENCY_LOG"] = prefix + ".latency.log"
        self.monitor = subprocess.Popen([sys.executable, f"{HERE}/stalls.py", prefix + ".stalls"])
        self.recorder = subprocess.Popen([sys.executable, f"{HERE}/recorder.py", prefix,
                                          str(rate)])

    def stop(self):
        for process in (self.recorder, self.monitor):
            process.terminate()
            process.wait(10)

    def recording(self):
        return sound.Recording(self.prefix)

    def stalls(self):
        return stalls.Stalls(self.prefix + ".stalls")

    def latencies(self):
        """(time, asked ms, got ms or None) of each note-on, from the program's latency log."""
        path = self.prefix + ".latency.log"
        if not os.path.exists(path):
            return []
        rows = []
        with open(path) as lines:
            for line in lines:
                when, _, asked, got = line.split()
                rows.append((float(when), int(asked) / 1000,
                             None if got == "-" else int(got) / 1000))
        return rows
