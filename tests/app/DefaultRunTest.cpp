// Whole runs of every pattern, compared line by line with runs recorded (data/default-run-*.txt)
// before the practice options and the computer keyboard existed: with every option at its
// default, the program sends the same bytes at the same times and shows the same texts, colours
// and drawings.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "TrainingFixture.h"
#include "keep/KeptSettings.h"
#include "settings/FormPracticeSetting.h"

namespace {

// Describes one recorded run: pattern is the main window's pattern index, continuous and noAnswer
// set its two check boxes, and name picks the recorded file.
struct RunCase {
    const char* name;
    int pattern;
    int noteCount;
    bool continuous;
    bool noAnswer;
};

const RunCase kRuns[] = {
    {"single", 0, 1, true, false},
    {"sequence", 1, 3, true, false},
    {"chord", 2, 1, false, true},
};

// Upper-case hex without leading zeros; 12 characters hold the 8 digits a 32-bit value can need,
// plus the terminator.
std::string Hex(std::uint32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// Everything the main window shows, one line per property.
std::map<std::string, std::string> WindowState() {
    // A std::map keeps the keys sorted, so the changes Step prints come out in the same order on
    // every run.
    std::map<std::string, std::string> state;
    TFormMain& form = *FormMain;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        // Components that are not controls are skipped; the timers' intervals are read separately
        // below.
        auto* control = dynamic_cast<vcl::TControl*>(form.Components(i));
        if (control == nullptr) continue;
        const std::string& name = control->Name;
        state[name + ".Visible"] = std::to_string(control->Visible());
        state[name + ".Enabled"] = std::to_string(control->Enabled());
        state[name + ".Color"] = Hex(control->EffectiveColor());
        state[name + ".Caption"] = control->Caption();
        if (auto* memo = dynamic_cast<vcl::TMemo*>(control)) {
            state[name + ".Lines"] = memo->Lines->Text();
        }
    }
    state["RadioGroupPattern.ItemIndex"] = std::to_string(form.RadioGroupPattern->ItemIndex());
    state["MenuSetting.Enabled"] = std::to_string(form.MenuSetting->Enabled());
    for (vcl::TTimer* timer : {form.TimerNoteOff, form.TimerRenzoku, form.TimerRepeat}) {
        state[timer->Name + ".Interval"] = std::to_string(timer->Interval());
    }
    // The canvas pixels fold into one 64-bit hash, each pixel xored in and then multiplied, so a
    // changed drawing shows as a changed Canvas line.
    std::uint64_t hash = 14695981039346656037u;
    for (std::uint32_t pixel : form.Canvas()->Picture().Pixels)
        hash = (hash ^ pixel) * 1099511628211u;
    // The high half is xored into the low half before the hash is cut to the 32 bits Hex prints.
    state["Canvas"] = Hex(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
    return state;
}

class DefaultRun : public TrainingTest {
  protected:
    // Logs what the step sent and what it changed on the screen.
    void Step(const std::string& what) {
        trace_ << "@" << (backend != nullptr ? backend->Now() : -1) << " " << what << "\n";
        const auto& entries = recorder->Entries();
        // logged_ counts the entries already written, so each step prints only the MIDI calls made
        // since the last step.
        for (; logged_ < entries.size(); ++logged_) {
            const winmm::MidiCall& call = entries[logged_].call;
            trace_ << "  " << static_cast<long long>(entries[logged_].time) << " ";
            if (call.kind == winmm::MidiCall::Open) trace_ << "open";
            if (call.kind == winmm::MidiCall::Close) trace_ << "close";
            if (call.kind == winmm::MidiCall::Message) trace_ << "msg " << Bytes(call.message);
            trace_ << "\n";
        }
        // After EndProgram the main window may be gone, and only the MIDI calls are logged then.
        if (FormMain == nullptr) return;
        for (const auto& [key, value] : WindowState()) {
            // Only properties that are new or changed since the last step are written, so the
            // trace stays a list of differences.
            if (shown_.contains(key) && shown_[key] == value) continue;
            trace_ << "  " << key << " = " << value << "\n";
            shown_[key] = value;
        }
    }
    void Wait(int ms) {
        Advance(ms);
        Step("advance " + std::to_string(ms));
    }
    void Press(int key) {
        PressKey(key);
        Step("key " + std::to_string(key));
    }
    // Without continuous questions, Start asks the next one.
    void AnswerAndGoOn(bool continuous) {
        AnswerRight();
        Step("right answer");
        if (continuous) return;
        Click(FormMain->ButtonStart);
        Step("start");
    }

    // Reference presses, a run with keys pressed in every phase, a wrong answer and its replay,
    // right answers, Repeat, the reference tone, Stop during a question, then the end.
    std::string Run(const RunCase& c) {
        // Clearing the trace state and seeding the random generator with 5 make each run start
        // alike, so the questions asked match the recorded ones.
        trace_.str("");
        logged_ = 0;
        shown_.clear();
        std::srand(5);
        UsePattern(c.pattern);
        FormMain->NoteCount = c.noteCount;
        FormMain->CheckBoxSeq->Checked = c.continuous;
        FormMain->CheckBoxNoAnswer->Checked = c.noAnswer;
        Step("ready");
        Press(48);
        Wait(300);
        Press(50);
        Wait(1200);
        Click(FormMain->ButtonStart);
        Step("start");
        Wait(400);
        Press(40);
        Wait(400);
        Press(36);
        // Waits scale with the note count, so a three-note sequence gets three times as long to
        // play.
        Wait(1000 * c.noteCount);
        Press(WrongKey());
        Wait(500);
        Press(WrongKey());
        Wait(300 + 1000 * c.noteCount + 100);
        AnswerAndGoOn(c.continuous);
        Wait(800);
        Click(FormMain->ButtonRepeat);
        Step("repeat");
        Wait(500);
        Click(FormMain->ButtonRef);
        Step("reference tone");
        Wait(1000 * c.noteCount + 200);
        AnswerAndGoOn(c.continuous);
        Wait(1100);
        Click(FormMain->ButtonStop);
        Step("stop");
        Wait(2000);
        Press(60);
        Wait(1000);
        EndProgram();
        Step("end");
        return trace_.str();
    }

  private:
    std::ostringstream trace_;
    size_t logged_ = 0;
    std::map<std::string, std::string> shown_;
};

// A missing file reads as an empty string, which the test rejects before comparing.
std::string Recorded(const std::string& name) {
    std::ifstream file(std::string(VELUNKA_TEST_DATA_DIR) + "/default-run-" + name + ".txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

enum class Before { Nothing, PracticeSettingsSet, EmptySettingsFolder };

// Also with the practice settings set, unchanged, through their dialog; and with the settings
// kept in an empty folder, as every first start finds them.
TEST_F(DefaultRun, EveryPatternRunsAsRecorded) {
    // mkdtemp writes the unique name into the array itself, so it must be a writable char array,
    // not a literal.
    char pattern[] = "/tmp/velunka-default-run-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::optional<velunka::KeptSettings> kept;
    std::ostringstream complaints;
    for (const auto& [c, before] : {std::pair{kRuns[0], Before::Nothing},
                                    {kRuns[1], Before::Nothing},
                                    {kRuns[2], Before::Nothing},
                                    {kRuns[0], Before::PracticeSettingsSet},
                                    {kRuns[1], Before::PracticeSettingsSet},
                                    {kRuns[2], Before::PracticeSettingsSet},
                                    {kRuns[0], Before::EmptySettingsFolder},
                                    {kRuns[1], Before::EmptySettingsFolder},
                                    {kRuns[2], Before::EmptySettingsFolder}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(before)));
        // The previous run's kept settings are dropped before Restart builds a new main window.
        kept.reset();
        Restart();
        if (before == Before::EmptySettingsFolder) {
            std::filesystem::remove_all(folder / "velunka");
            kept.emplace(*FormMain, (folder / "velunka" / "settings.ini").string(), true,
                         complaints);
        }
        if (before == Before::PracticeSettingsSet) {
            // Pressing Set at once applies the dialog's values exactly as the menu handler filled
            // them, so the settings are set but unchanged.
            backend->OnModal = [](vcl::TForm& dialog) {
                dynamic_cast<TFormPracticeSetting&>(dialog).ButtonSet->Click();
            };
            FormMain->MenuSettingPractice->Click();
            // Cleared so that no later modal dialog in the run is answered by this handler.
            backend->OnModal = nullptr;
        }
        const std::string run = Run(c);
        const std::string recorded = Recorded(c.name);
        ASSERT_FALSE(recorded.empty());
        std::istringstream got(run);
        std::istringstream want(recorded);
        std::string gotLine;
        std::string wantLine;
        // Compares up to the recorded length and stops at the first differing line, naming its
        // number; the check below catches extra lines.
        for (int line = 1; std::getline(want, wantLine); ++line) {
            std::getline(got, gotLine);
            ASSERT_EQ(gotLine, wantLine) << "line " << line;
        }
        EXPECT_FALSE(std::getline(got, gotLine)) << "more than recorded: " << gotLine;
    }
    // Complaints gather over all nine runs, so this check comes once, at the end.
    EXPECT_EQ(complaints.str(), "");
    kept.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
