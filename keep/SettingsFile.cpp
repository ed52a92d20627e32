/*
 * Reads and writes the kept settings as a GLib key file, driven by one table of keys. Each entry
 * gives its group and name, its kind (number, switch or note name), the KeptValues member it fills
 * as a pointer to member, a range check and the text written above it. Reading starts from the
 * given defaults and replaces a value only when its text parses and passes the check, adding one
 * complaint per rejection. Writing walks the same table in the same order, then adds the score
 * details window's place.
 */
#include "keep/SettingsFile.h"

#include <glib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "notes/Pitch.h"
#include "settings/Instruments.h"
#include "settings/SettingLimits.h"

namespace velunka {

namespace {

enum class Kind { Number, Switch, Note };

// Exactly one of number and flag is set: number for Number and Note, flag for Switch.
struct Key {
    const char* group;
    const char* name;
    Kind kind;
    std::int32_t KeptValues::*number;
    bool KeptValues::*flag;
    // Null for Switch and Note, so only Number keys call it.
    bool (*valid)(std::int32_t);
    const char* allowed;  // written above the key, and said when a value falls back
};

constexpr Key Number(const char* group, const char* name, std::int32_t KeptValues::*number,
                     bool (*valid)(std::int32_t), const char* allowed) {
    return {group, name, Kind::Number, number, nullptr, valid, allowed};
}

constexpr Key Switch(const char* group, const char* name, bool KeptValues::*flag) {
    return {group, name, Kind::Switch, nullptr, flag, nullptr, "true or false"};
}

constexpr Key Note(const char* name, std::int32_t KeptValues::*number) {
    return {"Questions", name, Kind::Note, number, nullptr, nullptr, "a note name, c0 to g9"};
}

// An instrument is valid exactly when the MIDI settings list has a name for it.
bool IsListedInstrument(std::int32_t program) {
    return InstrumentName(program) != nullptr;
}

// In the order of the file.
const Key kKeys[] = {
    Number("Sound", "Instrument", &KeptValues::instrument, IsListedInstrument,
           "a General MIDI program that the MIDI settings list (0 piano)"),
    Number("Sound", "Volume", &KeptValues::volume, ValidVolume, "0 to 127"),
    Number("Questions", "NoteLength", &KeptValues::noteLength, ValidNoteLength,
           "milliseconds, 0 or more"),
    Note("LowestNote", &KeptValues::noteLow),
    Note("HighestNote", &KeptValues::noteHigh),
    Number("Questions", "SequenceNotes", &KeptValues::noteCount, ValidNoteCount, "1 to 10"),
    Number("Questions", "KeyType", &KeptValues::keyType, ValidKeyType,
           "0 white and black keys, 1 white keys only"),
    Switch("Practice", "SoundAnswerKeys", &KeptValues::soundAnswerKeys),
    Number("Practice", "LeadIn", &KeptValues::leadIn, ValidQuestionLeadIn,
           "0 none, 1 middle C, 2 a cadence"),
    Number("Practice", "NoteNaming", &KeptValues::noteNaming, ValidNoteNaming,
           "0 letters (c4), 1 solfege (ド4)"),
    Number("MainWindow", "Pattern", &KeptValues::pattern, ValidPattern,
           "0 single notes, 1 sequences, 2 chords"),
    Switch("MainWindow", "HideNotesSounded", &KeptValues::hideNotesSounded),
    Switch("MainWindow", "Continuous", &KeptValues::continuous),
};

constexpr const char* kPlaceGroup = "ScoreDetailsWindow";
constexpr off_t kLargestFile = 64 * 1024;

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

std::string LetterName(std::int32_t midiNote) {
    return NoteName(MidiNote{midiNote}.Key(), NoteNaming::Letters);
}

// The MIDI note of a named key, c0 to g9.
std::optional<std::int32_t> NoteOfName(const std::string& name) {
    // Walks key indexes upward until the MIDI note passes the highest one, comparing letter names
    // case-insensitively, so "C4" and "c4" both match.
    for (KeyIndex key{0}; key.Midi().value <= kHighestMidiNote.value; key.value += 1) {
        if (g_ascii_strcasecmp(NoteName(key, NoteNaming::Letters).c_str(), name.c_str()) == 0) {
            return key.Midi().value;
        }
    }
    return std::nullopt;
}

// How a value is spelt in complaints, as the file would hold it.
std::string Shown(const Key& key, const KeptValues& values) {
    switch (key.kind) {
        case Kind::Switch:
            return values.*key.flag ? "true" : "false";
        case Kind::Note:
            return LetterName(values.*key.number);
        case Kind::Number:
            break;
    }
    return std::to_string(values.*key.number);
}

// The key's text as written, quoted in complaints; empty when GLib returns nothing.
std::string Raw(GKeyFile* file, const char* group, const char* name) {
    gchar* text = g_key_file_get_value(file, group, name, nullptr);
    std::string raw = text != nullptr ? text : "";
    g_free(text);
    return raw;
}

// Why the file's value cannot stand, or nothing when it was taken.
std::optional<std::string> ReadKey(GKeyFile* file, const Key& key, KeptValues& values) {
    // A missing key is a complaint too, so a file lacking a setting reports it once.
    if (!g_key_file_has_key(file, key.group, key.name, nullptr)) return " is missing";
    const std::string raw = Raw(file, key.group, key.name);
    GError* failure = nullptr;
    switch (key.kind) {
        case Kind::Switch: {
            const bool flag = g_key_file_get_boolean(file, key.group, key.name, &failure);
            if (failure != nullptr) {
                g_error_free(failure);
                return "=" + raw + " is not true or false";
            }
            values.*key.flag = flag;
            return std::nullopt;
        }
        case Kind::Note: {
            const std::optional<std::int32_t> note = NoteOfName(raw);
            if (!note) return "=" + raw + " is not " + key.allowed;
            values.*key.number = *note;
            return std::nullopt;
        }
        case Kind::Number:
            break;
    }
    // Text that is not an integer and an integer failing the key's check give separate messages.
    // For example, Volume=200 reads fine but fails ValidVolume, giving "[Sound] Volume=200 is out
    // of range (0 to 127)".
    const std::int32_t number = g_key_file_get_integer(file, key.group, key.name, &failure);
    if (failure != nullptr) {
        g_error_free(failure);
        return "=" + raw + " is not a whole number";
    }
    if (!key.valid(number)) return "=" + raw + " is out of range (" + key.allowed + ")";
    values.*key.number = number;
    return std::nullopt;
}

std::string Named(const char* group, const char* name) {
    return std::string("[") + group + "] " + name;
}

// Without the group, the place stays as the defaults had it. A bad Left or Top drops both.
void ReadPlace(GKeyFile* file, SettingsRead& read) {
    if (!g_key_file_has_group(file, kPlaceGroup)) return;
    GError* failure = nullptr;
    const int left = g_key_file_get_integer(file, kPlaceGroup, "Left", &failure);
    // Top is read only after Left succeeded, so failure holds at most one error to free.
    const int top =
        failure == nullptr ? g_key_file_get_integer(file, kPlaceGroup, "Top", &failure) : 0;
    if (failure != nullptr) {
        read.complaints.push_back(Named(kPlaceGroup, "Left/Top") + ": " + failure->message +
                                  "; the window opens beside the main window");
        g_error_free(failure);
        return;
    }
    read.values.scoreDetailsPlace = WindowPlace{left, top};
}

std::string FolderOf(const std::string& path) {
    gchar* folder = g_path_get_dirname(path.c_str());
    std::string result = folder;
    g_free(folder);
    return result;
}

}  // namespace

// Unlike the journal path, XDG_CONFIG_HOME is tested with g_path_is_absolute, and any non-empty
// HOME is taken.
std::string SettingsFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && g_path_is_absolute(config)) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::string(home) + "/.config";
    } else {
        return "";
    }
    return base + "/velunka/settings.ini";
}

