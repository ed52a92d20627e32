/*
 * Tallies judged presses into fixed arrays. Single and sequence presses go through NotePressed
 * into per-key and per-place tallies and a grid of due key by pressed key; chord presses go
 * through ChordPressed into per-type tallies. QuestionStarted resets two flags that ChordPressed
 * uses to count a question once as asked and, if no wrong press came, as clean, so it must run
 * before each question's presses. Counts flattens every array into one list that SetCounts reads
 * back in the same order, Add sums another instance field by field, and only NotePressed and
 * ChordPressed call Changed.
 */
#include "details/ScoreDetails.h"

#include <algorithm>

namespace velunka {

namespace {

// True for 0 to count - 1; every outside index passes through it before an array is touched.
bool Within(int value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

void ScoreDetails::QuestionStarted() {
    questionJudged_ = false;
    questionMissed_ = false;
}

void ScoreDetails::NotePressed(int dueKey, int pressedKey, int place) {
    // Any index out of range drops the press with no count and no OnChange; place may run from 0
    // to kPlaceCount inclusive, hence the limit kPlaceCount + 1.
    if (!Within(dueKey, kKeyCount) || !Within(pressedKey, kKeyCount) ||
        !Within(place, kPlaceCount + 1)) {
        return;
    }
    const bool right = pressedKey == dueKey;
    PressTally& note = notes_[static_cast<size_t>(dueKey)];
    note.judged += 1;
    note.right += right ? 1 : 0;
    // Place 0 is a single-note question and counts for the key only; place n lands in places_[n -
    // 1].
    if (place > 0) {
        PressTally& at = places_[static_cast<size_t>(place - 1)];
        at.judged += 1;
        at.right += right ? 1 : 0;
    }
    // The grid is row-major by due key: due 60 with 62 pressed lands at 60 * 128 + 62 = 7742.
    if (!right) confusions_[static_cast<size_t>(dueKey * kKeyCount + pressedKey)] += 1;
    Changed();
}

void ScoreDetails::ChordPressed(int chordType, bool right, bool finishes) {
    if (!Within(chordType, kChordTypeCount)) return;
    ChordTally& chord = chords_[static_cast<size_t>(chordType)];
    // asked rises only on the first judged press after QuestionStarted, however many presses
    // follow.
    if (!questionJudged_) chord.asked += 1;
    questionJudged_ = true;
    if (!right) {
        chord.wrongPresses += 1;
        questionMissed_ = true;
    } else if (finishes) {
        chord.finished += 1;
        if (!questionMissed_) chord.clean += 1;
    }
    Changed();
}

void ScoreDetails::Count(const JudgedPress& press) {
    // The details count notes by key index.
    const int due = press.dueNote.Key().value;
    const int pressed = press.pressedNote.Key().value;
    // Chord presses are not counted by key, so notes_ and confusions_ see only single and sequence
    // presses.
    switch (press.pattern) {
        case Pattern::Single:
            NotePressed(due, pressed, 0);
            break;
        case Pattern::Sequence:
            NotePressed(due, pressed, press.place);
            break;
        case Pattern::Chord:
            ChordPressed(press.chordType, press.right, press.completes);
            break;
    }
}

namespace {

void AddTally(PressTally& sum, const PressTally& more) {
    sum.judged += more.judged;
    sum.right += more.right;
}

}  // namespace

// Neither runs OnChange nor touches the question flags.
void ScoreDetails::Add(const ScoreDetails& other) {
    for (size_t i = 0; i < notes_.size(); ++i) AddTally(notes_[i], other.notes_[i]);
    for (size_t i = 0; i < places_.size(); ++i) AddTally(places_[i], other.places_[i]);
    for (size_t i = 0; i < chords_.size(); ++i) {
        chords_[i].asked += other.chords_[i].asked;
        chords_[i].clean += other.chords_[i].clean;
        chords_[i].finished += other.chords_[i].finished;
        chords_[i].wrongPresses += other.chords_[i].wrongPresses;
    }
    for (size_t i = 0; i < confusions_.size(); ++i) confusions_[i] += other.confusions_[i];
}

// Layout: notes_ as (judged, right) pairs, places_ as pairs, chords_ as quadruples, then the grid,
// so 256 + 20 + 52 + 16384 = 16712 values.
std::vector<std::int64_t> ScoreDetails::Counts() const {
    std::vector<std::int64_t> counts;
    for (const PressTally& t : notes_) counts.insert(counts.end(), {t.judged, t.right});
    for (const PressTally& t : places_) counts.insert(counts.end(), {t.judged, t.right});
    for (const ChordTally& t : chords_) {
        counts.insert(counts.end(), {t.asked, t.clean, t.finished, t.wrongPresses});
    }
    counts.insert(counts.end(), confusions_.begin(), confusions_.end());
    return counts;
}

bool ScoreDetails::SetCounts(const std::vector<std::int64_t>& counts) {
    // Comparing with the size of Counts() rejects a list of another layout before anything is
    // written.
    if (counts.size() != Counts().size()) return false;
    auto at = counts.begin();
    // A braced list is evaluated left to right, so each field is read in the order Counts wrote
    // it.
    for (PressTally& t : notes_) t = {*at++, *at++};
    for (PressTally& t : places_) t = {*at++, *at++};
    for (ChordTally& t : chords_) t = {*at++, *at++, *at++, *at++};
    for (std::uint32_t& c : confusions_) c = static_cast<std::uint32_t>(*at++);
    return true;
}

PressTally ScoreDetails::Note(int key) const {
    return Within(key, kKeyCount) ? notes_[static_cast<size_t>(key)] : PressTally{};
}

// Place is 1-based: Place(1) is places_[0], while 0 or anything past kPlaceCount gives an empty
// tally.
PressTally ScoreDetails::Place(int place) const {
    return Within(place - 1, kPlaceCount) ? places_[static_cast<size_t>(place - 1)] : PressTally{};
}

ChordTally ScoreDetails::Chord(int chordType) const {
    return Within(chordType, kChordTypeCount) ? chords_[static_cast<size_t>(chordType)]
                                              : ChordTally{};
}

std::vector<Confusion> ScoreDetails::MostConfused(std::size_t count) const {
    std::vector<Confusion> pairs;
    for (int due = 0; due < kKeyCount; ++due) {
        const PressTally& note = notes_[static_cast<size_t>(due)];
        // A key whose every judged press was right is skipped without scanning its row of the
        // grid.
        if (note.right == note.judged) continue;
        for (int pressed = 0; pressed < kKeyCount; ++pressed) {
            const std::uint32_t times = confusions_[static_cast<size_t>(due * kKeyCount + pressed)];
            if (times > 0) pairs.push_back({due, pressed, times});
        }
    }
    // Listed by note due, then key pressed: a stable sort by count keeps that order among equals.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    // When fewer pairs than count exist, all of them are returned.
    if (pairs.size() > count) pairs.resize(count);
    return pairs;
}

void ScoreDetails::Changed() {
    if (OnChange) OnChange();
}

}  // namespace velunka
