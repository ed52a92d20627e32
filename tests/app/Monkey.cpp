/*
 * Drives the running program with random mouse, keyboard, menu, dialog and time events drawn from
 * a seeded Mersenne Twister, and after each event runs a chain of checks over the main form, the
 * recorded MIDI calls and the score details window. Drive installs backend hooks so that each
 * modal dialog is played by ActOnDialog inside the click that opened it, and each message box is
 * counted. Event descriptions go into a 20-entry trail that Fail appends to the fault.
 * CheckMessages reads the recorder incrementally and keeps the set of sounding notes that
 * CheckOutputIdle relies on, so it must run before that check. Per-program state is reset on each
 * Drive, while the report accumulates across programs.
 */
#include "Monkey.h"

#include <algorithm>
#include <sstream>

#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "details/ShareColor.h"
#include "notes/Keyboard.h"

namespace {

// Texts at the edges of number and note-name parsing: empty and whitespace-only input, lone or
// leading signs, leading zeros, values at and just past the 32-bit limits, full-width digits, note
// names with sharps, flats, padding, capitals or beyond the keyboard, control characters, and
// 1000-character strings.
const std::vector<std::string> kBadTexts{
    "",
    " ",
    "  12",
    "12 ",
    "abc",
    "+",
    "-",
    "+5",
    "-0",
    "007",
    "2147483647",
    "2147483648",
    "-2147483649",
    "99999999999999999999",
    "１０００",
    "c#4",
    "db4",
    "c4 ",
    " c4",
    "C4",
    "g9",
    "a9",
    "g+9",
    "c10",
    "h3",
    "\t",
    "\x01\x02",
    "c",
    "4",
    std::string(1000, '9'),
    std::string(1000, 'c'),
};

// Lowercase hexadecimal with no prefix or padding, e.g. 0x00643C90 gives "643c90"; used to show a
// whole MIDI message in a fault.
std::string Hex(std::uint32_t word) {
    std::ostringstream text;
    text << std::hex << word;
    return text.str();
}

}  // namespace

// The same seed yields the same sequence of picks; seed_ is kept only to print it in a failure.
Monkey::Monkey(std::uint32_t seed) : seed_(seed), random_(seed) {}

// Collects, in index order, the owner's components that dynamic_cast to T, subclasses included;
// the result is empty when none match.
template <class T>
std::vector<T*> Monkey::ComponentsOf(const vcl::TComponent& owner) const {
    std::vector<T*> found;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* component = dynamic_cast<T*>(owner.Components(i))) found.push_back(component);
    }
    return found;
}

// Per-program state is reset here: the recorder is read from its first entry again, no note is
// taken as sounding, and score counters are compared from zero. report_ and last_ carry over, so a
// run spanning several programs keeps one event count and one trail.
void Monkey::Drive(vcl::headless::HeadlessBackend& backend, const winmm::MidiCallRecorder& recorder,
                   const winmm::ScriptedDevice& device, std::int64_t events) {
    backend_ = &backend;
    recorder_ = &recorder;
    device_ = &device;
    exitChosen_ = false;
    checkedCalls_ = 0;
    sounding_.clear();
    openedWithoutLength_ = false;
    counters_.assign(6, 0);
    // A modal dialog runs ActOnDialog inside the click that opened it, so its description is
    // remembered before that event's own description.
    backend.OnModal = [this](vcl::TForm& dialog) { Remember(ActOnDialog(dialog)); };
    backend.OnMessageBox = [this](const vcl::headless::MessageRecord&) { ++report_.messageBoxes; };
    const std::int64_t startMs = backend.Now();
    // Stops after `events` events, on the first fault, or once File > Exit ended the program; the
    // event is counted before Check, so Fail reports the failing event's 1-based number.
    for (std::int64_t i = 0; i < events && report_.failure.empty() && !exitChosen_; ++i) {
        Remember(Event());
        ++report_.events;
        if (std::string fault = Check(); !fault.empty()) Fail(fault);
    }
    // Virtual time is the backend clock's advance over this call, added to what earlier programs
    // ran.
    report_.virtualMs += backend.Now() - startMs;
    // The hooks capture this, so clearing them keeps later dialogs of the backend from calling
    // into this monkey.
    backend.OnModal = nullptr;
    backend.OnMessageBox = nullptr;
}

