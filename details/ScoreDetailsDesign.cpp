/*
 * Builds the description of the score details window as one flat list of labels and a combo box,
 * gathered part by part: keyboard heading and hints, the confused pairs, the chord and place
 * tables, the period choice, and the headings and scale of the days chart. Row labels are named by
 * RowName from a column prefix and a 1-based row number. The chord and place tables share
 * TablePart, which derives the count and share columns from the text column's left edge and width.
 * Fixed texts are marked with TrMark under the form's name.
 */
#include "details/ScoreDetailsDesign.h"

#include <string>

#include "details/DaysPicture.h"
#include "details/FigureTexts.h"
#include "journal/Period.h"

namespace velunka {

using namespace vcl;
using enum ComponentKind;

namespace {

// Row 1 of every table sits 18 pixels below the column headings at 220, and rows follow every 16
// pixels.
constexpr int kFirstRowTop = 238;
constexpr int kRowHeight = 16;

// In the order of kChordTypes.
constexpr std::array<const char*, kChordRows> kChordNames{
    TrMark("FormScoreDetails", "メジャー"),
    TrMark("FormScoreDetails", "マイナー"),
    TrMark("FormScoreDetails", "セブンス"),
    TrMark("FormScoreDetails", "マイナーセブンス"),
    TrMark("FormScoreDetails", "メジャーセブンス"),
    TrMark("FormScoreDetails", "ディミニッシュセブンス"),
    TrMark("FormScoreDetails", "マイナーセブンス♭5"),
    TrMark("FormScoreDetails", "オーギュメント"),
    TrMark("FormScoreDetails", "サスフォー"),
    TrMark("FormScoreDetails", "セブンスサスフォー"),
    TrMark("FormScoreDetails", "シックス"),
    TrMark("FormScoreDetails", "サスツー"),
    TrMark("FormScoreDetails", "マイナーシックス"),
};

// In the order of Period.
constexpr std::array<const char*, kPeriodCount> kPeriodNames{
    TrMark("FormScoreDetails", "この練習"), TrMark("FormScoreDetails", "今日"),
    TrMark("FormScoreDetails", "7日間"),    TrMark("FormScoreDetails", "30日間"),
    TrMark("FormScoreDetails", "すべて"),
};

// n is 1-based: row 1 at 238, row 5 at 302, and row 13, the last chord row, at 430, ending 12
// lower and above the days heading at 456.
int RowTop(int n) {
    return kFirstRowTop + (n - 1) * kRowHeight;
}

// clang-format off

ComponentDesign Heading(const std::string& name, Bounds bounds, const char* caption) {
    return {.kind = Label, .name = name, .bounds = bounds, .caption = caption, .color = clAqua,
            .font = Gothic(15, clMaroon, {fsUnderline})};
}

ComponentDesign ColumnHeading(const std::string& name, Bounds bounds, const char* caption) {
    return {.kind = Label, .name = name, .bounds = bounds, .caption = caption,
            .font = Gothic(12, clYellow)};
}

// autoSize is off in every row label so that a row keeps its given width whatever its caption.
ComponentDesign RowText(const std::string& name, Bounds bounds, const std::string& caption) {
    return {.kind = Label, .name = name, .bounds = bounds, .caption = caption,
            .font = Gothic(12, clWhite), .autoSize = false};
}

ComponentDesign RowFigure(const std::string& name, Bounds bounds, const std::string& caption) {
    return {.kind = Label, .name = name, .bounds = bounds, .caption = caption,
            .font = Gothic(12, clWhite), .alignment = taRightJustify, .autoSize = false};
}

// A share stands on its colour, centred: a right-aligned "%" would touch the edge.
ComponentDesign RowShare(const std::string& name, Bounds bounds) {
    // Each share cell starts as a dash on silver.
    return {.kind = Label, .name = name, .bounds = bounds,
            .caption = TrMark("FormScoreDetails", "－"), .color = clSilver,
            .font = Gothic(12, clBlack), .alignment = taCenter, .autoSize = false};
}

// Only text lies here: the keyboard is painted into the form, so the hint and the legend sit below
// it, at 150 and 172.
std::vector<ComponentDesign> KeyboardPart() {
    return {
        Heading("LabelKeyboardHeading", {20, 8, 105, 15},
                TrMark("FormScoreDetails", "音ごとの正解率")),
        {.kind = Label, .name = "LabelKey", .bounds = {40, 150, 560, 15},
         .caption = kKeyLineHint,
         .font = Gothic(15, clWhite), .autoSize = false},
        {.kind = Label, .name = "LabelLegend", .bounds = {40, 172, 560, 12},
         .caption = TrMark("FormScoreDetails",
                           "緑：いつも正解　黄：半分正解　赤：ほとんど不正解　灰色：まだ出題なし"),
         .font = Gothic(12, clSilver), .autoSize = false},
    };
}

std::vector<ComponentDesign> ConfusedPart() {
    std::vector<ComponentDesign> part{
        Heading("LabelConfusedHeading", {20, 196, 105, 15},
                TrMark("FormScoreDetails", "よく間違える音")),
        ColumnHeading("LabelConfusedPair", {20, 220, 66, 12},
                      TrMark("FormScoreDetails", "出題 → 答え")),
        ColumnHeading("LabelConfusedTimes", {155, 220, 24, 12}, TrMark("FormScoreDetails", "回数")),
    };
    // Five rows of an empty pair text and an empty right-aligned count, spanning 238 to 314.
    for (int n = 1; n <= kConfusedRows; ++n) {
        part.push_back(RowText(RowName("LabelConfused", n), {20, RowTop(n), 120, 12}, ""));
        part.push_back(RowFigure(RowName("LabelConfusedCount", n), {140, RowTop(n), 40, 12}, ""));
    }
    return part;
}

// A heading over rows of a text, a count and a share: "LabelChordName3", "LabelChordCount3",
// "LabelChordShare3" for the prefix "LabelChord".
struct CountAndShareTable {
    const char* prefix;
    int left;
    const char* heading;
    int headingWidth;
    const char* textHeading;
    const char* countHeading;
    int textWidth;
    std::vector<std::string> texts;
};

std::vector<ComponentDesign> TablePart(const CountAndShareTable& t) {
    const std::string prefix = t.prefix;
    // Columns follow from left and textWidth: the chord table (210, 160) puts counts at 370 and
    // shares at 420, ending at 460 before the place table at 480, which puts counts at 520 and
    // shares at 570, ending at 610 within the 640-wide client area.
    const int countLeft = t.left + t.textWidth;
    const int shareLeft = countLeft + 50;
    // The count heading ends at countLeft + 45, the right edge of the 45-wide figures below, so it
    // lines up with right-aligned numbers.
    ComponentDesign countHeading =
        ColumnHeading(prefix + "CountHeading", {countLeft + 21, 220, 24, 12}, t.countHeading);
    // Over the right edge of the figures, clear of the share's heading.
    countHeading.englishBounds = Bounds{countLeft + 8, 220, 37, 12};
    // The share heading, 36 wide from shareLeft + 4, ends where the 40-wide share cells end.
    std::vector<ComponentDesign> part{
        Heading(prefix + "Heading", {t.left, 196, t.headingWidth, 15}, t.heading),
        ColumnHeading(prefix + "NameHeading", {t.left, 220, 24, 12}, t.textHeading),
        countHeading,
        ColumnHeading(prefix + "ShareHeading", {shareLeft + 4, 220, 36, 12},
                      TrMark("FormScoreDetails", "正解率")),
    };
    // One row per text, so the chord table gets 13 rows and the place table 10, each count
    // starting at Times(0).
    for (int n = 1; n <= static_cast<int>(t.texts.size()); ++n) {
        part.push_back(RowText(RowName(prefix + "Name", n),
                               {t.left, RowTop(n), t.textWidth, 12},
                               t.texts[static_cast<size_t>(n - 1)]));
        part.push_back(
            RowFigure(RowName(prefix + "Count", n), {countLeft, RowTop(n), 45, 12}, Times(0)));
        part.push_back(RowShare(RowName(prefix + "Share", n), {shareLeft, RowTop(n), 40, 12}));
    }
    return part;
}

// The place captions are copied into strings because TablePart takes its texts as a vector.
std::vector<std::string> PlaceNames() {
    std::vector<std::string> names;
    static constexpr std::array<const char*, kPlaceRows> kPlaces{
        TrMark("FormScoreDetails", "1音目"), TrMark("FormScoreDetails", "2音目"),
        TrMark("FormScoreDetails", "3音目"), TrMark("FormScoreDetails", "4音目"),
        TrMark("FormScoreDetails", "5音目"), TrMark("FormScoreDetails", "6音目"),
        TrMark("FormScoreDetails", "7音目"), TrMark("FormScoreDetails", "8音目"),
        TrMark("FormScoreDetails", "9音目"), TrMark("FormScoreDetails", "10音目")};
    for (const char* place : kPlaces) names.emplace_back(place);
    return names;
}

// kChordNames is copied in its own order, so row n shows chord type n - 1.
std::vector<ComponentDesign> ChordPart() {
    return TablePart({.prefix = "LabelChord", .left = 210,
                      .heading = TrMark("FormScoreDetails", "和音の種類"), .headingWidth = 75,
                      .textHeading = TrMark("FormScoreDetails", "種類"),
                      .countHeading = TrMark("FormScoreDetails", "出題"),
                      .textWidth = 160, .texts = {kChordNames.begin(), kChordNames.end()}});
}

std::vector<ComponentDesign> PlacePart() {
    return TablePart({.prefix = "LabelPlace", .left = 480,
                      .heading = TrMark("FormScoreDetails", "連続音の位置"), .headingWidth = 90,
                      .textHeading = TrMark("FormScoreDetails", "位置"),
                      .countHeading = TrMark("FormScoreDetails", "回数"),
                      .textWidth = 40, .texts = PlaceNames()});
}

// The combo box is a fixed drop-down list with the input method off, listing kPeriodNames in the
// order of Period and starting at the first.
std::vector<ComponentDesign> PeriodPart() {
    return {
        {.kind = Label, .name = "LabelPeriod", .bounds = {440, 8, 36, 12}, .caption = TrMark("FormScoreDetails", "期間"),
         .font = Gothic(12, clYellow)},
        {.kind = ComboBox, .name = "ComboBoxPeriod", .bounds = {480, 4, 140, 20},
         .imeMode = imDisable, .items = {kPeriodNames.begin(), kPeriodNames.end()},
         .itemIndex = 0, .comboStyle = csDropDownList, .itemHeight = 12},
    };
}

ComponentDesign PatternKey(const std::string& name, int left, Pattern pattern,
                           const char* caption) {
    // The three pattern keys at 150, 200 and 250 are 44 wide, leaving 6 between them; each takes
    // its colour from kPatternColors by the enum's value.
    return {.kind = Label, .name = name, .bounds = {left, 458, 44, 12}, .caption = caption,
            .color = kPatternColors[static_cast<size_t>(pattern)], .font = Gothic(12, clBlack),
            .alignment = taCenter, .autoSize = false};
}

ComponentDesign ScaleText(const std::string& name, int top, const char* caption) {
    // Scale texts are 12 high, so a top 6 above a line centres the text on it; all end at 56,
    // right-aligned, left of the chart.
    return {.kind = Label, .name = name, .bounds = {4, top, 52, 12}, .caption = caption,
            .font = Gothic(12, clSilver), .alignment = taRightJustify, .autoSize = false};
}

// LabelDaysMost starts with no caption; LabelJournal runs 600 wide along the bottom at 664.
std::vector<ComponentDesign> DaysPart() {
    return {
        Heading("LabelDaysHeading", {20, 456, 90, 15}, TrMark("FormScoreDetails", "日ごとの成績")),
        PatternKey("LabelDaysSingle", 150, Pattern::Single, TrMark("FormScoreDetails", "単音")),
        PatternKey("LabelDaysSequence", 200, Pattern::Sequence, TrMark("FormScoreDetails", "連続音")),
        PatternKey("LabelDaysChord", 250, Pattern::Chord, TrMark("FormScoreDetails", "和音")),
        {.kind = Label, .name = "LabelDaysLegend", .bounds = {310, 458, 310, 12},
         .caption = TrMark("FormScoreDetails", "上：正解率　下：回答数　（練習した最近の30日）"),
         .font = Gothic(12, clSilver), .autoSize = false},
        ScaleText("LabelDaysShareTop", kShareTop - 6, "100%"),
        ScaleText("LabelDaysShareHalf", (kShareTop + kShareBottom) / 2 - 6, "50%"),
        ScaleText("LabelDaysShareNone", kShareBottom - 6, "0%"),
        ScaleText("LabelDaysMost", kCountTop - 6, ""),
        ScaleText("LabelDaysNone", kCountBottom - 6, TrMark("FormScoreDetails", "0回")),
        {.kind = Label, .name = "LabelJournal", .bounds = {20, 664, 600, 12}, .caption = "",
         .font = Gothic(12, clYellow), .autoSize = false},
    };
}

// clang-format on

}  // namespace

// The number is appended in plain decimal: "LabelPlaceName" and 10 give "LabelPlaceName10".
std::string RowName(const std::string& column, int n) {
    return column + std::to_string(n);
}

// Beside the main window, which ends at 969 on the screen.
FormDesign ScoreDetailsDesign() {
    // The outer bounds exceed the client area by 8 across and 27 down; left 975 leaves a gap of 6,
    // as PlaceBeside does.
    FormDesign design{
        .name = "FormScoreDetails",
        .caption = TrMark("FormScoreDetails", "成績の詳細"),
        .bounds = {975, 105, 648, 711},
        .clientWidth = 640,
        .clientHeight = 684,
        .color = clNavy,
        .font = Gothic(12),
    };
    // Parts are appended in this order: keyboard, confused pairs, chords, places, period, days.
    for (const auto& part :
         {KeyboardPart(), ConfusedPart(), ChordPart(), PlacePart(), PeriodPart(), DaysPart()}) {
        design.components.insert(design.components.end(), part.begin(), part.end());
    }
    return design;
}

}  // namespace velunka
