/*
 * Judges each key press against the current question and keeps the score. KeyPressed branches on
 * Mode. With no mode, the key only sounds as a reference note. In single, sequence and chord
 * modes, a press counts only while Phase is "answer": it goes to JudgePress, then either moves
 * NotePos on with a progress box or ends through AnswerComplete or AnswerWrong. Those two add to
 * the counter passed by reference, refresh the score labels and reset NotePos.
 */
#include <cstdint>

#include "app/VelunkaMain.h"
#include "notes/Pitch.h"
#include "training/ChordTable.h"
#include "training/Timing.h"

namespace {

// Integer division truncates: 2 right of 3 judged gives 200 / 3 = 66.
std::string Percent(std::int64_t ok, std::int64_t judged) {
    return std::to_string(ok * 100 / judged);
}

// The key that answers a question's note.
std::int32_t KeyOf(std::uint8_t note) {
    return velunka::MidiNote{note}.Key().value;
}

}  // namespace

void TFormMain::KeyPressed(std::int32_t keyIndex) {
    if (LeadInSounding()) return;
    // In any question mode, the answer key's own note sounds before the press is judged.
    if (Mode != "" && Phase == "answer" && Practice.SoundAnswerKeys) SoundAnswerKey(keyIndex);
    if (Mode == "") {
        // Reference mode: the previous reference note is cut off, and the timer is zeroed and set
        // again so the new note gets a whole note length.
        midiOutOpen(&hMidiOut, MIDI_MAPPER, 0, 0, 0);
        KeyNoteOff(RefNote);
        TimerNoteOff->Interval = 0;
        KeyNoteOn(keyIndex);
        TimerNoteOff->Interval = NoteLength;
    } else if (Mode == "single") {
        if (Phase != "answer") return;
        const bool right = KeyOf(Notes[0]) == keyIndex;
        JudgePress({.pattern = velunka::Pattern::Single,
                    .dueNote = velunka::MidiNote{Notes[0]},
                    .pressedNote = velunka::KeyIndex{keyIndex}.Midi(),
                    .right = right,
                    .completes = right});
        if (right) {
            AnswerComplete(SingleOk);
        } else {
            AnswerWrong(SingleNg);
        }
    } else if (Mode == "sequence") {
        if (Phase != "answer") return;
        // While the last note of a replay sounds, no note of the question is awaited.
        if (NotePos >= NoteCount) return;
        const std::uint8_t dueNote = Notes[static_cast<size_t>(NotePos)];
        const std::int32_t due = KeyOf(dueNote);
        JudgePress({.pattern = velunka::Pattern::Sequence,
                    .dueNote = velunka::MidiNote{dueNote},
                    .pressedNote = velunka::KeyIndex{keyIndex}.Midi(),
                    .place = NotePos + 1,
                    .right = due == keyIndex,
                    .completes = due == keyIndex && NotePos + 1 >= NoteCount});
        if (due == keyIndex) {
            NotePos = NotePos + 1;
            if (NotePos < NoteCount) {
                DrawProgressBox(NotePos);
            } else {
                AnswerComplete(SeqOk);
            }
        } else {
            AnswerWrong(SeqNg);
        }
    } else if (Mode == "chord") {
        if (Phase != "answer") return;
        // Chord notes may be pressed in any order. The pressed key's name is looked up among the
        // names still unanswered.
        std::string name = NoteMemo->Lines->Get(keyIndex);
        int i = AnswerMemo->Lines->IndexOf(name);
        JudgePress({.pattern = velunka::Pattern::Chord,
                    .pressedNote = velunka::KeyIndex{keyIndex}.Midi(),
                    .chordType = velunka::ChordTypeOf(Notes, NoteCount),
                    .right = i >= 0,
                    .completes = i >= 0 && NotePos + 1 >= NoteCount});
        if (i < 0) {
            AnswerWrong(SameNg);
            return;
        }
        // A found name is overwritten with "none" in place, so the same note cannot count twice
        // and the other names keep their indices.
        AnswerMemo->Lines->Delete(i);
        AnswerMemo->Lines->Insert(i, "none");
        // Here NotePos counts the chord notes found so far.
        NotePos = NotePos + 1;
        if (NotePos < NoteCount) {
            DrawProgressBox(NotePos);
        } else {
            AnswerComplete(SameOk);
        }
    }
}

// The details count the press for this session, the journal keeps it.
void TFormMain::JudgePress(velunka::JudgedPress press) {
    press.instrument = Instrument;
    Details.Count(press);
    Journal.Record(press);
}

void TFormMain::AnswerComplete(std::int32_t& okCounter) {
    ShowOk();
    okCounter += 1;
    UpdateScore();
    NotePos = 0;
    // With Phase cleared, further presses are ignored until the next question begins.
    Phase = "";
    // Only in continuous mode does a right answer schedule the next question.
    if (CheckBoxSeq->Checked) TimerRenzoku->Interval = velunka::kRenzokuMs;
}

// The question is played again; the next answer starts from its first note.
void TFormMain::AnswerWrong(std::int32_t& ngCounter) {
    ShowNg();
    ngCounter += 1;
    UpdateScore();
    NotePos = 0;
    // NotePos is back at 0, so after the replay a sequence or chord is answered again from the
    // start.
    TimerRepeat->Interval = velunka::kRepeatMs;
}

void TFormMain::ShowOk() {
    LabelAnswer->Visible = false;
    LabelOk->Visible = true;
    LabelNg->Visible = false;
}

void TFormMain::ShowNg() {
    LabelAnswer->Visible = false;
    LabelOk->Visible = false;
    LabelNg->Visible = true;
}

// Sums and percentages are worked out in 64 bits, so no count can overflow them.
void TFormMain::UpdateScore() {
    struct Column {
        std::int32_t ok;
        std::int32_t ng;
        vcl::TLabel* count;
        vcl::TLabel* percent;
    };
    const Column columns[] = {
        {SingleOk, SingleNg, LabelSingle, LabelSinglePar},
        {SeqOk, SeqNg, LabelSeq, LabelSeqPar},
        {SameOk, SameNg, LabelSame, LabelSamePar},
    };
    std::int64_t totalOk = 0;
    std::int64_t total = 0;
    for (const Column& column : columns) {
        std::int64_t judged = std::int64_t{column.ok} + column.ng;
        totalOk += column.ok;
        total += judged;
        // A column with no judged presses keeps its previous captions.
        if (judged == 0) continue;
        column.count->Caption = std::to_string(judged);
        column.percent->Caption = Percent(column.ok, judged);
    }
    LabelTotal->Caption = std::to_string(total);
    LabelTotalPar->Caption = Percent(totalOk, total);
}

void TFormMain::DrawProgressBox(std::int32_t n) {
    vcl::TCanvas* canvas = Canvas();
    canvas->Pen->Color = vcl::clBlack;
    canvas->Brush->Style = vcl::bsSolid;
    canvas->Brush->Color = vcl::clAqua;
    // Box n sits 15 pixels right of box n - 1, so box 1 spans x 465 to 475, inside the area
    // EraseProgressArea clears.
    canvas->Rectangle(450 + 15 * n, 238, 460 + 15 * n, 263);
    canvas->TextOut(453 + 15 * n, 246, IntToString(n));
}
