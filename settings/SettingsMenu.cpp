/*
 * Wires the three settings menu items to handlers. Each handler builds a dialog owned by a
 * unique_ptr, copies the main window's current settings into its controls and shows it modally.
 * The dialog is destroyed when the handler returns, after its Set handler has applied whatever was
 * accepted. The question dialog also gets its private New fields filled, which its friendship with
 * the main window allows.
 */
#include <memory>

#include "app/VelunkaMain.h"
#include "notes/Pitch.h"
#include "settings/FormMidiSetting.h"
#include "settings/FormPracticeSetting.h"
#include "settings/FormSettingQuestion.h"

void TFormMain::BindSettingsEvents() {
    MenuSettingMidi->OnClick = [this](vcl::TObject* Sender) { MenuSettingMidiClick(Sender); };
    MenuSettingQuestion->OnClick = [this](vcl::TObject* Sender) {
        MenuSettingQuestionClick(Sender);
    };
    MenuSettingPractice->OnClick = [this](vcl::TObject* Sender) {
        MenuSettingPracticeClick(Sender);
    };
}

// The dialog shows the instrument that LabelInst names.
void TFormMain::MenuSettingMidiClick(vcl::TObject*) {
    auto dialog = std::make_unique<TFormMidiSetting>(this);
    // IndexOf gives -1 when the label's caption is not a list item, leaving no instrument
    // selected.
    dialog->ComboBoxInst->ItemIndex = dialog->ComboBoxInst->Items->IndexOf(LabelInst->Caption);
    dialog->UpDownVolume->Position = Volume;
    dialog->NewVolume = Volume;
    dialog->NewInstrument = Instrument;
    dialog->ShowModal();
}

void TFormMain::MenuSettingQuestionClick(vcl::TObject*) {
    auto dialog = std::make_unique<TFormSettingQuestion>(this);
    dialog->UpDownNoteLength->Position = NoteLength;
    // A typed length may lie beyond the up-down's range; the edit shows the one in force.
    dialog->EditNoteLength->Text = IntToString(NoteLength);
    dialog->NewNoteLength = NoteLength;
    dialog->UpDownRepeat->Position = NoteCount;
    dialog->NewNoteCount = NoteCount;
    // The stored range is in MIDI numbers; Key() turns each one back into the key index that both
    // the name table and the up-downs use.
    const int lowKey = velunka::MidiNote{NoteLow}.Key().value;
    const int highKey = velunka::MidiNote{NoteHigh}.Key().value;
    dialog->EditNoteLow->Text = NoteMemo->Lines->Strings[lowKey];
    dialog->UpDownNoteLow->Position = lowKey;
    dialog->UpDownNoteHigh->Position = highKey;
    dialog->EditNoteHigh->Text = NoteMemo->Lines->Strings[highKey];
    dialog->RadioGroupSelectKeyType->ItemIndex = KeyType;
    dialog->ShowModal();
}

void TFormMain::MenuSettingPracticeClick(vcl::TObject*) {
    auto dialog = std::make_unique<TFormPracticeSetting>(this);
    dialog->CheckBoxSoundAnswerKeys->Checked = Practice.SoundAnswerKeys;
    dialog->RadioGroupLeadIn->ItemIndex = static_cast<int>(Practice.LeadIn);
    dialog->RadioGroupNoteNaming->ItemIndex = static_cast<int>(Practice.Naming);
    dialog->ShowModal();
}
