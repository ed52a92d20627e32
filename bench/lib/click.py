"""Click to sound: reference-mode presses on the keys of the real program, each timed from the
moment the X server got the button press to the note-on in the MIDI log (inside the program)
and to the onset in the recording of the sink's monitor (what the ear gets); the pitch of every
note is checked against its key, gaps (dropouts) inside the notes are counted, and the output
latency the program's stream asked for and got at each note-on is read from its latency log.
A press whose way to the ear, or a gap, that falls inside a whole-machine stall is set aside
and counted.

Usage: click.py PROGRAM OUTPUT_DIR SERVER RATE SILENT_PRESSES SOUNDING_PRESSES IDLE_PRESSES
Presses from silence (each after the last note died away), presses over a note still sounding
(SOUNDING_SPACING apart), then presses each after the synthesizer has let its audio output go,
as the first click after a pause does. Keys in a fixed mixed order. Writes the figures to
OUTPUT_DIR/click.SERVER.json for side_by_side.py.
"""

import json
import random
import sys
import time

import numpy

import program as velunka
import sound
import stats
import xclient
from listening import Listening

SILENT_SPACING = 2.5
SOUNDING_SPACING = 0.5
IDLE_SECONDS = 5.0
PITCH_TOLERANCE_CENTS = 50
# A gap comes when the buffer has run dry: up to this long after the stall that caused it.
GAP_AFTER_STALL = 0.05
LATENCY_MATCH = 0.05
# Quieter than this in the 30 ms before a press: the press starts from silence.
SILENCE = 0.002


def presses(program, keys, spacing):
    timed = []
    for key in keys:
        timed.append((program.click(*velunka.key_point(key)), key))
        time.sleep(spacing)
    return timed


class Group:
    """The figures of one kind of press."""

    def __init__(self, label):
        self.label = label
        self.to_midi, self.to_sound, self.asked, self.got = [], [], [], []
        self.set_aside = self.pitch_ok = self.presses = self.wrong_kind = 0
        self.gaps, self.gaps_in_stalls = 0, 0
        self.notes = []

    def figures(self):
        def percentiles(values):
            if not values:
                return None
            return [float(numpy.median(values)), float(numpy.percentile(values, 95)),
                    float(max(values))]
        return {"to sound": percentiles(self.to_sound), "to note-on": percentiles(self.to_midi),
                "set aside": self.set_aside, "presses": self.presses,
                "gaps": self.gaps, "gaps in stalls": self.gaps_in_stalls,
                "pitch right": self.pitch_ok, "asked": percentiles(self.asked),
                "got": percentiles(self.got), "wrong kind": self.wrong_kind}


def analyse(group, timed, spacing, events, recording, machine, latency_log, table, silent):
    ons = velunka.note_ons(events)
    rate = recording.rate
    for pressed, key in timed:
        group.presses += 1
        note = velunka.midi_note(key)
        later = [(t, n) for t, n in ons if pressed <= t < pressed + 1.0]
        if not later:
            group.notes.append(f"no note-on after the press on key {key}")
            continue
        t_on, played = later[0]
        group.to_midi.append((t_on - pressed) * 1000)
        if played != note:
            group.notes.append(f"key {key}: note {played}, expected {note}")
        start = recording.frame_at(pressed)
        if (recording.peak(start - int(0.03 * rate), start) < SILENCE) != silent:
            group.wrong_kind += 1
        # Written by the note-on's own call, just before the MIDI log's line of it.
        latency = next(((a, g) for t, a, g in latency_log if abs(t - t_on) < LATENCY_MATCH),
                       None)
        if latency:
            group.asked.append(latency[0])
            if latency[1] is not None:
                group.got.append(latency[1])
        onset = recording.onset_after(pressed)
        row = f"{group.label}\t{pressed:.6f}\t{key}\t{group.to_midi[-1]:.3f}"
        if onset is None:
            group.notes.append(f"no sound after the press on key {key}")
            table.write(row + "\n")
            continue
        heard = recording.time_of(onset)
        in_stall = machine.overlaps(pressed, heard)
        asked, got = (f"{v:.1f}" if v is not None else "" for v in latency or (None, None))
        table.write(f"{row}\t{(heard - pressed) * 1000:.3f}\t{asked}\t{got}\t"
                    f"{'stall' if in_stall else ''}\n")
        if in_stall:
            group.set_aside += 1
        else:
            group.to_sound.append((heard - pressed) * 1000)
        note_end = onset + int(min(0.9, spacing - 0.05) * rate)
        for gap in recording.dropouts(onset, note_end):
            at = recording.time_of(gap)
            if machine.overlaps(at - GAP_AFTER_STALL, at):
                group.gaps_in_stalls += 1
            else:
                group.gaps += 1
        hz = recording.pitch(onset + int(0.05 * rate), onset + int(0.4 * rate))
        deviation = sound.cents(hz, sound.note_hz(note))
        if abs(deviation) <= PITCH_TOLERANCE_CENTS:
            group.pitch_ok += 1
        else:
            group.notes.append(f"key {key} (note {note}): heard {hz:.1f} Hz, {deviation:+.0f} cents")


