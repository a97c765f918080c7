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

// A dialog's loop over the main window: the main window's widgets queued
// meanwhile (in the read that closed the dialog too) are not the dialog's;
// they wait in the queue for the main window's loop, in their order.
TEST(PollingLoop, LeavesTheWidgetsOfAnotherShownWindowQueued) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "dialog closed" : "dialog ended by its button");
        Fl_Window main_window(200, 100, "main");
        Fl_Button mode(10, 10, 80, 30, "mode");
        Fl_Button zoom(100, 10, 80, 30, "zoom");
        main_window.end();
        main_window.show();
        Fl_Window dialog(200, 100, "dialog");
        Fl_Button ok(10, 10, 80, 30, "ok");
        dialog.end();
        dialog.show();
        mode.do_callback();
        ok.do_callback();
        zoom.do_callback();
        if (closed) dialog.hide();
        std::vector<Fl_Widget*> handed;
        velmor::poll_window(dialog, [&](Fl_Widget* w) {
            if (w) handed.push_back(w);
            return w != &ok;
        });
        EXPECT_EQ(handed, closed ? std::vector<Fl_Widget*>{} : std::vector<Fl_Widget*>{&ok});
        std::vector<Fl_Widget*> left;
        while (Fl_Widget* w = Fl::readqueue()) left.push_back(w);
        const std::vector<Fl_Widget*> expected = closed ? std::vector<Fl_Widget*>{&mode, &ok, &zoom}
                                                        : std::vector<Fl_Widget*>{&mode, &zoom};
        EXPECT_EQ(left, expected);
        dialog.hide();
        main_window.hide();
        Fl::check();
    }
}

}  // namespace
