#include "details/FormScoreDetails.h"

#include "details/FigureTexts.h"
#include "details/KeyboardPicture.h"
#include "details/ShareColor.h"

namespace {

using velunka::Bind;
using velunka::RowName;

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
                                     const vcl::TStrings& noteNames)
    : vcl::TForm(AOwner), details_(details), noteNames_(noteNames) {
    velunka::LoadDesign(*this, velunka::ScoreDetailsDesign());
    Bind(*this, LabelKey, "LabelKey");
    BindRows(*this, LabelConfused, "LabelConfused");
    BindRows(*this, LabelConfusedCount, "LabelConfusedCount");
    BindRows(*this, LabelChordCount, "LabelChordCount");
    BindRows(*this, LabelChordShare, "LabelChordShare");
    BindRows(*this, LabelPlaceCount, "LabelPlaceCount");
    BindRows(*this, LabelPlaceShare, "LabelPlaceShare");
    OnMouseMove = [this](vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
        FormMouseMove(Sender, Shift, X, Y);
    };
    OnMouseLeave = [this](vcl::TObject* Sender) { FormMouseLeave(Sender); };

    velunka::DrawOctaveNames(*Canvas());
    ShowFigures();
    details.OnChange = [this] { ShowFigures(); };
}

void TFormScoreDetails::FormMouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y) {
    const int key = velunka::PictureKeyAt(X, Y);
    if (key == hoveredKey_) return;
    hoveredKey_ = key;
    ShowKeyLine();
}

void TFormScoreDetails::FormMouseLeave(vcl::TObject*) {
    hoveredKey_ = -1;
    ShowKeyLine();
}

void TFormScoreDetails::ShowFigures() {
    velunka::DrawKeyboardPicture(*Canvas(), details_);
    ShowKeyLine();
    ShowConfusions();
    ShowChords();
    ShowPlaces();
}

void TFormScoreDetails::ShowKeyLine() {
    if (hoveredKey_ < 0) {
        LabelKey->Caption = vcl::Tr("FormScoreDetails", velunka::kKeyLineHint);
        return;
    }
    LabelKey->Caption = velunka::KeyLine(noteNames_.Get(hoveredKey_), details_.Note(hoveredKey_));
}

void TFormScoreDetails::ShowConfusions() {
    const std::vector<velunka::Confusion> pairs = details_.MostConfused(velunka::kConfusedRows);
    for (size_t i = 0; i < LabelConfused.size(); ++i) {
        std::string pair;
        std::string count;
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
        const velunka::ChordTally chord = details_.Chord(static_cast<int>(i));
        LabelChordCount[i]->Caption = velunka::Times(chord.asked);
        ShowShare(*LabelChordShare[i], {chord.asked, chord.clean});
    }
}

void TFormScoreDetails::ShowPlaces() {
    for (size_t i = 0; i < LabelPlaceCount.size(); ++i) {
        const velunka::PressTally place = details_.Place(static_cast<int>(i + 1));
        LabelPlaceCount[i]->Caption = velunka::Times(place.judged);
        ShowShare(*LabelPlaceShare[i], place);
    }
}
