// The score details window: beside the main window, not modal, it shows what ScoreDetails holds
// and follows every change of it.
#pragma once

#include <array>

#include "details/ScoreDetails.h"
#include "details/ScoreDetailsDesign.h"
#include "vcl/Vcl.h"

class TFormScoreDetails : public vcl::TForm {
  public:
    // `details` and `noteNames` (the note-name table) belong to the owner and outlive the window.
    TFormScoreDetails(vcl::TComponent* AOwner, velunka::ScoreDetails& details,
                      const vcl::TStrings& noteNames);

    vcl::TLabel* LabelKey = nullptr;
    std::array<vcl::TLabel*, velunka::kConfusedRows> LabelConfused{};
    std::array<vcl::TLabel*, velunka::kConfusedRows> LabelConfusedCount{};
    std::array<vcl::TLabel*, velunka::kChordRows> LabelChordCount{};
    std::array<vcl::TLabel*, velunka::kChordRows> LabelChordShare{};
    std::array<vcl::TLabel*, velunka::kPlaceRows> LabelPlaceCount{};
    std::array<vcl::TLabel*, velunka::kPlaceRows> LabelPlaceShare{};

    void FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseLeave(vcl::TObject* Sender);
    // Draws every figure as the details hold them now.
    void ShowFigures();

  private:
    void ShowKeyLine();
    void ShowConfusions();
    void ShowChords();
    void ShowPlaces();

    const velunka::ScoreDetails& details_;
    const vcl::TStrings& noteNames_;
    int hoveredKey_ = -1;
};