void Monkey::Remember(std::string event) {
    last_.push_back(std::move(event));
    // Keeps only the 20 most recent descriptions, dropping the oldest first.
    if (last_.size() > 20) last_.pop_front();
}

void Monkey::Fail(const std::string& fault) {
    std::ostringstream text;
    // For example "Phase x (seed 3, event 17); last events:" followed by one indented line per
    // remembered event.
    text << fault << " (seed " << seed_ << ", event " << report_.events << "); last events:";
    for (const auto& event : last_) text << "\n  " << event;
    report_.failure = text.str();
}

std::string Monkey::Event() {
    std::ostringstream what;
    TFormMain& form = *FormMain;
    // Bands of the 0..99 roll give each kind its share in percent: 30 key presses, 8 any control,
    // 8 Start, 5 Stop, 5 Repeat, 1 reference tone, 4 check boxes, 4 pattern, 7 menu, 6 computer
    // keys, 2 score details, and the remaining 20 advance time.
    const int roll = Pick(100);
    if (roll < 30) {
        const int key = Pick(velunka::kKeyboardKeyCount);
        // Left fills three of the five entries, so 60% of presses use it. Down and up are picked
        // independently, so releases without a press and repeated presses both occur.
        const vcl::TMouseButton button =
            std::array{vcl::mbLeft, vcl::mbLeft, vcl::mbLeft, vcl::mbRight, vcl::mbMiddle}[Pick(5)];
        const bool down = Pick(2) == 0;
        what << (down ? "down " : "up ") << static_cast<int>(button) << " on key "
             << velunka::KeyboardKeys()[static_cast<size_t>(key)].keyIndex;
        vcl::TPanel* panel = form.KeyPanels[static_cast<size_t>(key)];
        down ? panel->MouseDown(button, {}, 3, 3) : panel->MouseUp(button, {}, 3, 3);
    } else if (roll < 38) {
        // Any control owned by the form gets a click, or a bare left down or up at (1,1).
        auto controls = ComponentsOf<vcl::TControl>(form);
        vcl::TControl* control =
            controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
        const int how = Pick(3);
        what << (how == 0 ? "click " : how == 1 ? "down on " : "up on ") << control->Name;
        if (how == 0) control->Click();
        if (how == 1) control->MouseDown(vcl::mbLeft, {}, 1, 1);
        if (how == 2) control->MouseUp(vcl::mbLeft, {}, 1, 1);
    } else if (roll < 46) {
        what << "start";
        form.ButtonStart->Click();
    } else if (roll < 51) {
        what << "stop";
        form.ButtonStop->Click();
    } else if (roll < 56) {
        what << "repeat";
        form.ButtonRepeat->Click();
    } else if (roll < 57) {
        what << "reference tone";
        form.ButtonRef->Click();
    } else if (roll < 61) {
        what << "check box";
        (Pick(2) == 0 ? form.CheckBoxSeq : form.CheckBoxNoAnswer)->Click();
    } else if (roll < 65) {
        const int pattern = Pick(3);
        what << "pattern " << pattern;
        // The pick is recorded even when the group refuses input, so the trail also shows attempts
        // that did nothing.
        if (form.RadioGroupPattern->IsInputEnabled()) form.RadioGroupPattern->UserSelect(pattern);
    } else if (roll < 72) {
        auto items = ComponentsOf<vcl::TMenuItem>(form);
        vcl::TMenuItem* item = items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
        // File > Exit stays only 1 time in 20 and otherwise becomes Help > About, so programs end
        // rarely.
        if (item == form.MenuFileExit && Pick(20) != 0) item = form.MenuHelpAbout;
        what << "menu " << item->Name;
        item->Click();
        // Exit counts as chosen only when the click left the application terminated; otherwise
        // driving continues.
        if (item == form.MenuFileExit && vcl::Application->Terminated()) exitChosen_ = true;
    } else if (roll < 78) {
        // Keys of the piano rows, Page Up and Down, Space, or any other; held, released, with Alt.
        const vcl::TScanCode key =
            Pick(4) == 0 ? static_cast<vcl::TScanCode>(8 + Pick(248))
                         : std::array<vcl::TScanCode, 8>{52, 39, 59, 24, 33, 112, 117, 65}[Pick(8)];
        // Case 0 releases (1 in 5), case 1 presses with Alt (1 in 5), and cases 2 to 4 press
        // plainly (3 in 5). The code is one of the eight listed keys 3 times in 4, else any code
        // from 8 to 255.
        const int how = Pick(5);
        what << (how == 0 ? "key up " : how == 1 ? "alt key down " : "key down ") << key;
        ++report_.computerKeys;
        if (how == 0) {
            form.KeyUp(key);
        } else {
            form.KeyDown(key, how == 1 ? vcl::TShiftState{vcl::ssAlt} : vcl::TShiftState{});
        }
    } else if (roll < 80) {
        what << ScoreDetailsEvent();
    } else {
        // Each time event flips burst mode 1 time in 20. In a burst every advance is 0 ms, so many
        // events share one instant; otherwise the step is uniform in 0..ms inclusive, e.g. 0..1000
        // when 1000 is picked.
        if (Pick(20) == 0) burst_ = !burst_;
        const int ms = burst_ ? 0 : std::array{50, 1000, 3000}[Pick(3)];
        const int advance = Pick(ms + 1);
        what << "advance " << advance;
        backend_->Advance(advance);
    }
    return what.str();
}

