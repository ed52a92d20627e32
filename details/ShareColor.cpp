#include "details/ShareColor.h"

#include <algorithm>

namespace velunka {

namespace {

constexpr int kBlackKeyShadePercent = 60;

int Channel(std::int64_t part, std::int64_t whole) {
    return static_cast<int>(std::min<std::int64_t>(255, 510 * part / whole));
}

vcl::TColor Shaded(vcl::TColor color, int percent) {
    return vcl::RGB(vcl::RedOf(color) * percent / 100, vcl::GreenOf(color) * percent / 100,
                    vcl::BlueOf(color) * percent / 100);
}

}  // namespace

// Red falls from full only once more than half is right, green rises to full at half.
vcl::TColor ShareColor(const PressTally& tally) {
    if (tally.judged <= 0) return kNeverAskedColor;
    const std::int64_t wrong = tally.judged - tally.right;
    return vcl::RGB(Channel(wrong, tally.judged), Channel(tally.right, tally.judged), 0);
}

vcl::TColor KeyColor(const PressTally& tally, bool black) {
    if (!black) return ShareColor(tally);
    if (tally.judged <= 0) return kNeverAskedBlackKeyColor;
    return Shaded(ShareColor(tally), kBlackKeyShadePercent);
}

}  // namespace velunka
