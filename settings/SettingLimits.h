// The values each setting takes: the setters refuse the others, and the kept settings file
// falls back to the default for them.
#pragma once

#include <cstdint>

#include "notes/Pitch.h"

namespace velunka {

// The range runs from the lowest named note, c0, to the highest MIDI note.
inline constexpr std::int32_t kLowestRangeNote = KeyIndex{0}.Midi().value;
inline constexpr std::int32_t kHighestRangeNote = kHighestMidiNote.value;

constexpr bool Within(std::int32_t value, std::int32_t min, std::int32_t max) {
    return value >= min && value <= max;
}

constexpr bool ValidInstrument(std::int32_t value) {
    return Within(value, 0, 127);
}
constexpr bool ValidVolume(std::int32_t value) {
    return Within(value, 0, 127);
}
constexpr bool ValidNoteLength(std::int32_t value) {
    return value >= 0;
}
constexpr bool ValidNoteRange(std::int32_t low, std::int32_t high) {
    return Within(low, kLowestRangeNote, kHighestRangeNote) &&
           Within(high, kLowestRangeNote, kHighestRangeNote) && high >= low;
}
constexpr bool ValidNoteCount(std::int32_t value) {
    return Within(value, 1, 10);
}
constexpr bool ValidKeyType(std::int32_t value) {
    return value == 0 || value == 1;
}
constexpr bool ValidQuestionLeadIn(std::int32_t value) {
    return Within(value, 0, 2);
}
constexpr bool ValidNoteNaming(std::int32_t value) {
    return Within(value, 0, 1);
}
// The main window's pattern: single notes, sequences, chords.
constexpr bool ValidPattern(std::int32_t value) {
    return Within(value, 0, 2);
}

}  // namespace velunka