SettingsRead ReadSettings(const std::string& path, const KeptValues& defaults) {
    SettingsRead read{.values = defaults, .fileReadable = true, .complaints = {}};
    // Returns a copy of read with fileReadable false, so the caller keeps its defaults and leaves
    // the file alone.
    auto unreadable = [&](const std::string& why) {
        read.fileReadable = false;
        read.complaints.push_back(path + " cannot be read (" + why +
                                  "); every setting starts from its default and the file is "
                                  "left as it is");
        return read;
    };
    // A key file of ours is a few hundred bytes; anything else (a device, a huge file) is not
    // read at all.
    if (struct stat status{}; stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return unreadable("not a regular file");
        if (status.st_size > kLargestFile) {
            return unreadable("larger than " + std::to_string(kLargestFile) + " bytes");
        }
    }
    KeyFile file(g_key_file_new());
    GError* failure = nullptr;
    if (!g_key_file_load_from_file(file.get(), path.c_str(), G_KEY_FILE_NONE, &failure)) {
        // Error owns failure from here; its message is used before the scope ends.
        const Error error(failure);
        // A missing file is not a complaint, and fileReadable stays true, so the first write may
        // create it.
        if (g_error_matches(failure, G_FILE_ERROR, G_FILE_ERROR_NOENT)) return read;
        return unreadable(failure->message);
    }
    for (const Key& key : kKeys) {
        if (std::optional<std::string> why = ReadKey(file.get(), key, read.values)) {
            read.complaints.push_back(Named(key.group, key.name) + *why + "; the default " +
                                      Shown(key, defaults) + " is used");
        }
    }
    // Each end passed its own check; only together can they conflict. LowestNote=c6 with
    // HighestNote=c5 puts both ends back to the defaults.
    if (!ValidNoteRange(read.values.noteLow, read.values.noteHigh)) {
        read.complaints.push_back(
            Named("Questions", "HighestNote") + "=" + LetterName(read.values.noteHigh) +
            " lies below " + Named("Questions", "LowestNote") + "=" +
            LetterName(read.values.noteLow) + "; the default range " +
            LetterName(defaults.noteLow) + " to " + LetterName(defaults.noteHigh) + " is used");
        read.values.noteLow = defaults.noteLow;
        read.values.noteHigh = defaults.noteHigh;
    }
    ReadPlace(file.get(), read);
    return read;
}

