"""A process's resident memory split by what is mapped (/proc/PID/smaps): the Qt libraries, the
sound libraries, other libraries, fonts, anonymous memory, the heap and the rest."""

import re

_MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")
_SOUND_LIBRARIES = re.compile(
    r"fluidsynth|jack|libdb-|SDL2|instpatch|sndfile|asound|pulse|rtmidi|readline|vorbis|FLAC|"
    r"opus|ogg|gomp|mp3lame|mpg123|samplerate")

GROUPS = ["Qt libraries and plugins", "sound and MIDI libraries", "other libraries", "fonts",
          "anonymous", "heap", "shared with the X server", "the program", "the rest"]


def group_of(name, program):
    if name == "":
        return "anonymous"
    if name == "[heap]":
        return "heap"
    if "libQt6" in name or "/qt6/plugins/" in name:
        return "Qt libraries and plugins"
    if ".so" in name:
        return "sound and MIDI libraries" if _SOUND_LIBRARIES.search(name) else "other libraries"
    if name.endswith((".ttf", ".otf", ".ttc", ".pfb")):
        return "fonts"
    if name.startswith(("/memfd:xorg", "/SYSV")):
        return "shared with the X server"
    if name == program:
        return "the program"
    return "the rest"


def resident_mib(pid, program):
    """{group: resident MiB} for the process; program is the path of its executable."""
    kib = dict.fromkeys(GROUPS, 0)
    group = "the rest"
    with open(f"/proc/{pid}/smaps") as smaps:
        for entry in smaps:
            mapping = _MAPPING.match(entry)
            if mapping:
                group = group_of(mapping.group(1).strip(), program)
            elif entry.startswith("Rss:"):
                kib[group] += int(entry.split()[1])
    return {name: value / 1024 for name, value in kib.items()}
