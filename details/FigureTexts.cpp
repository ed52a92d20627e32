/*
 * Turns tallies into the score details' texts, passing counts to the translator as its plural
 * count.
 */
#include "details/FigureTexts.h"

#include <algorithm>
#include <limits>

#include "vcl/Translate.h"

namespace velunka {

namespace {

// Clamps to the largest int, the type of the plural count handed to the translator.
int Count(std::int64_t count) {
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// Integer division rounds down: 9 right of 12 gives 75, 2 of 3 gives 66; judged must be above
// zero.
std::string PercentFigure(const PressTally& tally) {
    return std::to_string(tally.right * 100 / tally.judged);
}

}  // namespace

std::string Times(std::int64_t count) {
    return vcl::Tr("FormScoreDetails", "%n回", nullptr, Count(count));
}

std::string SharePercent(const PressTally& tally) {
    return tally.judged > 0 ? PercentFigure(tally) + "%" : vcl::Tr("FormScoreDetails", "－");
}

std::string KeyLine(const std::string& noteName, const PressTally& tally) {
    if (tally.judged <= 0) {
        return vcl::WithArguments(vcl::Tr("FormScoreDetails", "%1: まだ出題されていません"),
                                  {noteName});
    }
    // The right answers and the share stand in the sentence; its plural follows the questions.
    return vcl::WithArguments(
        vcl::Tr("FormScoreDetails", "%1: %n回中 %2回正解 (%3%)", nullptr, Count(tally.judged)),
        {noteName, std::to_string(tally.right), PercentFigure(tally)});
}

}  // namespace velunka
