// The settings the program keeps between runs, as the setters and the main window's controls
// take them.
#pragma once

#include <cstdint>
#include <optional>

#include "details/WindowPlacement.h"

namespace velunka {

struct KeptValues {
    // The MIDI settings.
    std::int32_t instrument = 0;
    std::int32_t volume = 0;
    // The question settings; the range in MIDI notes.
    std::int32_t noteLength = 0;
    std::int32_t noteLow = 0;
    std::int32_t noteHigh = 0;
    std::int32_t noteCount = 0;
    std::int32_t keyType = 0;
    // The practice settings.
    bool soundAnswerKeys = false;
    std::int32_t leadIn = 0;
    std::int32_t noteNaming = 0;
    // The main window: the pattern and the two check boxes under it.
    std::int32_t pattern = 0;
    bool hideNotesSounded = false;
    bool continuous = false;
    // Where the user left the score details window; none until it has been shown.
    std::optional<WindowPlace> scoreDetailsPlace;

    friend bool operator==(const KeptValues&, const KeptValues&) = default;
};

}  // namespace velunka
