// The program's two numberings of a pitch and the one way between them. The screen counts keys
// from c0 (key index 0); MIDI counts notes from one octave lower, so c0 is MIDI note 12 and the
// keyboard's c4 (key index 48) is MIDI note 60, middle C.
#pragma once

#include <string>

namespace velunka {

inline constexpr int kSemitonesPerOctave = 12;

struct MidiNote;

struct KeyIndex {
    int value;
    constexpr MidiNote Midi() const;
    friend constexpr bool operator==(KeyIndex, KeyIndex) = default;
};

struct MidiNote {
    int value;
    constexpr KeyIndex Key() const { return {value - kSemitonesPerOctave}; }
    friend constexpr bool operator==(MidiNote, MidiNote) = default;
};

constexpr MidiNote KeyIndex::Midi() const {
    return {value + kSemitonesPerOctave};
}

inline constexpr KeyIndex kMiddleC{48};
inline constexpr MidiNote kHighestMidiNote{127};

// 0 for C .. 11 for B.
constexpr int PitchClass(KeyIndex key) {
    return key.value % kSemitonesPerOctave;
}

// The digit of the key's name: 4 for c4.
constexpr int Octave(KeyIndex key) {
    return key.value / kSemitonesPerOctave;
}

// How a note's name is written.
enum class NoteNaming { Letters, Solfege };

// "c4", "f+2" (Letters) or "ド4", "ファ♯2" (Solfege: as Japanese learners read them; "Do4",
// "Fa♯2" in English).
std::string NoteName(KeyIndex key, NoteNaming naming);

}  // namespace velunka
