"""Start-up against the floor: the floor program (a Qt 6 Widgets program that shows one message
box and nothing else) and Velunka launched in turn, warm runs each. For both: launch to the
message box mapped, the CPU time the main thread had used by then (steadier than the time on a
busy machine) and the peak resident memory (VmHWM); for the floor 1 s after its box, for
Velunka 1 s after its main window came up and one key was clicked; the resident memory of the
last run of each split by mapping. For Velunka also Enter to the main window mapped and that
first click to its note-on. Then runs with the soundfont dropped from the page cache. A timed
span that a whole-machine stall touched is set aside, and counted.

Usage: startup.py PROGRAM FLOOR SOUNDFONT WARM_RUNS COLD_RUNS OUTPUT_DIR
Run inside a session with a display and a sound server (bench/startup sets one up).
"""

import os
import signal
import subprocess
import sys
import time

import numpy

import mappings
import program as velunka
import stats
import xclient
from stalls import Stalls

HERE = os.path.dirname(os.path.abspath(__file__))

FLOOR_TITLE = "Velunka floor"
FIRST_NOTE_KEY = 57  # A4, in the middle of the keyboard


def drop_from_page_cache(path):
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(fd)


def floor_run(display, floor):
    launched = time.monotonic()
    process = subprocess.Popen([floor], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        box_seen, _ = display.wait_mapped(FLOOR_TITLE, 30, since=launched)
        cpu = velunka.main_thread_cpu_ms(process.pid)
        time.sleep(1.0)
        return ((launched, box_seen), cpu, velunka.peak_memory_mib(process.pid),
                mappings.resident_mib(process.pid, os.path.realpath(floor)))
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(10)


def velunka_run(display, path, output_dir, number):
    program = velunka.Program(display, path, f"{output_dir}/startup-{number}.midi.log",
                              f"{output_dir}/startup-{number}.err")
    try:
        program.answer_startup_box()
        pressed = program.click(*velunka.key_point(FIRST_NOTE_KEY))
        note_on = program.wait_note_on(pressed)
        time.sleep(1.0)
        return {"box": (program.launched, program.box_mapped),
                "cpu": program.box_cpu_ms,
                "main": (program.entered, program.main_mapped),
                "note": (pressed, note_on),
                "peak": velunka.peak_memory_mib(program.pid),
                "mappings": mappings.resident_mib(program.pid, os.path.realpath(path))}
    finally:
        program.end()


def box_only_run(display, path, output_dir, number):
    """Launch to the start-up box mapped, nothing more."""
    program = velunka.Program(display, path, f"{output_dir}/startup-{number}.midi.log",
                              f"{output_dir}/startup-{number}.err")
    try:
        box_seen, _ = display.wait_mapped(velunka.BOX_TITLE, 30, since=program.launched)
        return (program.launched, box_seen)
    finally:
        program.end()


def main(path, floor, soundfont, warm_runs, cold_runs, output_dir):
    display = xclient.display_from_environment()
    soundfont = os.path.realpath(soundfont)
    print(f"start-up: {path} against the floor {floor}, soundfont {soundfont}, "
          f"load {stats.load()}", flush=True)
    stalls_path = os.path.join(output_dir, "startup.stalls")
    monitor = subprocess.Popen([sys.executable, f"{HERE}/stalls.py", stalls_path])
    try:
        floor_box, floor_cpu, floor_peak, floor_mappings, runs, cold = measure(
            display, path, floor, soundfont, warm_runs, cold_runs, output_dir)
    finally:
        monitor.terminate()
        monitor.wait(10)
    report(Stalls(stalls_path), floor_box, floor_cpu, floor_peak, floor_mappings, runs, cold)
    return 0


def report(stalls, floor_box, floor_cpu, floor_peak, floor_mappings, runs, cold):
    set_aside = 0
    timed = 0

    def milliseconds(spans):
        """The spans' lengths in ms, those a stall touched left out and counted."""
        nonlocal set_aside, timed
        kept = [(last - first) * 1000 for first, last in spans
                if not stalls.overlaps(first, last)]
        timed += len(spans)
        set_aside += len(spans) - len(kept)
        return kept

    def of(name):
        return [run[name] for run in runs]

    floor_box = milliseconds(floor_box)
    velunka_box = milliseconds(of("box"))
    stats.line("launch to message box mapped, floor", stats.summary(floor_box))
    stats.line("launch to start-up box mapped, Velunka", stats.summary(velunka_box))
    stats.line("  Velunka / floor (medians)",
               f"{numpy.median(velunka_box) / numpy.median(floor_box):.2f}")
    stats.line("main thread's CPU to the box mapped, floor", stats.summary(floor_cpu))
    stats.line("main thread's CPU to the box mapped, Velunka", stats.summary(of("cpu")))
    stats.line("  Velunka / floor (medians)",
               f"{numpy.median(of('cpu')) / numpy.median(floor_cpu):.2f}")
    stats.line("peak resident memory, floor", stats.summary(floor_peak, "MiB"))
    stats.line("peak resident memory, Velunka (one note)", stats.summary(of("peak"), "MiB"))
    stats.line("  Velunka - floor (medians)",
               f"{numpy.median(of('peak')) - numpy.median(floor_peak):+.1f} MiB")
    print("  resident memory by mapping, last run, floor / Velunka:", flush=True)
    for group in mappings.GROUPS:
        stats.line(f"  {group}",
                   f"{floor_mappings[group]:.1f} / {runs[-1]['mappings'][group]:.1f} MiB")
    stats.line("Enter to main window mapped, Velunka", stats.summary(milliseconds(of("main"))))
    stats.line("first click to note-on, Velunka",
               stats.summary(milliseconds(of("note")), digits=2))
    if cold:
        stats.line("launch to start-up box, soundfont not cached",
                   stats.summary(milliseconds(cold)))
    stats.line("set aside (inside whole-machine stalls)",
               f"{set_aside} of {timed} timed spans ({stalls.describe()})")
    print(f"  load after: {stats.load()}", flush=True)


def measure(display, path, floor, soundfont, warm_runs, cold_runs, output_dir):
    """The warm runs of both programs in turn, then the cold runs of Velunka."""
    floor_run(display, floor)
    velunka_run(display, path, output_dir, "warm-up")
    floor_box, floor_cpu, floor_peak, runs = [], [], [], []
    for i in range(warm_runs):
        box, cpu, peak, floor_mappings = floor_run(display, floor)
        floor_box.append(box)
        floor_cpu.append(cpu)
        floor_peak.append(peak)
        runs.append(velunka_run(display, path, output_dir, f"warm-{i}"))
    cold = []
    for i in range(cold_runs):
        drop_from_page_cache(soundfont)
        cold.append(box_only_run(display, path, output_dir, f"cold-{i}"))
    return floor_box, floor_cpu, floor_peak, floor_mappings, runs, cold


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]),
                  sys.argv[6]))
