/*
 * Builds the score details window from its design, binding its labels by name, and draws it from
 * two sources: what the journal kept since the chosen period's start, read by ReadKept, and the
 * session's ScoreDetails. ShowFigures merges both into shown_, and every part of the window reads
 * from that copy. A change of period must therefore run ReadKept before ShowFigures. Any change of
 * the session's details calls ShowFigures again.
 */
#include "details/FormScoreDetails.h"

#include "details/DaysPicture.h"
#include "details/FigureTexts.h"
#include "details/KeyboardPicture.h"
#include "details/ShareColor.h"

#include <limits>

namespace {

using velunka::Bind;
using velunka::RowName;

// Row names count from 1, so array slot 0 binds the name of row 1.
template <size_t N>
void BindRows(const vcl::TComponent& form, std::array<vcl::TLabel*, N>& rows, const char* column) {
    for (size_t i = 0; i < N; ++i) Bind(form, rows[i], RowName(column, static_cast<int>(i + 1)));
}

void ShowShare(vcl::TLabel& label, const velunka::PressTally& tally) {
    label.Caption = velunka::SharePercent(tally);
    label.Color = velunka::ShareColor(tally);
}

}  // namespace

TFormScoreDetails::TFormScoreDetails(vcl::TComponent* AOwner, velunka::ScoreDetails& details,
                                     velunka::Journal& journal, const vcl::TStrings& noteNames)
    : vcl::TForm(AOwner), details_(details), journal_(journal), noteNames_(noteNames) {
    velunka::LoadDesign(*this, velunka::ScoreDetailsDesign());
    Bind(*this, LabelKey, "LabelKey");
    BindRows(*this, LabelConfused, "LabelConfused");
    BindRows(*this, LabelConfusedCount, "LabelConfusedCount");
    BindRows(*this, LabelChordCount, "LabelChordCount");
    BindRows(*this, LabelChordShare, "LabelChordShare");
    BindRows(*this, LabelPlaceCount, "LabelPlaceCount");
    BindRows(*this, LabelPlaceShare, "LabelPlaceShare");
    Bind(*this, ComboBoxPeriod, "ComboBoxPeriod");
    Bind(*this, LabelDaysMost, "LabelDaysMost");
    Bind(*this, LabelJournal, "LabelJournal");
    ComboBoxPeriod->OnChange = [this](vcl::TObject* Sender) { ComboBoxPeriodChange(Sender); };
    OnMouseMove = [this](vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
        FormMouseMove(Sender, Shift, X, Y);
    };
    OnMouseLeave = [this](vcl::TObject* Sender) { FormMouseLeave(Sender); };

    // The octave names are drawn once here; ShowFigures redraws the keys, bars and labels.
    velunka::DrawOctaveNames(*Canvas());
    ReadKept();
    ShowFigures();
    // Set after the first drawing, so that every later change of the session's details redraws the
    // whole window.
    details.OnChange = [this] { ShowFigures(); };
}

void TFormScoreDetails::FormMouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y) {
    const int key = velunka::PictureKeyAt(X, Y);
    // Only a change of key rewrites the label; a point off the picture gives -1, which shows the
    // hint.
    if (key == hoveredKey_) return;
    hoveredKey_ = key;
    ShowKeyLine();
}

void TFormScoreDetails::FormMouseLeave(vcl::TObject*) {
    hoveredKey_ = -1;
    ShowKeyLine();
}

void TFormScoreDetails::ShowKeptAgain() {
    ReadKept();
    ShowFigures();
}

void TFormScoreDetails::ComboBoxPeriodChange(vcl::TObject*) {
    const int index = ComboBoxPeriod->ItemIndex;
    // An index outside the periods, such as -1 when nothing is chosen, keeps the period shown.
    if (index < 0 || index >= velunka::kPeriodCount) return;
    period_ = static_cast<velunka::Period>(index);
    ReadKept();
    ShowFigures();
}

// The session is counted from the details: the journal's reading leaves it out.
void TFormScoreDetails::ReadKept() {
    // The largest time as the start leaves no kept moment late enough, so for the session kept_
    // adds nothing to the details.
    const std::int64_t since = period_ == velunka::Period::Session
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : velunka::PeriodStart(period_, journal_.Now());
    kept_ = journal_.Kept(since);
}

void TFormScoreDetails::ShowFigures() {
    // Rebuilt from the kept figures on each call, so adding the session's details never counts
    // them twice.
    shown_ = kept_.figures;
    shown_.Add(details_);
    // The parts below all read shown_, so it is filled first.
    velunka::DrawKeyboardPicture(*Canvas(), shown_);
    ShowKeyLine();
    ShowConfusions();
    ShowChords();
    ShowPlaces();
    ShowDays();
    LabelJournal->Caption = velunka::JournalFaultText(journal_.Fault());
}

void TFormScoreDetails::ShowDays() {
    // The days come from the kept days and the session's, at most the 30 the picture has columns
    // for.
    const std::int64_t most = velunka::DrawDaysPicture(
        *Canvas(), velunka::LastDays(kept_.days, journal_.SessionDays(), velunka::kDaysShown));
    // The label tops the count scale; with nothing answered it stays empty.
    LabelDaysMost->Caption = most > 0 ? vcl::Tr("FormScoreDetails", "%n回", nullptr, most) : "";
}

void TFormScoreDetails::ShowKeyLine() {
    if (hoveredKey_ < 0) {
        LabelKey->Caption = vcl::Tr("FormScoreDetails", velunka::kKeyLineHint);
        return;
    }
    LabelKey->Caption = velunka::KeyLine(noteNames_.Get(hoveredKey_), shown_.Note(hoveredKey_));
}

void TFormScoreDetails::ShowConfusions() {
    const std::vector<velunka::Confusion> pairs = shown_.MostConfused(velunka::kConfusedRows);
    for (size_t i = 0; i < LabelConfused.size(); ++i) {
        std::string pair;
        std::string count;
        // Rows past the pairs found are emptied; with no pair at all, only the first row says
        // there are none yet.
        if (i < pairs.size()) {
            pair = noteNames_.Get(pairs[i].dueKey) + " → " + noteNames_.Get(pairs[i].pressedKey);
            count = velunka::Times(pairs[i].count);
        } else if (i == 0) {
            pair = vcl::Tr("FormScoreDetails", "まだありません");
        }
        LabelConfused[i]->Caption = pair;
        LabelConfusedCount[i]->Caption = count;
    }
}

// A chord type's share is of the questions answered without a wrong press.
void TFormScoreDetails::ShowChords() {
    for (size_t i = 0; i < LabelChordCount.size(); ++i) {
        const velunka::ChordTally chord = shown_.Chord(static_cast<int>(i));
        LabelChordCount[i]->Caption = velunka::Times(chord.asked);
        // The chord's asked count stands as judged and its clean count as right.
        ShowShare(*LabelChordShare[i], {chord.asked, chord.clean});
    }
}

void TFormScoreDetails::ShowPlaces() {
    for (size_t i = 0; i < LabelPlaceCount.size(); ++i) {
        // Places start at 1, so row i shows place i + 1.
        const velunka::PressTally place = shown_.Place(static_cast<int>(i + 1));
        LabelPlaceCount[i]->Caption = velunka::Times(place.judged);
        ShowShare(*LabelPlaceShare[i], place);
    }
}