std::string WriteSettings(const std::string& path, const KeptValues& values) {
    // The file is built afresh, so keys or comments added by hand to the old file are not carried
    // over.
    KeyFile file(g_key_file_new());
    GKeyFile* f = file.get();
    g_key_file_set_comment(f, nullptr, nullptr,
                           " Velunka's settings, written whenever one is accepted. A value that "
                           "is missing\n or out of range starts from its default.",
                           nullptr);
    for (const Key& key : kKeys) {
        switch (key.kind) {
            case Kind::Number:
                g_key_file_set_integer(f, key.group, key.name, values.*key.number);
                g_key_file_set_comment(f, key.group, key.name, key.allowed, nullptr);
                break;
            case Kind::Note:
                g_key_file_set_string(f, key.group, key.name,
                                      LetterName(values.*key.number).c_str());
                g_key_file_set_comment(f, key.group, key.name, key.allowed, nullptr);
                break;
            // Switches get no comment above them; their allowed text appears only in complaints.
            case Kind::Switch:
                g_key_file_set_boolean(f, key.group, key.name, values.*key.flag);
                break;
        }
    }
    // The place group is written only once the details window has a place, so reading leaves it
    // absent.
    if (values.scoreDetailsPlace) {
        g_key_file_set_integer(f, kPlaceGroup, "Left", values.scoreDetailsPlace->left);
        g_key_file_set_integer(f, kPlaceGroup, "Top", values.scoreDetailsPlace->top);
    }
    gsize length = 0;
    gchar* data = g_key_file_to_data(f, &length, nullptr);
    const std::unique_ptr<gchar, decltype(&g_free)> text(data, g_free);

    const std::string folder = FolderOf(path);
    // Parent folders are created as needed, with mode 0700.
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
        return "cannot make the folder " + folder + ": " + g_strerror(errno);
    }
    chmod(folder.c_str(), 0700);  // a folder made earlier by hand is narrowed too
    GError* failure = nullptr;
    if (!g_file_set_contents_full(path.c_str(), data, static_cast<gssize>(length),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0600, &failure)) {
        const Error error(failure);
        return failure->message;
    }
    // An empty string means success, as KeptSettings::Write checks.
    return "";
}

}  // namespace velunka
