// The settings kept between runs: the key file's round trip, bad files, --defaults, writing when
// a setting is accepted, and where the score details window opens.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SettingsFixture.h"
#include "details/FormScoreDetails.h"
#include "keep/KeptSettings.h"
#include "keep/SettingsFile.h"
#include "settings/FormPracticeSetting.h"

namespace {

namespace fs = std::filesystem;
using velunka::KeptValues;
using velunka::WindowPlace;

// Reads the whole file as bytes, so line endings come back exactly as they were written.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Writes the text exactly as given and replaces any file at the path; the temporary stream closes
// at the end of the statement.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Fixture whose runs all share one settings path inside a temporary folder; each test starts and
// ends its own runs.
class KeptSettingsTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();  // starts the program with its defaults
        // The default values and the window's look come from a run made before any settings file
        // exists, so tests compare against what the program really starts with.
        defaults = velunka::ValuesOf(*FormMain);
        defaultWindow = SettingsOf(*FormMain);
        // That first run ends here; every later run goes through StartRun, which reads the kept
        // settings.
        EndProgram();
        // mkdtemp fills in the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/velunka-kept-XXXXXX";
        folder = mkdtemp(pattern);
        // The file sits in a subfolder that does not exist yet, so writing it must also create
        // that folder, whose permissions are checked below.
        path = folder / "velunka" / "settings.ini";
    }
    void TearDown() override {
        // The KeptSettings object built on FormMain is dropped before the program's own teardown,
        // the same order EndRun keeps.
        kept.reset();
        SettingsTest::TearDown();
        fs::remove_all(folder);
    }

    // A new run of the program, as the entry point starts it: the kept settings are read before
    // the main window shows.
    void StartRun(bool readFile = true) {
        // Drops any KeptSettings left by an earlier run before the program starts again.
        kept.reset();
        ProgramTest::SetUp();
        application->CreateForm(FormMain);
        // Cleared so that Complaints() holds only what this run's reading says.
        complaints.str("");
        // With readFile false the file is not read, the way the --defaults test below uses it;
        // complaints go to this stream and not to a message box.
        kept.emplace(*FormMain, path.string(), readFile, complaints);
        FormMain->Show();
    }
    void EndRun() {
        // ProgramEnded comes before the object goes, since the end of a run is when the score
        // details window's place is written (see the last test).
        kept->ProgramEnded();
        kept.reset();
        EndProgram();
    }
    // Splits what reading and writing printed into lines, one per complaint.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines;
        std::istringstream text(complaints.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    // The text of every message box the test backend recorded.
    std::vector<std::string> MessageBoxes() const {
        std::vector<std::string> texts;
        for (const auto& m : backend->Messages()) texts.push_back(m.Text);
        return texts;
    }

    // The values of a first run with no file, used as the fallback in every expectation.
    KeptValues defaults;
    MainWindowSettings defaultWindow;
    fs::path folder;
    fs::path path;
    // Present only between StartRun and EndRun.
    std::optional<velunka::KeptSettings> kept;
    std::ostringstream complaints;
};

// Every setting at its lower bound; note 12 shows as c0 and the place 0,0 is the screen's corner.
KeptValues Lowest() {
    return {.instrument = 0,
            .volume = 0,
            .noteLength = 0,
            .noteLow = 12,
            .noteHigh = 12,
            .noteCount = 1,
            .keyType = 0,
            .soundAnswerKeys = false,
            .leadIn = 0,
            .noteNaming = 0,
            .pattern = 0,
            .hideNotesSounded = false,
            .continuous = false,
            .scoreDetailsPlace = WindowPlace{0, 0}};
}

// Every setting at its upper bound; 1272 and 601 equal 1920 − 648 and 1080 − 479, the furthest the
// 648 x 479 details window can sit on a full HD screen.
KeptValues Highest() {
    return {.instrument = 115,
            .volume = 127,
            .noteLength = INT_MAX,
            .noteLow = 127,
            .noteHigh = 127,
            .noteCount = 10,
            .keyType = 1,
            .soundAnswerKeys = true,
            .leadIn = 2,
            .noteNaming = 1,
            .pattern = 2,
            .hideNotesSounded = true,
            .continuous = true,
            .scoreDetailsPlace = WindowPlace{1272, 601}};
}

