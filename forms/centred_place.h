// Where a window stands centred over a box of the screen, apart from the
// toolkit.
#pragma once

#include <algorithm>

#include "widget_box.h"

namespace velmor {

struct ScreenPoint {
    int x, y;
    bool operator==(const ScreenPoint& o) const { return x == o.x && y == o.y; }
};

// The top left corner of a window of `size` centred over `over`, moved
// into `screen` where it would stand out of it (to its top left corner
// when it is larger): a window the user must reach stays on the screen.
constexpr ScreenPoint centred_over(FormSize size, WidgetBox over, WidgetBox screen) {
    const auto into = [](int at, int length, int start, int room) {
        return std::max(start, std::min(at, start + room - length));
    };
    return {into(over.x + (over.w - size.w) / 2, size.w, screen.x, screen.w),
            into(over.y + (over.h - size.h) / 2, size.h, screen.y, screen.h)};
}

}  // namespace velmor
