/*
 * Checks the main form's memo of note names against key indexes: the name at each index, a round
 * trip from every name back to its index, and a lookup that ignores case but rejects any other
 * spelling. A separate test ties key index, MIDI note, and the letter and solfege names together
 * through one conversion.
 */
#include "ProgramFixture.h"
#include "notes/Pitch.h"

namespace {

class NoteNamesTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        StartProgram();
    }
    // Out-of-range indexes such as 116 or 500 read as an empty name in the cases below.
    std::string NameOf(int keyIndex) const { return FormMain->NoteMemo->Lines->Strings[keyIndex]; }
    int KeyIndexOf(const std::string& name) const {
        return FormMain->NoteMemo->Lines->IndexOf(name);
    }
};

TEST_F(NoteNamesTest, NamesByKeyIndex) {
    struct Case {
        int keyIndex;
        const char* name;
    };
    for (Case c :
         {Case{0, "c0"}, Case{1, "c+0"}, Case{11, "b0"}, Case{30, "f+2"}, Case{48, "c4"},
          Case{70, "a+5"}, Case{71, "b5"}, Case{115, "g9"}, Case{116, ""}, Case{500, ""}}) {
        EXPECT_EQ(NameOf(c.keyIndex), c.name) << "key index " << c.keyIndex;
    }
    EXPECT_EQ(FormMain->NoteMemo->Lines->Count(), 116);
}

// The note-name table and the listed names come from one function; MIDI note 60 is key c4.
TEST(PitchTest, OneConversionAndBothNamings) {
    using velunka::KeyIndex;
    using velunka::MidiNote;
    using velunka::NoteNaming;
    struct Case {
        int keyIndex;
        int midiNote;
        const char* letters;
        const char* solfege;
    };
    for (Case c :
         {Case{0, 12, "c0", "ド0"}, Case{30, 42, "f+2", "ファ♯2"}, Case{34, 46, "a+2", "ラ♯2"},
          Case{47, 59, "b3", "シ3"}, Case{48, 60, "c4", "ド4"}, Case{115, 127, "g9", "ソ9"}}) {
        // The MIDI note is the key index plus 12, e.g. key 48 is note 60.
        EXPECT_EQ(KeyIndex{c.keyIndex}.Midi(), MidiNote{c.midiNote});
        EXPECT_EQ(MidiNote{c.midiNote}.Key(), KeyIndex{c.keyIndex});
        EXPECT_EQ(velunka::NoteName({c.keyIndex}, NoteNaming::Letters), c.letters);
        EXPECT_EQ(velunka::NoteName({c.keyIndex}, NoteNaming::Solfege), c.solfege);
    }
    EXPECT_EQ(velunka::kMiddleC.Midi(), MidiNote{60});
}

TEST_F(NoteNamesTest, EveryNameLeadsBackToItsKeyIndex) {
    // Passing for all 116 names also shows that no two keys share a name.
    for (int i = 0; i < 116; ++i) EXPECT_EQ(KeyIndexOf(NameOf(i)), i) << NameOf(i);
}

TEST_F(NoteNamesTest, LookupIgnoresCaseButNothingElse) {
    struct Case {
        const char* name;
        int keyIndex;
    };
    // Capitals are accepted; '#', flats, padding, other letters and names past g9 give -1.
    for (Case c : {Case{"c4", 48}, Case{"C4", 48}, Case{"F+2", 30}, Case{"G9", 115}, Case{"", -1},
                   Case{"c#4", -1}, Case{"db4", -1}, Case{" c4", -1}, Case{"c4 ", -1},
                   Case{"h3", -1}, Case{"a9", -1}, Case{"c10", -1}}) {
        EXPECT_EQ(KeyIndexOf(c.name), c.keyIndex) << '"' << c.name << '"';
    }
}

}  // namespace
