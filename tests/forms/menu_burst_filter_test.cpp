// The events of a pass that wait for the next one: those after a key or a
// button has reached an open menu, and only those, in their order.
#include <gtest/gtest.h>

#include <vector>

#include "menu_burst_filter.h"

namespace {

using velmor::BurstEvent;

constexpr BurstEvent key_or_button = BurstEvent::key_or_button, other = BurstEvent::other;
constexpr bool open = true, closed = false, held = true, through = false;

struct Read {
    BurstEvent event;
    bool menu_open;
    bool held;
};

struct Case {
    const char* name;
    std::vector<std::vector<Read>> passes;
};

const Case cases[] = {
    {"no menu open",
     {{{key_or_button, closed, through},
       {key_or_button, closed, through},
       {other, closed, through}}}},
    {"pointer moves over an open menu",
     {{{other, open, through}, {other, open, through}, {other, open, through}}}},
    {"a key reaches the open menu",
     {{{other, open, through},
       {key_or_button, open, through},
       {other, open, held},
       {key_or_button, open, held}}}},
    // The press opens the menu: its release still goes to the menu at once.
    {"the press that opens a menu",
     {{{key_or_button, closed, through}, {key_or_button, open, through}, {other, open, held}}}},
    // The menu has closed, but nothing may overtake what is held.
    {"after the menu has closed",
     {{{key_or_button, open, through}, {other, closed, held}, {key_or_button, closed, held}}}},
    {"each pass starts afresh",
     {{{key_or_button, open, through}, {key_or_button, open, held}},
      {{key_or_button, open, through}, {key_or_button, closed, held}},
      {{key_or_button, closed, through}, {other, closed, through}}}},
};

TEST(MenuBurstFilter, HoldsTheRestOfAPassAfterAKeyOrButtonReachesAnOpenMenu) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmor::MenuBurstFilter filter;
        for (size_t pass = 0; pass < c.passes.size(); ++pass) {
            filter.pass_started();
            for (size_t k = 0; k < c.passes[pass].size(); ++k) {
                const Read& read = c.passes[pass][k];
                EXPECT_EQ(filter.hold(read.event, read.menu_open), read.held)
                    << "pass " << pass << ", event " << k;
            }
        }
    }
}

}  // namespace
