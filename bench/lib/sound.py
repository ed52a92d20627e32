"""Reading a recording made by recorder.py: its samples, the time of any sample, onsets, pitch
and dropouts."""

import math
import os
import subprocess
import tempfile
import wave

import numpy

# Each read's time bounds from above when its samples arrived; a sample's time is the earliest
# such bound from the reads that followed it within this span (longer spans let the sink's clock
# drift into the estimate).
ENVELOPE_SECONDS = 0.25
ONSET_BEFORE_SECONDS = 0.02
ONSET_RISE = 2.0


class Recording:
    def __init__(self, prefix):
        with open(prefix + ".rate") as rate_file:
            self.rate = int(rate_file.read())
        raw = numpy.fromfile(prefix + ".raw", dtype="<i2").reshape(-1, 2)
        self.stereo = raw
        self.mono = raw.astype(numpy.float64).mean(axis=1) / 32768.0
        times = numpy.loadtxt(prefix + ".times", ndmin=2)
        self.read_times, self.read_frames = times[:, 0], times[:, 1]
        self.chunk_times = self._chunk_end_times()

    def _chunk_end_times(self):
        """Arrival time of the last frame of each read, from the lower envelope of later reads."""
        t, n = self.read_times, self.read_frames
        estimates = t.copy()
        window = int(ENVELOPE_SECONDS * self.rate / max(1.0, n[0])) + 1
        for ahead in range(1, window):
            later = t[ahead:] - (n[ahead:] - n[:-ahead]) / self.rate
            estimates[:-ahead] = numpy.minimum(estimates[:-ahead], later)
        return estimates

    def time_of(self, frame):
        return float(numpy.interp(frame, self.read_frames - 1, self.chunk_times))

    def frame_at(self, when):
        return int(numpy.interp(when, self.chunk_times, self.read_frames - 1))

    def onset_after(self, when, span=1.0):
        """First frame after `when` where a note's attack stands out of what sounded before: the
        first difference of the samples (its high frequencies) rises above twice the largest it
        had in the 20 ms before `when`."""
        start = self.frame_at(when)
        before = int(ONSET_BEFORE_SECONDS * self.rate)
        samples = self.mono[max(0, start - before):start + int(span * self.rate)]
        if len(samples) <= before:
            return None
        rise = numpy.abs(numpy.diff(samples, prepend=samples[0]))
        threshold = max(ONSET_RISE * rise[:before].max(initial=0.0), 1e-4)
        above = numpy.flatnonzero(rise[before:] > threshold)
        return start + int(above[0]) if len(above) else None

    def dropouts(self, first, last, min_frames=3):
        """Runs of at least min_frames exact zeros in both channels between two frames: the
        frame each starts at."""
        silent = numpy.all(self.stereo[first:last] == 0, axis=1).astype(numpy.int8)
        edges = numpy.flatnonzero(numpy.diff(numpy.concatenate(([0], silent, [0]))))
        runs = edges[1::2] - edges[0::2]
        return [first + int(start) for start, run in zip(edges[0::2], runs) if run >= min_frames]

    def peak(self, first, last):
        return float(numpy.abs(self.mono[max(0, first):last]).max(initial=0.0))

    def pitch(self, first, last):
        """Median of aubiopitch's (yinfft) estimates over a stretch of frames, in Hz."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "note.wav")
            with wave.open(path, "wb") as out:
                out.setnchannels(2)
                out.setsampwidth(2)
                out.setframerate(self.rate)
                out.writeframes(self.stereo[first:last].astype("<i2").tobytes())
            output = subprocess.run(["aubiopitch", "-p", "yinfft", "-i", path],
                                    capture_output=True, text=True).stdout
        values = [float(f[1]) for f in (l.split() for l in output.splitlines())
                  if len(f) == 2 and float(f[1]) > 0]
        return float(numpy.median(values)) if values else 0.0


def note_hz(midi_note):
    return 440.0 * 2 ** ((midi_note - 69) / 12)


def cents(hz, expected_hz):
    return 1200 * math.log2(hz / expected_hz) if hz > 0 else float("inf")