// Opens the score details window when it is not shown; otherwise hovers over it, leaves it or
// closes it.
std::string Monkey::ScoreDetailsEvent() {
    // A missing or hidden window is always opened from the menu; a shown one still gets the menu
    // click 1 time in 4.
    TFormScoreDetails* window = FormMain->FormScoreDetails;
    if (window == nullptr || !window->Visible() || Pick(4) == 0) {
        FormMain->MenuViewScoreDetails->Click();
        return "open score details";
    }
    switch (Pick(3)) {
        case 0: {
            // The hover point lies in the client area, 0..width-1 by 0..height-1.
            const int x = Pick(window->ClientWidth());
            const int y = Pick(window->ClientHeight());
            window->MouseMove({}, x, y);
            return "hover score details at " + std::to_string(x) + "," + std::to_string(y);
        }
        case 1:
            window->MouseLeave();
            return "leave score details";
        default:
            window->CloseRequested();
            return "close score details";
    }
}

std::string Monkey::TypedText() {
    ++report_.textsTyped;
    switch (Pick(4)) {
        case 0:
            return kBadTexts[static_cast<size_t>(Pick(static_cast<int>(kBadTexts.size())))];
        case 1:
            return std::to_string(Pick(20001) - 10);
        case 2:
            return FormMain->NoteMemo->Lines->Get(Pick(116));
        default:
            return std::to_string(Pick(12));
    }
}

