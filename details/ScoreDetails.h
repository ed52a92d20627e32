// What the training judged this session, note by note: for each note that was due, for each
// pair of a note due and the wrong key pressed, for each chord type and for each place in a
// sequence. Fed where presses are judged, and kept for the session whether or not a window shows
// it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "details/JudgedPress.h"

namespace velunka {

// Judged presses, and the right ones among them.
struct PressTally {
    std::int64_t judged = 0;
    std::int64_t right = 0;
};

struct ChordTally {
    std::int64_t asked = 0;  // questions with at least one judged press
    std::int64_t clean = 0;  // finished without a wrong press
    std::int64_t finished = 0;
    std::int64_t wrongPresses = 0;
};

struct Confusion {
    int dueKey;
    int pressedKey;
    std::int64_t count;
};

class ScoreDetails {
  public:
    static constexpr int kKeyCount = 128;  // key indexes, with room beyond the note-name table
    static constexpr int kPlaceCount = 10;
    static constexpr int kChordTypeCount = 13;

    // The presses that follow belong to a new question.
    void QuestionStarted();
    // A judged press of a single-note question (place 0) or at place 1..10 of a sequence:
    // it counts for the key that was due.
    void NotePressed(int dueKey, int pressedKey, int place);
    // A judged press of a chord question of that type (an index of kChordTypes); `finishes`
    // marks the right press that completes the chord.
    void ChordPressed(int chordType, bool right, bool finishes);
    // A judged press, whichever its pattern: the one way presses are counted, live or replayed.
    void Count(const JudgedPress& press);
    // Adds every figure of `other`, as if its presses had been counted here.
    void Add(const ScoreDetails& other);
    // Every count in one list, and back (false, nothing changed, for a list of another size):
    // how the journal keeps figures it has counted once.
    std::vector<std::int64_t> Counts() const;
    bool SetCounts(const std::vector<std::int64_t>& counts);

    PressTally Note(int key) const;
    PressTally Place(int place) const;
    ChordTally Chord(int chordType) const;
    // The pairs of the wrong presses, most frequent first; among equals the lower note due, then
    // the lower key pressed.
    std::vector<Confusion> MostConfused(std::size_t count) const;

    // Runs after every change.
    std::function<void()> OnChange;

  private:
    void Changed();

    std::array<PressTally, kKeyCount> notes_{};
    std::array<PressTally, kPlaceCount> places_{};
    std::array<ChordTally, kChordTypeCount> chords_{};
    // Wrong presses by note due and key pressed: no allocation however long the session.
    std::array<std::uint32_t, kKeyCount * kKeyCount> confusions_{};
    bool questionJudged_ = false;
    bool questionMissed_ = false;
};

}  // namespace velunka
