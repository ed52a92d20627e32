/*
 * Connects the settings file to the main window. The constructor reads the file, pushes its values
 * through the window's setters, then wraps the OnClick handlers of the settings menus, the pattern
 * group and the two check boxes. After each accepted change the window's values are compared with
 * written_, the values the file is known to hold, and saved when they differ. mayWrite_ keeps an
 * unread or unreadable file untouched until the user accepts something. ProgramEnded saves only
 * the details window's place, and the destructor restores the original handlers.
 */
#include "keep/KeptSettings.h"

#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "keep/SettingsFile.h"
#include "notes/Pitch.h"
#include "settings/FormSettingQuestion.h"
#include "settings/Instruments.h"

namespace velunka {

namespace {

std::string KeyName(const TFormMain& form, std::int32_t midiNote) {
    // The caption is the NoteMemo line at the key index of that MIDI note.
    return form.NoteMemo->Lines->Strings[MidiNote{midiNote}.Key().value];
}

}  // namespace

KeptValues ValuesOf(const TFormMain& form) {
    KeptValues values{
        .instrument = form.Instrument,
        .volume = form.Volume,
        .noteLength = form.NoteLength,
        .noteLow = form.NoteLow,
        .noteHigh = form.NoteHigh,
        .noteCount = form.NoteCount,
        .keyType = form.KeyType,
        .soundAnswerKeys = form.Practice.SoundAnswerKeys,
        .leadIn = static_cast<std::int32_t>(form.Practice.LeadIn),
        .noteNaming = static_cast<std::int32_t>(form.Practice.Naming),
        .pattern = form.RadioGroupPattern->ItemIndex,
        .hideNotesSounded = form.CheckBoxNoAnswer->Checked,
        .continuous = form.CheckBoxSeq->Checked,
        .scoreDetailsPlace = form.ScoreDetailsPlace,
    };
    // An open details window's current position wins over the stored place, so moving the window
    // counts as a change.
    if (const TFormScoreDetails* window = form.FormScoreDetails) {
        values.scoreDetailsPlace = WindowPlace{window->Left, window->Top};
    }
    return values;
}

void Restore(TFormMain& form, const KeptValues& values) {
    form.SetInstrument(values.instrument);
    if (const char* name = InstrumentName(values.instrument)) {
        form.LabelInst->Caption = vcl::Tr("FormMidiSetting", name);
    }
    form.SetVolume(values.volume);
    form.LabelVolume->Caption = form.IntToString(values.volume);

    form.SetNoteLength(values.noteLength);
    form.LabelNoteLength->Caption = form.IntToString(values.noteLength);
    form.SetNoteCount(values.noteCount);
    form.LabelrepeatNote->Caption = form.IntToString(values.noteCount);
    form.SetNoteRange(values.noteLow, values.noteHigh);
    form.LabelLowNote->Caption = KeyName(form, values.noteLow);
    form.LabelHighNote->Caption = KeyName(form, values.noteHigh);
    form.SetKeyType(values.keyType);
    form.LabelKeyType->Caption = KeyTypeCaption(values.keyType);

    form.SetSoundAnswerKeys(values.soundAnswerKeys);
    form.SetQuestionLeadIn(values.leadIn);
    form.SetNoteNaming(values.noteNaming);

    form.RadioGroupPattern->ItemIndex = values.pattern;
    form.CheckBoxNoAnswer->Checked = values.hideNotesSounded;
    form.CheckBoxSeq->Checked = values.continuous;
    form.ScoreDetailsPlace = values.scoreDetailsPlace;
}

KeptSettings::KeptSettings(TFormMain& form, std::string path, bool readFile,
                           std::ostream& complaints)
    : form_(form), path_(std::move(path)), complaints_(complaints), written_(ValuesOf(form)) {
    // With an empty path no event is watched, and ProgramEnded returns at once.
    if (path_.empty()) return;
    // Nothing of ours is written over the file before the user accepts a setting when it was
    // not read (--defaults) or could not be read.
    mayWrite_ = readFile;
    if (readFile) {
        // The window's current values serve as the defaults, so a rejected key leaves the window
        // as it is.
        const SettingsRead read = ReadSettings(path_, written_);
        for (const std::string& line : read.complaints) {
            complaints_ << "velunka: settings: " << line << "\n";
        }
        // The setters run only when the file brought something new.
        if (read.values != written_) Restore(form_, read.values);
        written_ = read.values;
        mayWrite_ = read.fileReadable;
    }
    WatchAcceptance();
}

void KeptSettings::WatchAcceptance() {
    for (vcl::TNotifyEvent* event :
         {&form_.MenuSettingMidi->OnClick, &form_.MenuSettingQuestion->OnClick,
          &form_.MenuSettingPractice->OnClick, &form_.RadioGroupPattern->OnClick,
          &form_.CheckBoxNoAnswer->OnClick, &form_.CheckBoxSeq->OnClick}) {
        watched_.emplace_back(event, *event);
        *event = [before = *event, this](vcl::TObject* sender) {
            if (before) before(sender);
            Accepted();
        };
    }
}

KeptSettings::~KeptSettings() {
    // FormMain no longer pointing at this window means its events are gone, and restoring them
    // would write into freed objects.
    if (FormMain != &form_) return;  // the window went first, and its events with it
    for (auto& [event, before] : watched_) *event = std::move(before);
}

void KeptSettings::Accepted() {
    const KeptValues now = ValuesOf(form_);
    if (now == written_) return;
    // Any accepted change unlocks writing, even over a file that could not be read.
    mayWrite_ = true;
    Write(now);
}

void KeptSettings::ProgramEnded() {
    if (path_.empty() || !mayWrite_) return;
    const KeptValues now = ValuesOf(form_);
    // All other values come from written_, so only the place changes in the file.
    if (now.scoreDetailsPlace == written_.scoreDetailsPlace) return;
    KeptValues kept = written_;
    kept.scoreDetailsPlace = now.scoreDetailsPlace;
    Write(kept);
}

void KeptSettings::Write(const KeptValues& values) {
    const std::string failure = WriteSettings(path_, values);
    if (!failure.empty()) {
        complaints_ << "velunka: settings: cannot write " << path_ << ": " << failure << "\n";
        return;
    }
    // written_ moves only on success, so a failed write is tried again at the next accepted
    // change.
    written_ = values;
}

}  // namespace velunka