// Every value away from its default; the bad files below each spoil some of them.
KeptValues Chosen() {
    // Notes 52 and 67 are written as e3 and g4: with 12 as c0, 52 = 12 + 3 × 12 + 4 and 67 = 12 +
    // 4 × 12 + 7.
    return {.instrument = 41,
            .volume = 90,
            .noteLength = 700,
            .noteLow = 52,
            .noteHigh = 67,
            .noteCount = 4,
            .keyType = 0,
            .soundAnswerKeys = true,
            .leadIn = 2,
            .noteNaming = 1,
            .pattern = 1,
            .hideNotesSounded = true,
            .continuous = true,
            .scoreDetailsPlace = std::nullopt};
}

// Each of the three value sets is written straight to the file, read by a new run, and checked
// both as values and as the labels the main window shows.
TEST_F(KeptSettingsTest, EverySettingAtItsBoundsComesBackInTheNextRunAndTheWindowShowsIt) {
    KeptValues widest = Lowest();
    // The widest range: the lowest note at its bottom and the highest at its top.
    widest.noteHigh = 127;
    for (const KeptValues& values : {Lowest(), Highest(), widest}) {
        ASSERT_EQ(velunka::WriteSettings(path.string(), values), "");
        StartRun();
        EXPECT_EQ(velunka::ValuesOf(*FormMain), values);
        EXPECT_THAT(Complaints(), testing::IsEmpty());
        EXPECT_THAT(MessageBoxes(), testing::Not(testing::Contains(kOutOfRange)));
        const MainWindowSettings shown = SettingsOf(*FormMain);
        EXPECT_EQ(shown.LabelInst, values.instrument == 0 ? "ピアノ" : "スティールドラム");
        EXPECT_EQ(shown.LabelVolume, std::to_string(values.volume));
        EXPECT_EQ(shown.LabelNoteLength, std::to_string(values.noteLength));
        EXPECT_EQ(shown.LabelrepeatNote, std::to_string(values.noteCount));
        EXPECT_EQ(shown.LabelLowNote, values.noteLow == 12 ? "c0" : "g9");
        EXPECT_EQ(shown.LabelHighNote, values.noteHigh == 12 ? "c0" : "g9");
        EXPECT_EQ(shown.LabelKeyType, values.keyType == 0 ? "白鍵＋黒鍵" : "白鍵のみ");
        EXPECT_EQ(FormMain->CheckBoxSeq->Checked, values.continuous);
        EndRun();
    }
}

TEST_F(KeptSettingsTest, TheFileIsReadableWrittenWholeAndPrivate) {
    ASSERT_EQ(velunka::WriteSettings(path.string(), Chosen()), "");
    const std::string text = ReadText(path);
    for (const char* line :
         {"[Sound]", "Instrument=41", "Volume=90", "[Questions]", "NoteLength=700", "LowestNote=e3",
          "HighestNote=g4", "SequenceNotes=4", "KeyType=0", "[Practice]", "SoundAnswerKeys=true",
          "LeadIn=2", "NoteNaming=1", "[MainWindow]", "Pattern=1", "HideNotesSounded=true",
          "Continuous=true"}) {
        // Each line is searched for with its newline, so a short value cannot match the start of a
        // longer one.
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    }
    // The file may be read and written by its owner only, and its folder is open to its owner
    // only.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
    // Written through a temporary file that is renamed: nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

// One spoiled copy of the good file, together with what the next run must make of it.
struct BadFile {
    const char* what;
    std::vector<std::pair<std::string, std::string>> lines;  // key, its new text ("" drops it)
    std::function<void(KeptValues&)> fallsBack;              // the values that take defaults
    // Text that some complaint must contain; there must be exactly as many complaints as entries.
    std::vector<std::string> saidKeys;
};

// Copies the good file line by line. A line starting with a listed key and '=' is replaced by that
// key's new text, or dropped when the text is empty; for example {"Volume", "128"} turns Volume=90
// into Volume=128 and leaves every other line alone. Every output line ends in a newline.
std::string Spoiled(const std::string& good, const BadFile& bad) {
    std::istringstream in(good);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        bool replaced = false;
        for (const auto& [key, text] : bad.lines) {
            // rfind from position 0 matches only at the start of the line, so a key is never found
            // inside another line's value.
            if (line.rfind(key + "=", 0) != 0) continue;
            if (!text.empty()) out += key + "=" + text + "\n";
            replaced = true;
        }
        if (!replaced) out += line + "\n";
    }
    return out;
}

