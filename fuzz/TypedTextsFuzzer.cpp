// What a user does in the two settings dialogs: types any text into the integer and note-name
// edits, steps the up-downs with the mouse or the arrow keys, chooses an instrument, and presses
// Set or leaves. Afterwards every setting is within its range and the main window's labels show
// what it holds; the conversion itself agrees with the standard library's.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "MidiOutDoubles.h"
#include "app/VelunkaMain.h"
#include "settings/FormMidiSetting.h"
#include "settings/FormSettingQuestion.h"
#include "vcl/headless/HeadlessBackend.h"

namespace {

using namespace vcl;

// Aborting makes libFuzzer report the current input as a crash, so any broken rule ends the run
// with an input that reproduces it.
void Check(bool holds) {
    if (!holds) std::abort();
}

// Leading blanks, a sign, then decimal digits that fit 32 bits; anything else is refused.
void CheckConversion(const std::string& text) {
    // Builds the expected result without StrToInt: skip spaces and tabs, drop one '+', then
    // std::from_chars must use every remaining character. For " +42" that gives start 2 and 42,
    // while "12a" stops early, "99999999999" is out of range and a blank text leaves nothing to
    // parse, so all three must throw EConvertError.
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) start = text.size();
    const bool plus = start < text.size() && text[start] == '+';  // std::from_chars takes no '+'
    if (plus) ++start;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    int expected = 0;
    const auto [end, error] = std::from_chars(first, last, expected);
    // from_chars itself accepts a leading '-', so "+-3" would parse as -3; the last term refuses a
    // minus that follows a '+'.
    const bool valid = error == std::errc() && end == last && !(plus && *first == '-');
    try {
        const int converted = StrToInt(text);
        Check(valid && converted == expected);
    } catch (const EConvertError&) {
        Check(!valid);
    }
}

std::string TypedText(FuzzedDataProvider& input) {
    // Each text, at most 24 bytes, is checked against the conversion before the dialog receives
    // it.
    std::string text = input.ConsumeRandomLengthString(24);
    CheckConversion(text);
    return text;
}

void UseQuestionSetting(TFormSettingQuestion& dialog, FuzzedDataProvider& input) {
    TEdit* const edits[] = {dialog.EditNoteLength, dialog.EditRepeat, dialog.EditNoteLow,
                            dialog.EditNoteHigh};
    TUpDown* const upDowns[] = {dialog.UpDownNoteLength, dialog.UpDownRepeat, dialog.UpDownNoteLow,
                                dialog.UpDownNoteHigh};
    // The dialog is driven until the input runs out or its modal result leaves mrNone.
    while (input.remaining_bytes() > 0 && dialog.ModalResult == mrNone) {
        // One index picks the edit and the up-down of the same setting. Cases 0 and 1 both type
        // text, so typing is drawn twice as often as each other action.
        const auto which = input.ConsumeIntegralInRange<std::size_t>(0, 3);
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1:
                edits[which]->UserEdited(TypedText(input));
                break;
            case 2:
                edits[which]->UserArrowKey(input.ConsumeBool());
                break;
            case 3:
                upDowns[which]->UserStep(input.ConsumeBool() ? btNext : btPrev);
                break;
            case 4:
                // The range reaches -1 and 2, one step past each end of the key types 0 and 1 that
                // CheckMainWindow accepts.
                dialog.RadioGroupSelectKeyType->UserSelect(input.ConsumeIntegralInRange(-1, 2));
                break;
            default:
                dialog.ButtonSet->Click();
                break;
        }
    }
}

void UseMidiSetting(TFormMidiSetting& dialog, FuzzedDataProvider& input) {
    while (input.remaining_bytes() > 0 && dialog.ModalResult == mrNone) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0:
            case 1:
                dialog.EditVolume->UserEdited(TypedText(input));
                break;
            case 2:
                dialog.EditVolume->UserArrowKey(input.ConsumeBool());
                break;
            case 3:
                dialog.ComboBoxInst->UserSelect(input.ConsumeIntegralInRange(-1, 40));
                break;
            default:
                dialog.ButtonSet->Click();
                break;
        }
    }
}

bool ShowsNote(const TLabel& label, std::int32_t note) {
    return SameText(label.Caption, FormMain->NoteMemo->Lines->Strings[note - 12]);
}

void CheckMainWindow() {
    const TFormMain& form = *FormMain;
    Check(form.Instrument <= 127 && form.Volume <= 127);
    Check(form.NoteLength >= 0);
    Check(form.NoteCount >= 1 && form.NoteCount <= 10);
    // This runs before ShowsNote, so a note below 12 aborts here instead of indexing before the
    // memo's first line.
    Check(12 <= form.NoteLow && form.NoteLow <= form.NoteHigh && form.NoteHigh <= 127);
    Check(form.KeyType == 0 || form.KeyType == 1);
    Check(form.LabelVolume->Caption() == std::to_string(form.Volume));
    Check(form.LabelNoteLength->Caption() == std::to_string(form.NoteLength));
    Check(form.LabelrepeatNote->Caption() == std::to_string(form.NoteCount));
    Check(ShowsNote(*form.LabelLowNote, form.NoteLow));
    Check(ShowsNote(*form.LabelHighNote, form.NoteHigh));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    auto headless = std::make_unique<headless::HeadlessBackend>();
    // The reference is taken before the owning pointer is moved into the application, so OnModal
    // can still be set afterwards.
    headless::HeadlessBackend& backend = *headless;
    auto application = std::make_unique<TApplication>(std::move(headless));
    winmm::InstallDevice(std::make_shared<winmm::ScriptedDevice>());
    application->CreateForm(FormMain);
    FormMain->Show();

    // Each modal dialog that a menu click opens is driven from the same input the main loop reads.
    // One byte stream thus decides both which dialog opens and what is done inside it.
    backend.OnModal = [&](TForm& form) {
        if (auto* question = dynamic_cast<TFormSettingQuestion*>(&form)) {
            UseQuestionSetting(*question, input);
        } else if (auto* midi = dynamic_cast<TFormMidiSetting*>(&form)) {
            UseMidiSetting(*midi, input);
        }
    };
    // Each round opens one of the two dialogs, then checks the main window's settings and labels.
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool()) {
            FormMain->MenuSettingQuestion->Click();
        } else {
            FormMain->MenuSettingMidi->Click();
        }
        CheckMainWindow();
    }
    // The application and its forms are destroyed before the scripted device is uninstalled.
    application.reset();
    winmm::InstallDevice(nullptr);
    return 0;
}
