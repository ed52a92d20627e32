/*
 * Implements the two helpers of the journal tests. The first compares two ScoreDetails across the
 * per-key, per-place, per-chord and confusion figures. The second, PressMaker::Question, builds
 * one random question's presses in the order training would judge them. PressMaker::Questions
 * calls its newQuestion callback before each Question, so every list of presses belongs to a fresh
 * question. All randomness comes from the seeded generator, so a given seed yields the same
 * presses every time.
 */
#include "JournalFigures.h"

using velunka::JudgedPress;
using velunka::Pattern;
using velunka::ScoreDetails;

void ExpectSameFigures(const ScoreDetails& got, const ScoreDetails& want) {
    // Keys are counted from 0, places from 1 up to kPlaceCount.
    for (int key = 0; key < ScoreDetails::kKeyCount; ++key) {
        EXPECT_EQ(got.Note(key).judged, want.Note(key).judged) << "key " << key;
        EXPECT_EQ(got.Note(key).right, want.Note(key).right) << "key " << key;
    }
    for (int place = 1; place <= ScoreDetails::kPlaceCount; ++place) {
        EXPECT_EQ(got.Place(place).judged, want.Place(place).judged) << "place " << place;
        EXPECT_EQ(got.Place(place).right, want.Place(place).right) << "place " << place;
    }
    for (int type = 0; type < ScoreDetails::kChordTypeCount; ++type) {
        const velunka::ChordTally a = got.Chord(type);
        const velunka::ChordTally b = want.Chord(type);
        EXPECT_EQ(a.asked, b.asked) << "chord " << type;
        EXPECT_EQ(a.clean, b.clean) << "chord " << type;
        EXPECT_EQ(a.finished, b.finished) << "chord " << type;
        EXPECT_EQ(a.wrongPresses, b.wrongPresses) << "chord " << type;
    }
    // Asking for kKeyCount² entries, one for every possible due/pressed pair, returns the whole
    // confusion list. The two lists are compared in order.
    const auto a = got.MostConfused(ScoreDetails::kKeyCount * ScoreDetails::kKeyCount);
    const auto b = want.MostConfused(ScoreDetails::kKeyCount * ScoreDetails::kKeyCount);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].dueKey, b[i].dueKey);
        EXPECT_EQ(a[i].pressedKey, b[i].pressedKey);
        EXPECT_EQ(a[i].count, b[i].count);
    }
}

// A wrong press or two, then the right ones; a sequence starts over after a wrong press.
std::vector<JudgedPress> PressMaker::Question() {
    std::vector<JudgedPress> presses;
    // Patterns 0 to 2 are drawn. The chord pattern returns early, while single notes and sequences
    // share the code that follows.
    const auto pattern = static_cast<Pattern>(Between(0, 2));
    // Every press of one question uses the same instrument.
    const int instrument = Between(0, 127);
    const int wrongs = Between(0, 2);
    // A chord question has 0 to 2 wrong presses of any note from 36 to 83, then 3 or 4 right
    // presses. Only the last right press completes the question, and none of them has a due note
    // or place.
    if (pattern == Pattern::Chord) {
        const int type = Between(0, ScoreDetails::kChordTypeCount - 1);
        const int notes = Between(3, 4);
        for (int w = 0; w < wrongs; ++w)
            presses.push_back({.pattern = pattern,
                               .pressedNote = velunka::MidiNote{Between(36, 83)},
                               .chordType = type,
                               .right = false,
                               .instrument = instrument});
        for (int n = 0; n < notes; ++n)
            presses.push_back({.pattern = pattern,
                               .pressedNote = velunka::MidiNote{Between(36, 83)},
                               .chordType = type,
                               .right = true,
                               .completes = n + 1 == notes,
                               .instrument = instrument});
        return presses;
    }
    // A single question has one note, and a sequence has 2 to 10 notes.
    const int length = pattern == Pattern::Single ? 1 : Between(2, 10);
    std::vector<int> notes;
    for (int n = 0; n < length; ++n) notes.push_back(Between(36, 83));
    // With place0 at 0, every place of a single note is 0. For a sequence the place is the 1-based
    // position, so index 2 has place 3.
    const int place0 = pattern == Pattern::Single ? 0 : 1;
    // Each wrong press replays the right presses before a random position `at`, then presses a
    // note 1 to 3 above the due one. For example, length 4 and at = 2 give right presses at places
    // 1 and 2, then a wrong press at place 3. The sequence then starts over.
    for (int w = 0; w < wrongs; ++w) {
        const int at = Between(0, length - 1);
        for (int n = 0; n < at; ++n)
            presses.push_back({.pattern = pattern,
                               .dueNote = velunka::MidiNote{notes[n]},
                               .pressedNote = velunka::MidiNote{notes[n]},
                               .place = place0 * (n + 1),
                               .right = true,
                               .instrument = instrument});
        presses.push_back({.pattern = pattern,
                           .dueNote = velunka::MidiNote{notes[at]},
                           .pressedNote = velunka::MidiNote{notes[at] + Between(1, 3)},
                           .place = place0 * (at + 1),
                           .right = false,
                           .instrument = instrument});
    }
    // The final right run of the whole question; only its last press completes.
    for (int n = 0; n < length; ++n)
        presses.push_back({.pattern = pattern,
                           .dueNote = velunka::MidiNote{notes[n]},
                           .pressedNote = velunka::MidiNote{notes[n]},
                           .place = place0 * (n + 1),
                           .right = true,
                           .completes = n + 1 == length,
                           .instrument = instrument});
    return presses;
}
