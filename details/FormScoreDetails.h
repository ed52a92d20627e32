// The score details window: beside the main window, not modal, it shows what ScoreDetails holds
// for the session, or with what the journal kept of a longer period, and follows every change.
#pragma once

#include <array>

#include "details/ScoreDetails.h"
#include "details/ScoreDetailsDesign.h"
#include "journal/Journal.h"
#include "journal/Period.h"
#include "vcl/Vcl.h"

class TFormScoreDetails : public vcl::TForm {
  public:
    // `details`, `journal` and `noteNames` (the note-name table) belong to the owner and outlive
    // the window.
    TFormScoreDetails(vcl::TComponent* AOwner, velunka::ScoreDetails& details,
                      velunka::Journal& journal, const vcl::TStrings& noteNames);

    vcl::TLabel* LabelKey = nullptr;
    std::array<vcl::TLabel*, velunka::kConfusedRows> LabelConfused{};
    std::array<vcl::TLabel*, velunka::kConfusedRows> LabelConfusedCount{};
    std::array<vcl::TLabel*, velunka::kChordRows> LabelChordCount{};
    std::array<vcl::TLabel*, velunka::kChordRows> LabelChordShare{};
    std::array<vcl::TLabel*, velunka::kPlaceRows> LabelPlaceCount{};
    std::array<vcl::TLabel*, velunka::kPlaceRows> LabelPlaceShare{};
    vcl::TComboBox* ComboBoxPeriod = nullptr;
    vcl::TLabel* LabelDaysMost = nullptr;
    vcl::TLabel* LabelJournal = nullptr;

    void FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseLeave(vcl::TObject* Sender);
    void ComboBoxPeriodChange(vcl::TObject* Sender);
    // Shows again what the journal keeps, after it changed.
    void ShowKeptAgain();
    // Draws every figure as the details hold them now.
    void ShowFigures();

  private:
    void ShowKeyLine();
    void ShowConfusions();
    void ShowChords();
    void ShowPlaces();
    void ShowDays();
    // Reads again what the journal kept of the period chosen.
    void ReadKept();

    const velunka::ScoreDetails& details_;
    velunka::Journal& journal_;
    velunka::Period period_ = velunka::Period::Session;
    velunka::Journal::History kept_;
    // The period's figures as shown: the kept ones and the session's.
    velunka::ScoreDetails shown_;
    const vcl::TStrings& noteNames_;
    int hoveredKey_ = -1;
};
