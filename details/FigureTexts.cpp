#include "details/FigureTexts.h"

namespace velunka {

namespace {

std::string Percent(const PressTally& tally) {
    return std::to_string(tally.right * 100 / tally.judged) + "%";
}

}  // namespace

std::string Times(std::int64_t count) {
    return std::to_string(count) + "回";
}

std::string SharePercent(const PressTally& tally) {
    return tally.judged > 0 ? Percent(tally) : "－";
}

std::string KeyLine(const std::string& noteName, const PressTally& tally) {
    if (tally.judged <= 0) return noteName + ": まだ出題されていません";
    return noteName + ": " + Times(tally.judged) + "中 " + Times(tally.right) + "正解 (" +
           Percent(tally) + ")";
}

}  // namespace velunka
