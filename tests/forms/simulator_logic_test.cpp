// The simulator panels' arithmetic, without a display.
#include <gtest/gtest.h>

#include <climits>

#include "simulator_logic.h"

using namespace velmor::simulator;

namespace {

// value_colour maps 1 to 216 and 0 to 95; every other value, negatives included, gives 88.
TEST(SimulatorOutput, ValueColours) {
    struct Case {
        int value;
        int colour;
    };
    const Case cases[] = {{1, 216}, {0, 95}, {2, 88}, {-1, 88}, {7, 88}};
    for (const Case& c : cases) EXPECT_EQ(value_colour(c.value), c.colour) << c.value;
}

// The cases fit (h - 85) / 16 capped at max_boxes: 485 gives 400 / 16 = 25, 101 gives 1 and 100
// gives 0. INT_MIN yields 0 and INT_MAX yields max_boxes without overflow.
TEST(SimulatorOutput, BoxesPerPage) {
    struct Case {
        int h;
        int boxes;
    };
    const Case cases[] = {{485, 25},
                          {101, 1},
                          {100, 0},
                          {85, 0},
                          {60, 0},
                          {0, 0},
                          {INT_MIN, 0},
                          {INT_MAX, max_boxes},
                          {85 + 16 * max_boxes + 15, max_boxes}};
    for (const Case& c : cases) EXPECT_EQ(boxes_per_page(c.h), c.boxes) << c.h;
}

// Adding moves to the new signal's page, count / per_page: 25 / 25 = 1 and 30 / 25 = 1. A per_page
// of zero or less leaves the page as it is.
TEST(SimulatorOutput, Paging) {
    struct Case {
        const char* what;
        int page;
        int count;
        int per_page;
        int after;
    };
    // Adding to `count` signals.
    const Case adds[] = {
        {"the 25th stays on page 0", 0, 24, 25, 0},
        {"the 26th moves to page 1", 0, 25, 25, 1},
        {"back on page 0, the 31st moves one page on", 0, 30, 25, 1},
        {"already on the new signal's page", 1, 30, 25, 1},
        {"no boxes: stays", 0, 40, 0, 0},
        {"negative per page: stays", 0, 40, -3, 0},
    };
    for (const Case& c : adds)
        EXPECT_EQ(page_after_add(c.page, c.count, c.per_page), c.after) << c.what;
    // Next goes to the last page, (count - 1) / per_page, so 26 signals reach page 1 and 25 stay
    // on 0; previous stops at 0.
    const Case nexts[] = {
        {"to the last page", 0, 26, 25, 1},
        {"on the last page", 1, 26, 25, 1},
        {"exactly one full page", 0, 25, 25, 0},
        {"no signal", 0, 0, 25, 0},
        {"no boxes", 0, 40, 0, 0},
    };
    for (const Case& c : nexts)
        EXPECT_EQ(page_after_next(c.page, c.count, c.per_page), c.after) << c.what;
    EXPECT_EQ(page_after_previous(0), 0);
    EXPECT_EQ(page_after_previous(3), 2);
}

// A box holds signal page × per_page + box, or -1 when the box lies past per_page or the signal
// past count: 1 × 25 + 0 = 25 fits 26 signals, while 26 does not.
TEST(SimulatorOutput, SignalOfEachBox) {
    EXPECT_EQ(signal_of_box(0, 1, 25, 26), 25);
    EXPECT_EQ(signal_of_box(1, 1, 25, 26), -1);
    EXPECT_EQ(signal_of_box(24, 0, 25, 26), 24);
    EXPECT_EQ(signal_of_box(25, 0, 25, 26), -1);  // no such box
    EXPECT_EQ(signal_of_box(0, 0, 0, 5), -1);
}

// go_step returns 1 or 0 for each checked mark, then clears every mark that is not sticky.
TEST(SimulatorInput, GoKeepsOnlyStickySignals) {
    struct Case {
        std::vector<bool> checked, sticky;
        std::vector<int> values;
        std::vector<bool> after;
    };
    const Case cases[] = {
        {{true, true}, {true, false}, {1, 1}, {true, false}},
        {{false, true, true}, {true, true, false}, {0, 1, 1}, {false, true, false}},
        {{}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<bool> checked = c.checked;
        EXPECT_EQ(go_step(checked, c.sticky), c.values);
        EXPECT_EQ(checked, c.after);
    }
}

}  // namespace