def report(group):
    stats.line(f"click to note-on, in the program ({group.label})",
               stats.summary(group.to_midi, digits=2, percentile=95))
    stats.line(f"click to sound, at the monitor ({group.label})",
               stats.summary(group.to_sound, percentile=95) + f", {group.set_aside} in stalls")
    stats.line(f"latency asked / got at note-on ({group.label})",
               (f"{numpy.median(group.asked):.1f} / {numpy.median(group.got):.1f} ms median"
                if group.asked and group.got else "not reported by this program"))
    stats.line(f"pitch right within {PITCH_TOLERANCE_CENTS} cents ({group.label})",
               f"{group.pitch_ok} of {group.presses}")
    stats.line(f"gaps inside notes ({group.label})",
               f"{group.gaps} outside stalls, {group.gaps_in_stalls} inside")
    if group.wrong_kind:
        print(f"    {group.wrong_kind} presses did not start as planned (from silence or over a "
              f"note)")
    for text in group.notes:
        print(f"    {text}")


def main(path, output_dir, server, rate, silent_presses, sounding_presses, idle_presses):
    display = xclient.display_from_environment()
    prefix = f"{output_dir}/click.{server}"
    midi_log = prefix + ".midi.log"
    listening = Listening(prefix, rate)
    program = velunka.Program(display, path, midi_log, prefix + ".err")
    keys = list(range(velunka.FIRST_KEY, velunka.FIRST_KEY + 48))
    random.Random(9).shuffle(keys)
    keys = keys * 2
    print(f"click to sound on {server}: {silent_presses} presses from silence "
          f"{SILENT_SPACING:g} s apart, {sounding_presses} over a sounding note "
          f"{SOUNDING_SPACING:g} s apart, {idle_presses} after {IDLE_SECONDS:g} s idle; "
          f"load {stats.load()}", flush=True)
    try:
        velunka.wait_sink_settled()
        program.answer_startup_box()
        time.sleep(IDLE_SECONDS)
        silent = presses(program, keys[:silent_presses], SILENT_SPACING)
        # The first of these starts from silence.
        sounding = presses(program, keys[:sounding_presses + 1], SOUNDING_SPACING)[1:]
        time.sleep(IDLE_SECONDS)
        idle = presses(program, keys[:idle_presses], 1.0 + IDLE_SECONDS)
    finally:
        program.end()
        listening.stop()
    events = velunka.midi_events(midi_log)
    recording = listening.recording()
    machine = listening.stalls()
    latency_log = listening.latencies()
    groups = {"from silence": Group("from silence"), "over a sounding note": Group("over a note"),
              "first after a pause": Group("first after a pause")}
    with open(prefix + ".presses.tsv", "w") as table:
        table.write("presses\tpressed\tkey\tto note-on ms\tto sound ms\tasked ms\tgot ms\tstall\n")
        for (name, timed, spacing, quiet) in (
                ("from silence", silent, SILENT_SPACING, True),
                ("over a sounding note", sounding, SOUNDING_SPACING, False),
                ("first after a pause", idle, 1.0 + IDLE_SECONDS, True)):
            analyse(groups[name], timed, spacing, events, recording, machine, latency_log, table,
                    quiet)
    for group in groups.values():
        report(group)
    stats.line("whole-machine stalls", machine.describe())
    load_after = stats.load()
    print(f"  load after: {load_after}", flush=True)
    with open(prefix + ".json", "w") as out:
        json.dump({"server": server, "load": load_after, "stalls": machine.describe(),
                   "groups": {name: group.figures() for name, group in groups.items()}}, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]),
                  *(int(n) for n in sys.argv[5:8])))
