"""Note timing at the ear: a training run of 10-note sequences, recorded from the sink's monitor;
each note's onset is found in the recording just after its note-on in the MIDI log, and the time from
one onset to the next is held against the note length. The first note of each playing starts
from silence and must not sound longer than the others. Intervals, and gaps, that fall inside
a whole-machine stall are set aside and counted.

Usage: ear.py PROGRAM OUTPUT_DIR SERVER RATE QUESTIONS NOTE_LENGTH_MS
Writes the figures to OUTPUT_DIR/ear.SERVER.json for side_by_side.py.
"""

import json
import sys
import time

import numpy

import program as velunka
import stats
import timing
import xclient
from listening import Listening

SEQUENCE_NOTES = timing.SEQUENCE_NOTES
# A note is heard this soon after its note-on, or it is not found.
SEARCH_SECONDS = 0.1


def play(program, questions, note_length):
    """Sequences with continuous questions, each answered right; the notes of every playing."""
    log = program.midi_log
    timing.set_questions(program, note_length, SEQUENCE_NOTES)
    program.click(*timing.PATTERN_ITEMS["sequence"])
    time.sleep(0.3)
    pressed = program.click_button(*timing.START_BUTTON)
    playings = []
    for _ in range(questions):
        ons = timing.wait_question(log, pressed, "sequence", note_length)
        playings.append(ons)
        time.sleep(0.2)
        for point in timing.answer_keys("sequence", ons):
            pressed = program.click(*point)
            time.sleep(0.1)
    time.sleep(0.4)
    program.click_button(*timing.STOP_BUTTON)
    time.sleep(0.5)
    return playings


def analyse(playings, note_length, recording, machine):
    errors, firsts, set_aside, missing = [], [], 0, 0
    gaps, gaps_in_stalls = 0, 0
    for ons in playings:
        heard = [recording.onset_after(t, SEARCH_SECONDS) for t, _ in ons]
        missing += sum(frame is None for frame in heard)
        for index, (first, second) in enumerate(zip(heard, heard[1:])):
            if first is None or second is None:
                continue
            begin, end = recording.time_of(first), recording.time_of(second)
            if machine.overlaps(begin - 0.05, end):
                set_aside += 1
                continue
            error = (end - begin) * 1000 - note_length
            errors.append(abs(error))
            if index == 0:
                firsts.append(error)
        if heard[0] is not None and heard[-1] is not None:
            for gap in recording.dropouts(heard[0], heard[-1]):
                at = recording.time_of(gap)
                if machine.overlaps(at - 0.05, at):
                    gaps_in_stalls += 1
                else:
                    gaps += 1
    return errors, firsts, set_aside, missing, gaps, gaps_in_stalls


def main(path, output_dir, server, rate, questions, note_length):
    display = xclient.display_from_environment()
    prefix = f"{output_dir}/ear.{server}"
    listening = Listening(prefix, rate)
    program = velunka.Program(display, path, prefix + ".midi.log", prefix + ".err")
    print(f"note timing at the ear on {server}: {questions} sequences of {SEQUENCE_NOTES} notes "
          f"of {note_length} ms; load {stats.load()}", flush=True)
    try:
        velunka.wait_sink_settled()
        program.answer_startup_box()
        program.click(*timing.CONTINUOUS_CHECKBOX)
        time.sleep(0.3)
        playings = play(program, questions, note_length)
    finally:
        program.end()
        listening.stop()
    machine = listening.stalls()
    errors, firsts, set_aside, missing, gaps, gaps_in_stalls = analyse(
        playings, note_length, listening.recording(), machine)
    stats.line("onset to onset against the note length, error",
               stats.summary(errors, digits=2, percentile=95) + f", {set_aside} in stalls")
    stats.line("first note's length against the note length",
               stats.summary(firsts, digits=2, percentile=95))
    stats.line("gaps inside the sequences", f"{gaps} outside stalls, {gaps_in_stalls} inside")
    if missing:
        print(f"    {missing} notes not found in the recording")
    stats.line("whole-machine stalls", machine.describe())
    load_after = stats.load()
    print(f"  load after: {load_after}", flush=True)

    def percentiles(values):
        return [float(numpy.median(values)), float(numpy.percentile(values, 95)),
                float(max(values))] if values else None

    with open(prefix + ".json", "w") as out:
        json.dump({"server": server, "load": load_after, "stalls": machine.describe(),
                   "error": percentiles(errors), "first": percentiles(firsts),
                   "set aside": set_aside, "gaps": gaps, "gaps in stalls": gaps_in_stalls}, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]),
                  int(sys.argv[6])))