// Called from the OnModal hook while the dialog is shown. The controls are gathered once, then 0
// to 7 actions each choose one of seven kinds. A kind whose control list is empty does nothing,
// while the seventh, advancing time by 0..1499 ms, always acts.
std::string Monkey::ActOnDialog(vcl::TForm& dialog) {
    ++report_.dialogsOpened;
    if (dialog.Name == "FormPracticeSetting") ++report_.practiceDialogs;
    std::ostringstream what;
    what << "dialog " << dialog.Name << ":";
    auto edits = ComponentsOf<vcl::TEdit>(dialog);
    auto upDowns = ComponentsOf<vcl::TUpDown>(dialog);
    auto combos = ComponentsOf<vcl::TComboBox>(dialog);
    auto radios = ComponentsOf<vcl::TRadioGroup>(dialog);
    auto checkBoxes = ComponentsOf<vcl::TCheckBox>(dialog);
    auto buttons = ComponentsOf<vcl::TButton>(dialog);
    const int actions = Pick(8);
    for (int i = 0; i < actions; ++i) {
        switch (Pick(7)) {
            case 0:
                if (!edits.empty()) {
                    vcl::TEdit* edit =
                        edits[static_cast<size_t>(Pick(static_cast<int>(edits.size())))];
                    std::string text = TypedText();
                    // Only the first 12 characters go into the trail, so a 1000-character text
                    // stays short there.
                    what << " type " << edit->Name << "=\"" << text.substr(0, 12) << "\"";
                    edit->UserEdited(text);
                }
                break;
            case 1:
                if (!edits.empty()) {
                    vcl::TEdit* edit =
                        edits[static_cast<size_t>(Pick(static_cast<int>(edits.size())))];
                    const bool up = Pick(2) == 0;
                    what << " arrow " << edit->Name << (up ? "+" : "-");
                    edit->UserArrowKey(up);
                }
                break;
            case 2:
                if (!upDowns.empty()) {
                    vcl::TUpDown* upDown =
                        upDowns[static_cast<size_t>(Pick(static_cast<int>(upDowns.size())))];
                    // 1 to 30 steps in one direction, repeated through UserStep as separate
                    // presses.
                    const int steps = 1 + Pick(30);
                    const vcl::TUDBtnType button = Pick(2) == 0 ? vcl::btNext : vcl::btPrev;
                    what << " step " << upDown->Name << (button == vcl::btNext ? "+" : "-")
                         << steps;
                    for (int s = 0; s < steps; ++s) upDown->UserStep(button);
                }
                break;
            case 3:
                if (!combos.empty()) {
                    vcl::TComboBox* combo =
                        combos[static_cast<size_t>(Pick(static_cast<int>(combos.size())))];
                    const int index = Pick(combo->Items->Count());
                    what << " select " << combo->Name << "=" << index;
                    combo->UserSelect(index);
                }
                break;
            case 4:
                if (!radios.empty()) {
                    vcl::TRadioGroup* radio =
                        radios[static_cast<size_t>(Pick(static_cast<int>(radios.size())))];
                    const int index = Pick(radio->Items->Count());
                    what << " select " << radio->Name << "=" << index;
                    radio->UserSelect(index);
                }
                break;
            case 5:
                if (!checkBoxes.empty()) {
                    vcl::TCheckBox* box =
                        checkBoxes[static_cast<size_t>(Pick(static_cast<int>(checkBoxes.size())))];
                    what << " click " << box->Name;
                    box->Click();
                }
                break;
            default: {
                const int ms = Pick(1500);
                what << " advance " << ms;
                backend_->Advance(ms);
            }
        }
    }
    // Endings 0 and 1 click a random button when there is one, and 2 asks the window to close.
    // Ending 3, or 0 and 1 with no buttons, returns with the dialog untouched.
    const int ending = Pick(4);
    if (ending < 2 && !buttons.empty()) {
        vcl::TButton* button = buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
        what << " click " << button->Name;
        button->Click();
    } else if (ending == 2) {
        what << " close box";
        dialog.CloseRequested();
    } else {
        what << " left open";
    }
    return what.str();
}

std::string Monkey::Check() {
    ++report_.checks;
    // The braced list evaluates all six checks left to right before the loop, so CheckMessages
    // consumes new recorder entries on every event even when an earlier check fails. Only the
    // first fault in this order is returned.
    for (std::string fault : {CheckMessages(), CheckState(), CheckScore(), CheckSettings(),
                              CheckOutputIdle(), CheckScoreDetails()}) {
        if (!fault.empty()) return fault;
    }
    return "";
}

// Every message is a program change, note-on or note-off on channel 1 with data bytes below 128,
// sent to an open output.
std::string Monkey::CheckMessages() {
    const auto& entries = recorder_->Entries();
    // Resumes after the last call checked, so each recorder entry is examined once per program. On
    // a fault the loop returns early and leaves checkedCalls_ at that call.
    for (; checkedCalls_ < entries.size(); ++checkedCalls_) {
        const winmm::MidiCall& call = entries[checkedCalls_].call;
        if (call.kind == winmm::MidiCall::Close) {
            // Only a successful close silences everything; a failed one leaves sounding_ as it is.
            if (call.result == MMSYSERR_NOERROR) sounding_.clear();
            continue;
        }
        if (call.kind == winmm::MidiCall::Open) {
            // Stores the note length as seen by the first check after the open; CheckOutputIdle
            // uses it to excuse a held reference note.
            if (call.result == MMSYSERR_NOERROR) openedWithoutLength_ = FormMain->NoteLength == 0;
            continue;
        }
        if (call.kind != winmm::MidiCall::Message) continue;
        // The low byte holds the status, the next two hold note and velocity, and the top byte
        // must be zero; e.g. 0x00643C90 is a note-on for note 60 (0x3C) at velocity 100 (0x64).
        const unsigned status = call.message & 0xFF;
        const int note = static_cast<int>((call.message >> 8) & 0xFF);
        const unsigned velocity = (call.message >> 16) & 0xFF;
        if (status != 0xC0 && status != 0x90 && status != 0x80)
            return "status of " + Hex(call.message);
        if (note > 127 || velocity > 127 || (call.message >> 24) != 0) {
            return "data byte of " + Hex(call.message);
        }
        if (call.result != MMSYSERR_NOERROR) return "sent to a closed output: " + Hex(call.message);
        auto at = std::find(sounding_.begin(), sounding_.end(), note);
        // A note-on with velocity 0 counts as a note-off, a repeated note-on keeps one entry, and
        // a note-off for a note not sounding is ignored. Program changes carry their program in
        // the note byte and are not tracked.
        if (status == 0x90 && velocity > 0) {
            if (at == sounding_.end()) sounding_.push_back(note);
        } else if (status != 0xC0 && at != sounding_.end()) {
            sounding_.erase(at);
        }
    }
    return "";
}

