// The polling loop hands each changed widget over once, in order, and ends
// when its handler says so or after the turn that finds the window closed.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <vector>

#include "polling_loop.h"
#include "x_driver.h"

namespace {

TEST(PollingLoop, EndsOnTheHandlersWordOrAClosedWindow) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "window closed" : "handler stops");
        Fl_Window window(200, 100, "loop");
        Fl_Button first(10, 10, 80, 30, "first");
        Fl_Button last(100, 10, 80, 30, "last");
        window.end();
        window.show();
        // Buttons without callbacks of their own queue themselves.
        first.do_callback();
        last.do_callback();
        if (closed) window.hide();  // as the window manager's close does
        std::vector<Fl_Widget*> handed;
        velmor::poll_window(window, [&](Fl_Widget* w) {
            handed.push_back(w);
            return w != &last;
        });
        // A closed window still gets the widget read in that turn, and no
        // turn follows.
        const std::vector<Fl_Widget*> expected =
            closed ? std::vector<Fl_Widget*>{&first} : std::vector<Fl_Widget*>{&first, &last};
        EXPECT_EQ(handed, expected);
        window.hide();
        Fl::check();
    }
}

}  // namespace
