// The figures of the score details on their own: what is counted, the order of the confusions,
// the chord type of a question's notes, and the colours and texts made of them.
#include <gtest/gtest.h>

#include "details/FigureTexts.h"
#include "details/ScoreDetails.h"
#include "details/ShareColor.h"
#include "training/ChordTable.h"

namespace {

using velunka::PressTally;
using velunka::ScoreDetails;

// Pairs where the due key differs from the pressed key are confusions. The list has seven of them;
// 40>40 is five right presses.
TEST(ScoreDetailsFigures, ConfusionsComeMostFrequentFirstThenByNoteDueAndKeyPressed) {
    ScoreDetails details;
    const struct {
        int due, pressed, times;
    } presses[] = {{52, 53, 1}, {48, 50, 3}, {52, 50, 3}, {48, 49, 1},
                   {60, 61, 2}, {40, 41, 1}, {40, 40, 5}, {70, 69, 1}};
    for (const auto& p : presses) {
        for (int i = 0; i < p.times; ++i) details.NotePressed(p.due, p.pressed, 0);
    }
    std::vector<std::string> shown;
    for (const velunka::Confusion& c : details.MostConfused(5)) {
        shown.push_back(std::to_string(c.dueKey) + ">" + std::to_string(c.pressedKey) + " " +
                        std::to_string(c.count));
    }
    // Sorted by count down, then due key, then pressed key: 48>50 and 52>50 at 3, then 60>61 at 2,
    // then the count-1 pairs 40>41 and 48>49. The limit of five cuts off 52>53 and 70>69.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"48>50 3", "52>50 3", "60>61 2", "40>41 1", "48>49 1"}));
    // Right presses also count for the due key, so key 40 has 5 right plus the wrong 40>41, 6
    // judged.
    EXPECT_EQ(details.Note(40).judged, 6);
    EXPECT_EQ(details.Note(40).right, 5);
}

TEST(ScoreDetailsFigures, PlacesCountOnlySequencePressesAndOutOfRangeInputCountsNowhere) {
    ScoreDetails details;
    int changes = 0;
    details.OnChange = [&] { ++changes; };
    details.NotePressed(48, 48, 0);
    details.NotePressed(48, 48, 1);
    details.NotePressed(50, 52, 10);
    details.NotePressed(48, 48, 11);
    details.NotePressed(-1, 48, 1);
    details.NotePressed(128, 48, 1);
    details.ChordPressed(13, false, false);
    // Only the presses at places 0, 1 and 10 call OnChange. Place 11, due keys -1 and 128 and
    // chord type 13 count nowhere.
    EXPECT_EQ(changes, 3);
    // The press due at 48 at place 11 is not counted for the note either, so the note keeps only
    // the presses at places 0 and 1.
    EXPECT_EQ(details.Note(48).judged, 2);
    EXPECT_EQ(details.Place(1).judged, 1);
    EXPECT_EQ(details.Place(10).judged, 1);
    EXPECT_EQ(details.Place(10).right, 0);
    EXPECT_EQ(details.Place(11).judged, 0);
    EXPECT_EQ(details.Chord(13).wrongPresses, 0);
}

// A question counts as asked at its first judged press, and as clean when it is finished
// without a wrong press; an unfinished question leaves nothing behind for the next one.
TEST(ScoreDetailsFigures, AChordTypeCountsQuestionsAndThoseAnsweredWithoutAWrongPress) {
    ScoreDetails details;
    const int triad = 0;
    details.QuestionStarted();
    details.ChordPressed(triad, true, false);
    details.ChordPressed(triad, false, false);
    details.ChordPressed(triad, false, false);
    details.QuestionStarted();  // the one before was left unfinished
    details.ChordPressed(triad, true, false);
    details.ChordPressed(triad, true, false);
    details.ChordPressed(triad, true, true);
    details.QuestionStarted();
    details.ChordPressed(triad, false, false);
    details.ChordPressed(triad, true, true);
    details.QuestionStarted();  // asked, never answered
    // Question 1 has two wrong presses and no finish. Question 2 finishes with only right presses,
    // and question 3 finishes after one wrong press. Question 4 has no press, so the totals are 3
    // asked, 2 finished, 1 clean and 3 wrong.
    const velunka::ChordTally t = details.Chord(triad);
    EXPECT_EQ(t.asked, 3);
    EXPECT_EQ(t.clean, 1);
    EXPECT_EQ(t.finished, 2);
    EXPECT_EQ(t.wrongPresses, 3);
}

TEST(ScoreDetailsFigures, AChordQuestionsNotesGiveItsTypeAtAnyRoot) {
    // Each type is built as a root plus its intervals, at a low, a middle and a high root. Only
    // the first noteCount notes are passed; the rest of the array stays 0.
    for (size_t t = 0; t < velunka::kChordTypes.size(); ++t) {
        const velunka::ChordType& type = velunka::kChordTypes[t];
        for (std::uint8_t root : {std::uint8_t{36}, std::uint8_t{61}, std::uint8_t{116}}) {
            std::array<std::uint8_t, 12> notes{root};
            for (int i = 1; i < type.noteCount; ++i) {
                notes[static_cast<size_t>(i)] =
                    static_cast<std::uint8_t>(root + type.intervals[static_cast<size_t>(i - 1)]);
            }
            EXPECT_EQ(velunka::ChordTypeOf(notes, type.noteCount), static_cast<int>(t))
                << type.name;
        }
    }
    // A seventh chord's first three notes alone are its triad; other notes are no type.
    EXPECT_EQ(velunka::ChordTypeOf({60, 64, 67, 70}, 3), 0);
    EXPECT_EQ(velunka::ChordTypeOf({60, 61, 62}, 3), -1);
    // The triad's first two notes alone give no type.
    EXPECT_EQ(velunka::ChordTypeOf({60, 64, 67}, 2), -1);
}

// The tally is {judged, right}. The share is cut down to a whole percent, so 2 of 3 gives 66%. A
// tally never judged gets silver, grey and a dash.
TEST(ScoreDetailsFigures, ColoursAndTextsOfAShare) {
    struct Case {
        PressTally tally;
        vcl::TColor white, black;
        const char *percent, *line;
    };
    for (const Case& c : {
             Case{{0, 0}, vcl::clSilver, vcl::clGray, "－", "e4: まだ出題されていません"},
             Case{{4, 4}, vcl::clLime, vcl::RGB(0, 153, 0), "100%", "e4: 4回中 4回正解 (100%)"},
             Case{{3, 2},
                  vcl::RGB(170, 255, 0),
                  vcl::RGB(102, 153, 0),
                  "66%",
                  "e4: 3回中 2回正解 (66%)"},
             Case{{2, 1}, vcl::clYellow, vcl::RGB(153, 153, 0), "50%", "e4: 2回中 1回正解 (50%)"},
             Case{{4, 1},
                  vcl::RGB(255, 127, 0),
                  vcl::RGB(153, 76, 0),
                  "25%",
                  "e4: 4回中 1回正解 (25%)"},
             Case{{7, 0}, vcl::clRed, vcl::RGB(153, 0, 0), "0%", "e4: 7回中 0回正解 (0%)"},
         }) {
        SCOPED_TRACE(c.line);
        // The white fills run from red at 0% through yellow at 50% to lime at 100%: 1 of 4 gives
        // green 127, and 2 of 3 gives red 170.
        EXPECT_EQ(velunka::KeyColor(c.tally, false), c.white);
        EXPECT_EQ(velunka::ShareColor(c.tally), c.white);
        // A black key's colour is its white colour times 3/5, cut down: 255 gives 153, 170 gives
        // 102 and 127 gives 76.
        EXPECT_EQ(velunka::KeyColor(c.tally, true), c.black);
        EXPECT_EQ(velunka::SharePercent(c.tally), c.percent);
        EXPECT_EQ(velunka::KeyLine("e4", c.tally), c.line);
    }
}

}  // namespace
