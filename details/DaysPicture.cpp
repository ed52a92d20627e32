/*
 * Draws the per-day bars on a navy panel with axes and names every fifth day under its column. For
 * each day's entry it then draws one bar in the share area and one in the count area, set side by
 * side by pattern within the day's column.
 */
#include "details/DaysPicture.h"

#include <algorithm>
#include <string>

namespace velunka {

namespace {

// 560 pixels over 30 days gives 18 a column, room for 2 pixels of margin and three 5-pixel bars.
constexpr int kColumnWidth = (kDaysRight - kDaysLeft) / kDaysShown;
constexpr int kBarWidth = 5;
constexpr int kDayNameHeight = 10;
// Every fifth day is named under its column, counted back from the last.
constexpr int kNamedEvery = 5;

void Line(vcl::TCanvas& canvas, int left, int top, int right, int bottom, vcl::TColor color) {
    canvas.Pen->Color = color;
    canvas.Brush->Color = color;
    canvas.Rectangle(left, top, right, bottom);
}

// "12/3" of "2026-12-03".
std::string DayName(const std::string& day) {
    if (day.size() != 10) return day;
    return std::to_string(std::stoi(day.substr(5, 2))) + "/" +
           std::to_string(std::stoi(day.substr(8, 2)));
}

}  // namespace

std::int64_t DrawDaysPicture(vcl::TCanvas& canvas, const std::vector<DayFigures>& days) {
    canvas.Brush->Style = vcl::bsSolid;
    canvas.Brush->Color = vcl::clNavy;
    canvas.FillRect(
        {kDaysLeft - 1, kShareTop - 1, kDaysRight + 2, kDayNameTop + kDayNameHeight + 2});
    // A gray line across the middle of the share area, at y 530, marks 50%.
    Line(canvas, kDaysLeft, (kShareTop + kShareBottom) / 2, kDaysRight,
         (kShareTop + kShareBottom) / 2 + 1, vcl::clGray);
    Line(canvas, kDaysLeft - 1, kShareTop, kDaysLeft, kShareBottom + 1, vcl::clWhite);
    Line(canvas, kDaysLeft - 1, kShareBottom, kDaysRight, kShareBottom + 1, vcl::clWhite);
    Line(canvas, kDaysLeft - 1, kCountTop, kDaysLeft, kCountBottom + 1, vcl::clWhite);
    Line(canvas, kDaysLeft - 1, kCountBottom, kDaysRight, kCountBottom + 1, vcl::clWhite);

    // Adjacent entries of one day fold into one name, so a day's entries must come together; most
    // is the largest judged count of any single entry.
    std::vector<std::string> names;
    std::int64_t most = 0;
    for (const DayFigures& figures : days) {
        if (names.empty() || names.back() != figures.day) names.push_back(figures.day);
        most = std::max(most, figures.judged);
    }
    // The last day stands at the right end.
    const int firstColumn = kDaysShown - static_cast<int>(names.size());
    canvas.Font->Height = kDayNameHeight;
    canvas.Font->Color = vcl::clSilver;
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = firstColumn + static_cast<int>(i);
        // Counted back from the last day: with 12 days, indexes 11, 6 and 1 are named.
        if ((names.size() - 1 - i) % kNamedEvery != 0) continue;
        canvas.Brush->Color = vcl::clNavy;
        canvas.TextOut(kDaysLeft + column * kColumnWidth, kDayNameTop, DayName(names[i]));
    }
    size_t day = 0;
    for (const DayFigures& figures : days) {
        while (names[day] != figures.day) ++day;
        // Nothing judged draws no bar, which also keeps the division by judged from being by zero.
        if (figures.judged <= 0) continue;
        const int pattern = static_cast<int>(figures.pattern);
        const int left = kDaysLeft + (firstColumn + static_cast<int>(day)) * kColumnWidth + 2 +
                         pattern * kBarWidth;
        // 9 right of 12 judged gives 100 * 9 / 12 = 75 pixels above the baseline.
        const int share =
            static_cast<int>((kShareBottom - kShareTop) * figures.right / figures.judged);
        // Scaled to the most: 12 answers with a most of 40 are 50 * 12 / 40 = 15 pixels, and any
        // answer shows at least 1 pixel.
        const int count = static_cast<int>(
            std::max<std::int64_t>(1, (kCountBottom - kCountTop) * figures.judged / most));
        const vcl::TColor color = kPatternColors[static_cast<size_t>(pattern)];
        Line(canvas, left, kShareBottom - share, left + kBarWidth, kShareBottom, color);
        Line(canvas, left, kCountBottom - count, left + kBarWidth, kCountBottom, color);
    }
    return most;
}

}  // namespace velunka