TEST_F(KeptSettingsTest, EachBadValueFallsBackAloneWithOneLineAndNoMessageBox) {
    ASSERT_EQ(velunka::WriteSettings(path.string(), Chosen()), "");
    const std::string good = ReadText(path);
    // A local copy, so the fallback lambdas can capture it by reference while the loop runs.
    const KeptValues d = defaults;
    const std::vector<BadFile> cases = {
        {"a key missing",
         {{"Volume", ""}},
         [&](KeptValues& v) { v.volume = d.volume; },
         {"[Sound] Volume is missing"}},
        {"keys missing from three groups",
         {{"NoteLength", ""}, {"LeadIn", ""}, {"Continuous", ""}},
         [&](KeptValues& v) {
             v.noteLength = d.noteLength;
             v.leadIn = d.leadIn;
             v.continuous = d.continuous;
         },
         {"NoteLength is missing", "LeadIn is missing", "Continuous is missing"}},
        {"out of range",
         {{"Volume", "128"},
          {"SequenceNotes", "11"},
          {"KeyType", "2"},
          {"NoteNaming", "-1"},
          {"Pattern", "3"},
          {"NoteLength", "-1"},
          {"Instrument", "1"}},
         [&](KeptValues& v) {
             v.volume = d.volume;
             v.noteCount = d.noteCount;
             v.keyType = d.keyType;
             v.noteNaming = d.noteNaming;
             v.pattern = d.pattern;
             v.noteLength = d.noteLength;
             v.instrument = d.instrument;
         },
         {"Volume=128 is out of range", "SequenceNotes=11 is out of range",
          "KeyType=2 is out of range", "NoteNaming=-1 is out of range", "Pattern=3 is out of range",
          "NoteLength=-1 is out of range", "Instrument=1 is out of range"}},
        {"garbage values",
         {{"Volume", "loud"},
          {"SequenceNotes", "3x"},
          {"LeadIn", "99999999999"},
          {"LowestNote", "h3"},
          {"SoundAnswerKeys", "maybe"}},
         [&](KeptValues& v) {
             // 99999999999 does not fit in an int, and the expected complaint calls it not a whole
             // number rather than out of range.
             v.volume = d.volume;
             v.noteCount = d.noteCount;
             v.leadIn = d.leadIn;
             v.noteLow = d.noteLow;
             v.soundAnswerKeys = d.soundAnswerKeys;
         },
         {"Volume=loud is not a whole number", "SequenceNotes=3x is not a whole number",
          "LeadIn=99999999999 is not a whole number", "LowestNote=h3 is not a note name",
          "SoundAnswerKeys=maybe is not true or false"}},
        {"the range upside down",
         {{"LowestNote", "c6"}},
         [&](KeptValues& v) {
             // c6 is note 84, above HighestNote g4 (67), so both ends take the default c3 to c5
             // (48 to 72), with a single complaint that names both keys.
             v.noteLow = d.noteLow;
             v.noteHigh = d.noteHigh;
         },
         {"HighestNote=g4 lies below [Questions] LowestNote=c6; the default range c3 to c5"}},
    };
    // Each case starts again from the good file, so only its own keys are spoiled.
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        WriteText(path, Spoiled(good, bad));
        StartRun();
        KeptValues expected = Chosen();
        // Expected: Chosen, with only the spoiled settings set back to the defaults.
        bad.fallsBack(expected);
        EXPECT_EQ(velunka::ValuesOf(*FormMain), expected);
        const std::vector<std::string> said = Complaints();
        EXPECT_EQ(said.size(), bad.saidKeys.size());
        for (const std::string& key : bad.saidKeys) {
            EXPECT_THAT(said, testing::Contains(testing::HasSubstr(key)));
        }
        // Every complaint line carries the program's prefix.
        for (const std::string& line : said) EXPECT_THAT(line, testing::StartsWith("velunka: "));
        EXPECT_THAT(MessageBoxes(), testing::Not(testing::Contains(kOutOfRange)));
        EndRun();
        EXPECT_EQ(ReadText(path), Spoiled(good, bad))
            << "left as it is until a setting is accepted";
    }
}

