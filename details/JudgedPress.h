// One press the training judged, as the score details count it and the journal keeps it.
#pragma once

#include <cstdint>

#include "notes/Pitch.h"

namespace velunka {

// The patterns of the main window's radio group, in its order.
enum class Pattern : int { Single = 0, Sequence = 1, Chord = 2 };
inline constexpr int kPatternCount = 3;

struct JudgedPress {
    Pattern pattern = Pattern::Single;
    // MIDI note numbers. A chord's notes are due in any order: no single note is due there (-1).
    MidiNote dueNote{-1};
    MidiNote pressedNote{0};
    int place = 0;       // 1..10 in a sequence, else 0
    int chordType = -1;  // an index of kChordTypes in a chord, else -1
    bool right = false;
    bool completes = false;  // the press that completes the answer
    int instrument = 0;
};

}  // namespace velunka
