/*
 * Computes where a side window opens: Fit clamps one axis into the work area, and PlaceBeside
 * takes a kept place or a side of the main window, then clamps it.
 */
#include "details/WindowPlacement.h"

#include <algorithm>

namespace velunka {

namespace {

constexpr int kGap = 6;

// With area 0 to 1920 and length 648, start 1500 gives 1272; when length exceeds the area, the max
// wins and the start is areaStart.
int Fit(int start, int length, int areaStart, int areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

WindowPlace PlaceBeside(int width, int height, const vcl::TRect& main, const vcl::TRect& workArea,
                        std::optional<WindowPlace> kept) {
    const int top = Fit(kept ? kept->top : main.Top, height, workArea.Top, workArea.Bottom);
    if (kept) return {Fit(kept->left, width, workArea.Left, workArea.Right), top};
    const int right = main.Right + kGap;
    const int left = main.Left - kGap - width;
    if (right + width <= workArea.Right) return {right, top};
    if (left >= workArea.Left) return {left, top};
    // Neither side has room: the side that covers less of the main window.
    const int fittedRight = Fit(right, width, workArea.Left, workArea.Right);
    const int fittedLeft = Fit(left, width, workArea.Left, workArea.Right);
    const int coveredByRight = main.Right - fittedRight;
    const int coveredByLeft = fittedLeft + width - main.Left;
    return {coveredByLeft < coveredByRight ? fittedLeft : fittedRight, top};
}

}  // namespace velunka