// An empty file is a key file with every key missing; one that is no key file at all (or a
// folder where the file should be) cannot be read, and stays as it is until the user accepts a
// setting, which writes every setting.
TEST_F(KeptSettingsTest, AnEmptyOrUnreadableFileStartsFromTheDefaults) {
    // linesSaid counts the complaints from ReadSettings; readable tells a file that parses from
    // one that does not.
    struct Case {
        const char* what;
        std::function<void()> make;
        size_t linesSaid;
        bool readable;
    };
    // The empty file gives 13 complaints, one for each key line WriteSettings writes; each of the
    // others gives a single complaint for the whole file.
    const Case cases[] = {
        {"empty", [&] { WriteText(path, ""); }, 13, true},
        {"not a key file",
         [&] {
             // The explicit length of 14 keeps the embedded zero byte, which would otherwise end
             // the string.
             WriteText(path, std::string("\x7f"
                                         "ELF\0\1garbage\n",
                                         14));
         },
         1, false},
        {"a line that is no key", [&] { WriteText(path, "[Sound]\nVolume=90\nloud\n"); }, 1, false},
        {"a folder", [&] { fs::create_directory(path); }, 1, false},
        {"too large", [&] { WriteText(path, "[Sound]\nVolume=90\n" + std::string(70000, '#')); }, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh folder, so whatever the last case left at the path cannot leak
        // in.
        fs::remove_all(folder);
        fs::create_directories(path.parent_path());
        c.make();
        // Reading on its own, outside a run: in every case the values are the defaults passed in.
        const velunka::SettingsRead read = velunka::ReadSettings(path.string(), defaults);
        EXPECT_EQ(read.values, defaults);
        EXPECT_EQ(read.complaints.size(), c.linesSaid);
        EXPECT_EQ(read.fileReadable, c.readable);

        // Saved to check later that the file is untouched; a folder at the path has no text.
        const std::string before = fs::is_regular_file(path) ? ReadText(path) : "";
        StartRun();
        EXPECT_EQ(SettingsOf(*FormMain), defaultWindow);
        EXPECT_THAT(MessageBoxes(), testing::Not(testing::Contains(kOutOfRange)));
        FormMain->MenuViewScoreDetails->Click();  // its place is not written over the file
        EndRun();
        // Only the folder case comes in here; continue skips the write-and-read-back check that
        // follows, since nothing can be written.
        if (fs::is_directory(path)) {
            // Nothing can be written there: accepting a setting says so, and training goes on.
            StartRun();
            FormMain->RadioGroupPattern->UserSelect(2);
            EXPECT_THAT(Complaints().back(), testing::HasSubstr("cannot write"));
            EXPECT_THAT(MessageBoxes(), testing::Not(testing::Contains(kOutOfRange)));
            EndRun();
            continue;
        }
        // This check is made only for the unreadable files.
        if (!c.readable) {
            EXPECT_EQ(ReadText(path), before);
        }

        // Accepting a pattern writes every setting, so the file now reads back with pattern 2.
        StartRun();
        FormMain->RadioGroupPattern->UserSelect(2);
        EXPECT_EQ(velunka::ReadSettings(path.string(), defaults).values.pattern, 2);
        EndRun();
    }
}

// A run with readFile false shows the defaults although a chosen file exists, and ending it writes
// nothing, not even the details window's place.
TEST_F(KeptSettingsTest, FromDefaultsTheFileIsNotReadNorWrittenUntilASettingIsAccepted) {
    ASSERT_EQ(velunka::WriteSettings(path.string(), Chosen()), "");
    const std::string chosen = ReadText(path);
    StartRun(false);
    EXPECT_EQ(SettingsOf(*FormMain), defaultWindow);
    EXPECT_EQ(velunka::ValuesOf(*FormMain), defaults);
    FormMain->MenuViewScoreDetails->Click();
    EndRun();
    EXPECT_EQ(ReadText(path), chosen);

    // Accepting one setting in such a run writes the defaults with only that change, which
    // replaces the chosen values.
    StartRun(false);
    OpenMidiSetting([](TFormMidiSetting& dialog) {
        dialog.EditVolume->Text = "64";
        dialog.ButtonSet->Click();
    });
    EndRun();
    KeptValues expected = defaults;
    expected.volume = 64;
    EXPECT_EQ(velunka::ReadSettings(path.string(), defaults).values, expected);
}

// The three dialogs and the main window's choices: accepted, the file holds them; cancelled or
// unchanged, it is not written.
TEST_F(KeptSettingsTest, WhatIsAcceptedIsWrittenAndWhatIsCancelledIsNot) {
    // The fresh folder has no file yet, so its absence at the check below shows that neither the
    // cancelled dialog nor choosing the current pattern again wrote anything.
    StartRun();
    OpenMidiSetting([](TFormMidiSetting& dialog) {
        dialog.EditVolume->Text = "64";
        dialog.ButtonCancel->Click();
    });
    FormMain->RadioGroupPattern->UserSelect(0);  // as it was
    EXPECT_FALSE(fs::exists(path));

    OpenMidiSetting([](TFormMidiSetting& dialog) {
        dialog.ComboBoxInst->UserSelect(dialog.ComboBoxInst->Items->IndexOf("チェロ"));
        dialog.EditVolume->Text = "64";
        dialog.ButtonSet->Click();
    });
    OpenSettingQuestion([](TFormSettingQuestion& dialog) {
        dialog.EditNoteLength->Text = "650";
        dialog.EditRepeat->Text = "3";
        dialog.EditNoteLow->Text = "d3";
        dialog.EditNoteHigh->Text = "a4";
        dialog.RadioGroupSelectKeyType->ItemIndex = 0;
        dialog.ButtonSet->Click();
    });
    // The practice dialog is driven through the backend's modal hook, and the hook is cleared
    // afterwards so it fills in no later modal window.
    backend->OnModal = [](vcl::TForm& form) {
        auto& dialog = dynamic_cast<TFormPracticeSetting&>(form);
        dialog.CheckBoxSoundAnswerKeys->Checked = true;
        dialog.RadioGroupLeadIn->ItemIndex = 1;
        dialog.RadioGroupNoteNaming->ItemIndex = 1;
        dialog.ButtonSet->Click();
    };
    FormMain->MenuSettingPractice->Click();
    backend->OnModal = nullptr;
    // The two check boxes are accepted settings as soon as they are clicked: hideNotesSounded and
    // continuous.
    FormMain->CheckBoxNoAnswer->Click();
    FormMain->CheckBoxSeq->Click();
    // Taken from the live window, so the file is compared with exactly what was accepted.
    const KeptValues accepted = velunka::ValuesOf(*FormMain);
    EXPECT_EQ(velunka::ReadSettings(path.string(), defaults).values, accepted);
    EXPECT_EQ(accepted.pattern, 1) << "more than one note chooses sequences";
    EndRun();

    // A new run reads the file and shows the accepted instrument, range and key type.
    StartRun();
    EXPECT_EQ(velunka::ValuesOf(*FormMain), accepted);
    const MainWindowSettings shown = SettingsOf(*FormMain);
    EXPECT_EQ(shown.LabelInst, "チェロ");
    EXPECT_EQ(shown.LabelLowNote, "d3");
    EXPECT_EQ(shown.LabelKeyType, "白鍵＋黒鍵");
}

// kept is the place read from the file, if any; expected is the window's top-left corner.
struct PlacementCase {
    const char* what;
    vcl::TRect screen;
    vcl::TRect main;
    std::optional<WindowPlace> kept;
    WindowPlace expected;
};

// The window is 648 x 479 as designed; the main window 780 x 550.
TEST(WindowPlacementTest, BesideTheMainWindowWhereThereIsRoomElseWhereItFitsBest) {
    // On full HD the window goes 6 pixels right of the main window, 969 + 6 = 975; at 1366 wide
    // there is no room, so it sits at 1366 − 648 = 718. On the left it goes to 1100 − 648 − 6 =
    // 446. When neither side fits, the side that covers less wins: for a main window at 200..980
    // on 1024, x = 0 covers 448 pixels and x = 376 covers 604. A kept place off the screen is
    // pulled in to 1024 − 648, 768 − 479.
    const PlacementCase cases[] = {
        {"full HD, main as designed", {0, 0, 1920, 1080}, {189, 105, 969, 655}, {}, {975, 105}},
        {"1366x768, main as designed: it covers the main window's right part",
         {0, 0, 1366, 768},
         {189, 105, 969, 655},
         {},
         {718, 105}},
        {"full HD, main on the right: on its left",
         {0, 0, 1920, 1080},
         {1100, 30, 1880, 580},
         {},
         {446, 30}},
        {"1366x768, main on the right: the left covers less",
         {0, 0, 1366, 768},
         {586, 30, 1366, 580},
         {},
         {0, 30}},
        {"1024x768, main centred: the side that covers less",
         {0, 0, 1024, 768},
         {200, 100, 980, 650},
         {},
         {0, 100}},
        {"1024x768, main at the top left", {0, 0, 1024, 768}, {0, 0, 780, 550}, {}, {376, 0}},
        {"main low on the screen: moved up",
         {0, 0, 1920, 1080},
         {100, 900, 880, 1450},
         {},
         {886, 601}},
        {"a panel on the left and the top", {64, 32, 1366, 768}, {0, 0, 780, 550}, {}, {718, 32}},
        {"a screen smaller than the window", {0, 0, 640, 400}, {0, 0, 780, 550}, {}, {0, 0}},
        {"kept place", {0, 0, 1920, 1080}, {189, 105, 969, 655}, WindowPlace{20, 600}, {20, 600}},
        {"kept place off a smaller screen",
         {0, 0, 1024, 768},
         {189, 105, 969, 655},
         WindowPlace{1500, 900},
         {376, 289}},
    };
    for (const PlacementCase& c : cases) {
        // The arguments are the window's width and height, the main window's rectangle, the
        // screen's rectangle and the kept place.
        EXPECT_EQ(velunka::PlaceBeside(648, 479, c.main, c.screen, c.kept), c.expected) << c.what;
    }
}

// The default main window at 189..969 leaves no room on a 1366-wide screen, so the window ends at
// the screen's right edge and shares the main window's top.
TEST_F(KeptSettingsTest, TheDetailsWindowOpensOnTheScreenAndComesBackWhereItWasLeft) {
    StartRun();
    backend->Screen = {0, 0, 1366, 768};
    FormMain->MenuViewScoreDetails->Click();
    TFormScoreDetails& window = *FormMain->FormScoreDetails;
    EXPECT_EQ(window.Left + window.Width, 1366);
    EXPECT_EQ(window.Top, FormMain->Top);
    // A move by the user becomes the place written at the end of the run.
    window.UserMoved(30, 40);
    EndRun();
    EXPECT_EQ(velunka::ReadSettings(path.string(), defaults).values.scoreDetailsPlace,
              (WindowPlace{30, 40}));

    StartRun();
    // 30,40 still fits a 1024 x 768 screen, so the kept place is used as it is.
    backend->Screen = {0, 0, 1024, 768};
    FormMain->MenuViewScoreDetails->Click();
    EXPECT_EQ(FormMain->FormScoreDetails->Left, 30);
    EXPECT_EQ(FormMain->FormScoreDetails->Top, 40);
}

}  // namespace