std::string Monkey::CheckState() const {
    const TFormMain& form = *FormMain;
    const std::string& mode = form.Mode;
    const std::string& phase = form.Phase;
    if (mode != "" && mode != "single" && mode != "sequence" && mode != "chord")
        return "Mode " + mode;
    if (phase != "" && phase != "question" && phase != "answer") return "Phase " + phase;
    if (mode == "" && phase != "") return "Phase " + phase + " outside a run";
    const bool run = mode != "";
    // The options are locked exactly while a run is on, so any option whose Enabled equals `run`
    // breaks the rule; e.g. an enabled pattern group during a run gives "options free during a
    // run".
    if (form.RadioGroupPattern->Enabled() == run || form.CheckBoxSeq->Enabled() == run ||
        form.CheckBoxNoAnswer->Enabled() == run || form.MenuSetting->Enabled() == run) {
        return run ? "options free during a run" : "options locked outside a run";
    }
    return "";
}

std::string Monkey::CheckScore() {
    const TFormMain& form = *FormMain;
    // The order matches the six entries of counters_. Comparing with the previous check catches
    // any decrease, and at a program's first check it catches any value below zero.
    const std::vector<std::int32_t> counters{form.SingleOk, form.SingleNg, form.SeqOk,
                                             form.SeqNg,    form.SameOk,   form.SameNg};
    for (size_t i = 0; i < counters.size(); ++i) {
        if (counters[i] < counters_[i]) return "a score counter went down";
    }
    counters_ = counters;
    // One row of the score table: ok and judged in 64 bits, so sums of 32-bit counters cannot
    // overflow, plus the two labels that must show them.
    struct Column {
        std::int64_t ok, judged;
        const vcl::TLabel* count;
        const vcl::TLabel* percent;
    };
    const Column columns[] = {
        {form.SingleOk, std::int64_t{form.SingleOk} + form.SingleNg, form.LabelSingle,
         form.LabelSinglePar},
        {form.SeqOk, std::int64_t{form.SeqOk} + form.SeqNg, form.LabelSeq, form.LabelSeqPar},
        {form.SameOk, std::int64_t{form.SameOk} + form.SameNg, form.LabelSame, form.LabelSamePar},
        {std::int64_t{form.SingleOk} + form.SeqOk + form.SameOk,
         std::int64_t{form.SingleOk} + form.SingleNg + form.SeqOk + form.SeqNg + form.SameOk +
             form.SameNg,
         form.LabelTotal, form.LabelTotalPar},
    };
    for (const Column& c : columns) {
        const std::string count = std::to_string(c.judged);
        // Percent is truncated integer division, e.g. 2 right of 3 judged gives 200 / 3 = 66; with
        // nothing judged the label must read 0.
        const std::string percent = c.judged == 0 ? "0" : std::to_string(c.ok * 100 / c.judged);
        if (c.count->Caption() != count || c.percent->Caption() != percent) {
            return "score table shows " + c.count->Caption() + "/" + c.percent->Caption() +
                   ", counters give " + count + "/" + percent;
        }
    }
    return "";
}

std::string Monkey::CheckSettings() const {
    const TFormMain& form = *FormMain;
    // Key index 0 is MIDI note 12, hence the lower bound on NoteLow; low must not exceed high.
    if (form.Instrument > 127 || form.Volume > 127) return "instrument or volume out of range";
    if (form.NoteLength < 0) return "negative note length";
    if (form.NoteLow < 12 || form.NoteLow > form.NoteHigh || form.NoteHigh > 127) return "range";
    if (form.NoteCount < 1 || form.NoteCount > 10) return "note count";
    if (form.KeyType != 0 && form.KeyType != 1) return "key type";
    return "";
}

