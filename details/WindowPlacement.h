// Where a window opens so that it lies wholly on the screen.
#pragma once

#include <optional>

#include "vcl/Graphics.h"

namespace velunka {

struct WindowPlace {
    int left;
    int top;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The corner of a window of `width` x `height` beside the main window (`main`): on its right,
// top edges level, where the work area has room; else on its left; else on the side where it
// covers less of the main window. A place kept from an earlier run wins when given. Every place
// is moved as little as needed to lie within the work area (to its top-left corner when the
// window is larger).
WindowPlace PlaceBeside(int width, int height, const vcl::TRect& main, const vcl::TRect& workArea,
                        std::optional<WindowPlace> kept);

}  // namespace velunka
