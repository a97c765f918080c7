// A window centred over a box stays on the screen.
#include <gtest/gtest.h>

#include "centred_place.h"

namespace {

using velmor::centred_over;
using velmor::ScreenPoint;

TEST(CentredPlace, CentresOverTheBoxAndStaysOnTheScreen) {
    constexpr velmor::FormSize window{600, 100};
    constexpr velmor::WidgetBox screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        velmor::WidgetBox over;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"inside", {150, 272, 950, 500}, {325, 472}},
        {"past the left and top", {-900, -450, 950, 500}, {0, 0}},
        {"past the right and bottom", {1000, 900, 950, 500}, {680, 924}},
        {"a box smaller than the window", {100, 100, 20, 20}, {0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centred_over(window, c.over, screen), c.expected);
    }
    // A screen that does not start at 0 (another monitor), smaller than the
    // window: its top left corner.
    EXPECT_EQ(centred_over(window, {1300, 0, 100, 50}, {1280, 0, 400, 80}), (ScreenPoint{1280, 0}));
}

}  // namespace