// In reference mode with nothing left to end, the output is closed and nothing sounds. A note
// length of 0 keeps a reference note sounding until the next press, by design, also when the
// length is changed meanwhile.
std::string Monkey::CheckOutputIdle() const {
    const TFormMain& form = *FormMain;
    // Skipped during a run, after a zero-length open, and while any timer is armed, since the
    // program still has scheduled work.
    if (form.Mode != "" || openedWithoutLength_ || backend_->ArmedTimerCount() != 0) return "";
    if (device_->open) return "output open while idle";
    // sounding_ is current because CheckMessages runs earlier in the same Check.
    if (!sounding_.empty()) return "a note sounds while idle";
    return "";
}

// The details count what the score counts: every wrong press for the note due or the chord
// type, every right answer of a single note or a chord. A window that is open shows each key in
// the colour of its figures.
std::string Monkey::CheckScoreDetails() const {
    const TFormMain& form = *FormMain;
    const velunka::ScoreDetails& details = form.Details;
    std::int64_t noteWrong = 0, noteRight = 0, placeWrong = 0, placeRight = 0;
    // Sums wrong and right answers over all keys, then over every sequence place numbered from 1;
    // MostConfused(SIZE_MAX) returns every confusion for the total.
    for (int key = 0; key < velunka::ScoreDetails::kKeyCount; ++key) {
        noteWrong += details.Note(key).judged - details.Note(key).right;
        noteRight += details.Note(key).right;
    }
    for (int place = 1; place <= velunka::ScoreDetails::kPlaceCount; ++place) {
        placeWrong += details.Place(place).judged - details.Place(place).right;
        placeRight += details.Place(place).right;
    }
    std::int64_t confusions = 0;
    for (const velunka::Confusion& c : details.MostConfused(SIZE_MAX)) confusions += c.count;
    std::int64_t chordWrong = 0, chordFinished = 0;
    for (int type = 0; type < velunka::ScoreDetails::kChordTypeCount; ++type) {
        const velunka::ChordTally chord = details.Chord(type);
        // Each chord type must satisfy clean <= finished <= asked.
        if (chord.clean > chord.finished || chord.finished > chord.asked)
            return "chord type " + std::to_string(type) + " counts more answers than questions";
        chordWrong += chord.wrongPresses;
        chordFinished += chord.finished;
    }
    const std::int64_t singleNg = form.SingleNg, seqNg = form.SeqNg;
    // Each wrong note press is one key miss and one confusion, and sequence misses are also place
    // misses. Right notes are the single-note rights plus the right sequence places.
    if (noteWrong != singleNg + seqNg || confusions != noteWrong || placeWrong != seqNg)
        return "details count other wrong notes than the score";
    if (noteRight != form.SingleOk + placeRight) return "details count other right notes";
    if (chordWrong != form.SameNg || chordFinished != form.SameOk)
        return "details count other chords than the score";

    TFormScoreDetails* window = form.FormScoreDetails;
    // The colour test runs whenever the window object exists, shown or not.
    if (window == nullptr) return "";
    for (const velunka::KeyboardKey& key : velunka::KeyboardKeys()) {
        const vcl::TRect r = velunka::PictureKeyRect(key);
        vcl::TColor shown = 0;
        // One pixel per key: 10 px in from the key's left edge, and 25 px below its top for black
        // keys or 10 px above its bottom for white keys.
        window->Canvas()->PixelAt(r.Left + 10, key.black ? r.Top + 25 : r.Bottom - 10, shown);
        if (shown != velunka::KeyColor(details.Note(key.keyIndex), key.black))
            return "score details show key " + std::to_string(key.keyIndex) + " in another colour";
    }
    return "";
}

// Rebinds the recorder and finishes reading the calls logged since the last check, including those
// made while the program was destroyed, then requires the output to be closed.
void Monkey::ProgramEnded(const winmm::MidiCallRecorder& recorder,
                          const winmm::ScriptedDevice& device) {
    ++report_.exits;
    recorder_ = &recorder;
    if (std::string fault = CheckMessages(); !fault.empty()) return Fail(fault);
    if (device.open) return Fail("output left open at exit");
}
