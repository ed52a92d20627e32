// What the practice settings add to a run: the answer key's own note, and the lead-in that
// sounds before each new question.
#include <algorithm>
#include <vector>

#include "app/VelunkaMain.h"
#include "notes/Pitch.h"
#include "training/Timing.h"

namespace {

using Chord = std::vector<std::uint8_t>;

const std::vector<Chord>& LeadInChords(velunka::QuestionLeadIn leadIn) {
    constexpr std::uint8_t c = velunka::kMiddleC.Midi().value;
    static const std::vector<Chord> middleC{{c}};
    // I, IV, V7, I in C major.
    static const std::vector<Chord> cadence{
        {c, c + 4, c + 7}, {c, c + 5, c + 9}, {c - 1, c + 2, c + 5, c + 7}, {c, c + 4, c + 7}};
    return leadIn == velunka::QuestionLeadIn::Cadence ? cadence : middleC;
}

constexpr std::int32_t kShortestLeadInChordMs = 250;

}  // namespace

// Sounds until the key is released or the note length is over, whichever comes first.
void TFormMain::SoundAnswerKey(std::int32_t keyIndex) {
    EndAnswerNote();
    AnswerNote = velunka::KeyIndex{keyIndex}.Midi().value;
    SendNoteOn(static_cast<std::uint8_t>(AnswerNote));
    TimerAnswerNote->Interval = NoteLength;
}

// Whatever ended the note already (a question over it, a close) leaves nothing to send.
void TFormMain::EndAnswerNote() {
    TimerAnswerNote->Interval = 0;
    if (AnswerNote < 0) return;
    if (SoundingNotes[static_cast<size_t>(AnswerNote)]) {
        SendNoteOff(static_cast<std::uint8_t>(AnswerNote));
    }
    AnswerNote = -1;
}

void TFormMain::TimerAnswerNoteTimer(vcl::TObject*) {
    EndAnswerNote();
}

bool TFormMain::LeadInSounding() const {
    return TimerLeadIn->Interval != 0;
}

// The question that was waiting is dropped; the run can be stopped from the first chord on.
void TFormMain::StartLeadIn() {
    CutNotesShort();
    TimerRepeat->Interval = 0;
    ButtonRepeat->Enabled = false;
    ButtonStop->Enabled = true;
    LeadInPlaying = Practice.LeadIn;
    LeadInStep = 0;
    SoundLeadInChord();
    TimerLeadIn->Interval = std::max(NoteLength, kShortestLeadInChordMs);
}

void TFormMain::SoundLeadInChord() {
    for (std::uint8_t note : LeadInChords(LeadInPlaying)[LeadInStep]) SendNoteOn(note);
}

// Each chord ends as the next starts; after the last one a pause, then the question.
void TFormMain::TimerLeadInTimer(vcl::TObject*) {
    const std::vector<Chord>& chords = LeadInChords(LeadInPlaying);
    if (LeadInStep < chords.size()) {
        for (std::uint8_t note : chords[LeadInStep]) SendNoteOff(note);
        LeadInStep += 1;
        if (LeadInStep < chords.size()) {
            SoundLeadInChord();
        } else {
            TimerLeadIn->Interval = velunka::kPauseAfterLeadInMs;
        }
        return;
    }
    TimerLeadIn->Interval = 0;
    EraseProgressArea();
    StartQuestion();
}
