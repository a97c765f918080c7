// The wait window and the simulator panels of the real library, opened by
// panels_demo and driven as a user would; pixels and printed answers checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "forms_layouts.h"
#include "panels_driver.h"

namespace {

const Rgb blue{0, 0, 255}, yellow{255, 255, 0}, red{255, 0, 0};

using velmor::layouts::SimulatorInputPanel;
using velmor::layouts::SimulatorOutputPanel;

class Panels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
    }
    void start(const std::vector<std::string>& args) {
        run_ = std::make_unique<PanelsRun>(args, dir_);
    }
    void TearDown() override { run_.reset(); }

    ScratchDir dir_{"velmor_panels"};
    std::unique_ptr<PanelsRun> run_;
};

// Drawn before the task that follows takes any event; gone when destroyed.
TEST_F(Panels, WaitWindowShownDrawnAndHidden) {
    start({"wait", "Un travail @b 100%"});
    const unsigned long window = run_->wait_window("travail en cours ...");
    ASSERT_NE(window, 0u);
    const WindowSize size = window_size(window);
    namespace place = velmor::layouts::wait_window;
    EXPECT_EQ(size.width, place::form.w);
    EXPECT_EQ(size.height, place::form.h);
    const Box message = place::message;
    // The task blocks the event loop until "hide": a window not drawn
    // before it stays blank.
    const Frame frame = wait_frame(window, [&](const Frame& f) {
        return f.width == place::form.w && dark_pixels(f, message) > 50;
    });
    ASSERT_EQ(frame.width, place::form.w);
    EXPECT_GT(dark_pixels(frame, message), 50) << "the message is drawn";
    EXPECT_EQ(frame.at(300, 5), frame.at(5, 30)) << "one background";
    dir_.write("hide", "");
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"hidden"});
    EXPECT_TRUE(run_->wait_gone(window));
    EXPECT_TRUE(run_->running());
    dir_.write("quit", "");
    EXPECT_EQ(run_->wait(), 0);
}

// The wait window with Stop: higher, the message where it was, the button
// below it; the button, Escape or the close box asks the task to stop.
TEST_F(Panels, WaitWindowWithStopAsksTheTaskToStop) {
    namespace place = velmor::layouts::wait_window;
    const struct {
        const char* how;
        std::function<void(PanelsRun&, unsigned long)> ask;
    } ways[] = {
        {"Stop", [](PanelsRun& run, unsigned long w) { run.click(w, centre(place::stop_button)); }},
        {"Escape",
         [](PanelsRun& run, unsigned long w) {
             xdotool({"windowfocus", "--sync", std::to_string(w)});
             run.keys({"Escape"});
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        start({"stop", "Un travail"});
        const unsigned long window = run_->wait_window("travail en cours ...");
        ASSERT_NE(window, 0u);
        const WindowSize size = window_size(window);
        EXPECT_EQ(size.width, place::stoppable_form.w);
        EXPECT_EQ(size.height, place::stoppable_form.h);
        const Frame frame = wait_frame(window, [&](const Frame& f) {
            return f.width == place::stoppable_form.w && dark_pixels(f, place::message) > 20 &&
                   dark_pixels(f, place::stop_button) > 20;
        });
        ASSERT_EQ(frame.width, place::stoppable_form.w) << "message and button drawn";
        way.ask(*run_, window);
        EXPECT_EQ(run_->answers(1), std::vector<std::string>{"stopped"});
        EXPECT_EQ(run_->wait(), 0);
    }
}

// Places in an input panel of height 300 moved right by x: the check
// boxes of signal i (from 0), 16 pixels a line, and the buttons.
struct InputPlaces {
    int x = 0, h = 300;
    SimulatorInputPanel panel() const { return {x, h}; }
    int signal_x() const { return panel().signals().x + 10; }
    int sticky_x() const { return panel().sticky().x + 10; }
    static int line_y(int i) { return SimulatorInputPanel{0, 0}.signals().y + 9 + 16 * i; }
    Point signal(int i) const { return {signal_x(), line_y(i)}; }
    Point sticky(int i) const { return {sticky_x(), line_y(i)}; }
    Point go() const { return centre(panel().go_button()); }
    Point init() const { return centre(panel().init_button()); }
    Point quit() const { return centre(panel().quit_button()); }
};

bool checked(const Frame& frame, int box_x, int i) {
    for (int y = InputPlaces::line_y(i) - 4; y < InputPlaces::line_y(i) + 5; ++y)
        for (int x = box_x - 4; x < box_x + 5; ++x)
            if (frame.dark(x, y)) return true;
    return false;
}

TEST_F(Panels, InputPanelGoWithStickyAndNonStickySignals) {
    start({"input", "300", "1", "0", "1"});
    const unsigned long window = run_->wait_window("Inputs Pannel");
    ASSERT_NE(window, 0u);
    const InputPlaces at;
    // The marks set by eval, then GO: nothing is sticky, so all go.
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(1), "go 1 0 1");
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(2), "go 0 0 0");

    run_->click(window, at.signal(0));
    run_->click(window, at.signal(1));
    run_->click(window, at.sticky(0));
    const Frame marked = wait_frame(window, [&](const Frame& i) {
        return checked(i, at.signal_x(), 0) && checked(i, at.signal_x(), 1) &&
               checked(i, at.sticky_x(), 0);
    });
    EXPECT_TRUE(checked(marked, at.signal_x(), 1));
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(3), "go 1 1 0");
    const Frame after =
        wait_frame(window, [&](const Frame& i) { return !checked(i, at.signal_x(), 1); });
    EXPECT_TRUE(checked(after, at.signal_x(), 0)) << "the sticky signal stays checked";
    EXPECT_FALSE(checked(after, at.signal_x(), 1));
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(4), "go 1 0 0");

    run_->click(window, at.init());
    EXPECT_EQ(run_->answer(5), "init");
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(6), "go 0 0 0");
    run_->click(window, at.quit());
    EXPECT_EQ(run_->answer(7), "quit");
    EXPECT_EQ(run_->wait(), 0);
}

// Over two seconds of waiting for a button the panel uses far less than
// one core.
TEST_F(Panels, InputPanelWaitLeavesTheProcessorFree) {
    start({"input", "300", "0"});
    const unsigned long window = run_->wait_window("Inputs Pannel");
    ASSERT_NE(window, 0u);
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    // The measure is the point of the test: two seconds of waiting.
    const long before = run_->cpu_ticks();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LT(run_->cpu_ticks() - before, ticks_per_second * 2 / 10);
    run_->click(window, InputPlaces().quit());
    EXPECT_EQ(run_->answer(1), "quit");
    EXPECT_EQ(run_->wait(), 0);
}

TEST_F(Panels, InputPanelClosedCountsAsQuit) {
    start({"input", "300", "0"});
    const unsigned long window = run_->wait_window("Inputs Pannel");
    ASSERT_NE(window, 0u);
    close_window(window);
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"quit"});
    EXPECT_EQ(run_->wait(), 0);
}

// The colour beside each name of an output panel moved right by x, top to
// bottom: the box column's pixel in the middle of each band of rows that
// holds the name's ink.
std::vector<Rgb> row_colours(const Frame& frame, int x) {
    std::vector<Rgb> colours;
    int band_top = -1;
    for (int y = 32; y < frame.height - 40; ++y) {
        bool ink = false;
        for (int i = x + 24; i < x + 195 && !ink; ++i) ink = frame.dark(i, y);
        if (ink && band_top < 0) band_top = y;
        if (!ink && band_top >= 0) {
            colours.push_back(frame.at(x + 12, (band_top + y - 1) / 2));
            band_top = -1;
        }
    }
    return colours;
}

// Signals valued n % 2 from n = first up to n = last - 1.
std::vector<Rgb> alternating(int first, int last) {
    std::vector<Rgb> colours;
    for (int n = first; n < last; ++n) colours.push_back(n % 2 ? blue : yellow);
    return colours;
}

// 26 signals in a panel of 25 boxes a page: the last one, red until it gets
// a value, moves the panel to page 2; "-" and "+" go back and forth.
TEST_F(Panels, OutputPanelPagesAndColours) {
    start({"output", "485", "26"});
    const unsigned long window = run_->wait_window("Outputs");
    ASSERT_NE(window, 0u);
    const SimulatorOutputPanel at{0, 485, true};
    const Point minus = centre(at.minus_button()), plus = centre(at.plus_button());
    const std::vector<Rgb> page_2{red}, page_1 = alternating(0, 25);
    auto on = [](const std::vector<Rgb>& page) {
        return [&page](const Frame& i) { return row_colours(i, 0) == page; };
    };
    EXPECT_TRUE(on(page_2)(wait_frame(window, on(page_2))));
    run_->click(window, minus);
    EXPECT_TRUE(on(page_1)(wait_frame(window, on(page_1))));
    run_->click(window, minus);  // on the first page
    run_->click(window, plus);
    EXPECT_TRUE(on(page_2)(wait_frame(window, on(page_2))));
    run_->click(window, plus);  // on the last page
    run_->click(window, minus);
    EXPECT_TRUE(on(page_1)(wait_frame(window, on(page_1))));
    close_window(window);
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"closed"});
    EXPECT_EQ(run_->wait(), 0);
}

// A full page: each box is level with its own name down to the 25th (the
// values alternate, so a box beside the next or previous name shows), and
// no line needs the list's scrollbar.
TEST_F(Panels, OutputPanelBoxesBesideTheirNames) {
    start({"output", "485", "25"});
    const unsigned long window = run_->wait_window("Outputs");
    ASSERT_NE(window, 0u);
    std::vector<Rgb> expected = alternating(0, 24);
    expected.push_back(red);
    const Frame frame =
        wait_frame(window, [&](const Frame& i) { return row_colours(i, 0) == expected; });
    EXPECT_TRUE(row_colours(frame, 0) == expected);
    int scrollbar_ink = 0;
    for (int y = 32; y < 445; ++y)
        for (int x = 201; x < 215; ++x) scrollbar_ink += frame.dark(x, y);
    EXPECT_EQ(scrollbar_ink, 0) << "a scrollbar is shown";
    close_window(window);
    EXPECT_EQ(run_->wait(), 0);
}

// Each addition shows its page's names once, not once more per addition.
TEST_F(Panels, OutputPanelListsEachNameOnce) {
    start({"output", "485", "3"});
    const unsigned long window = run_->wait_window("Outputs");
    ASSERT_NE(window, 0u);
    auto names = [](const Frame& frame) {
        int bands = 0;
        bool previous = false;
        for (int y = 33; y < 410; ++y) {
            bool any = false;
            for (int x = 24; x < 200 && !any; ++x) any = frame.dark(x, y);
            if (any && !previous) ++bands;
            previous = any;
        }
        return bands;
    };
    const Frame frame = wait_frame(window, [](const Frame& i) {
        const std::vector<Rgb> rows = row_colours(i, 0);
        return rows.size() >= 3 && rows[2] == red;
    });
    EXPECT_EQ(names(frame), 3);
    close_window(window);
    EXPECT_EQ(run_->wait(), 0);
}

// Too low for one box: the page buttons and additions still work.
TEST_F(Panels, OutputPanelTooLowForOneLine) {
    start({"output", "90", "5"});
    const unsigned long window = run_->wait_window("Outputs");
    ASSERT_NE(window, 0u);
    const SimulatorOutputPanel at{0, 90, true};
    run_->click(window, centre(at.plus_button()));
    run_->click(window, centre(at.minus_button()));
    run_->click(window, centre(at.plus_button()));
    EXPECT_TRUE(run_->running());
    close_window(window);
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"closed"});
    EXPECT_EQ(run_->wait(), 0);
}

// Both panels in one caller's window: "+" and "-" act while the input
// panel waits; the panels take their widgets with them when they go.
TEST_F(Panels, EmbeddedPanels) {
    start({"embedded", "200", "10"});
    const unsigned long window = run_->wait_window("Panels");
    ASSERT_NE(window, 0u);
    const SimulatorOutputPanel out{400, 200, false};
    // 7 boxes a page: signals 8 to 10 on page 2.
    auto on_page_2 = [&](const Frame& i) { return row_colours(i, out.x) == alternating(7, 10); };
    auto on_page_1 = [&](const Frame& i) { return row_colours(i, out.x) == alternating(0, 7); };
    EXPECT_TRUE(on_page_2(wait_frame(window, on_page_2)));
    run_->click(window, centre(out.minus_button()));
    EXPECT_TRUE(on_page_1(wait_frame(window, on_page_1)));
    run_->click(window, centre(out.plus_button()));
    EXPECT_TRUE(on_page_2(wait_frame(window, on_page_2)));

    InputPlaces at;
    at.h = 200;
    run_->click(window, at.signal(2));
    run_->click(window, at.go());
    EXPECT_EQ(run_->answer(1), "go 0 0 1 0 0 0 0 0 0 0");
    run_->click(window, at.quit());
    EXPECT_EQ(run_->answers(3),
              (std::vector<std::string>{"go 0 0 1 0 0 0 0 0 0 0", "quit", "children 0"}));
    EXPECT_EQ(run_->wait(), 0);
}

// Each panel in a window of its own, in both orders: neither takes the
// other's events. "+" and "-" act while the input panel waits, and its
// buttons answer.
TEST_F(Panels, SeparatePanelsUsableTogether) {
    for (const char* first : {"input", "output"}) {
        SCOPED_TRACE(std::string(first) + " shown first");
        // A folder per run: the last run's answers are not this one's.
        const ScratchDir dir("velmor_panels_separate");
        PanelsRun run({"separate", first, "200", "10"}, dir);
        ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(dir.file("placed")); }));
        const unsigned long inputs = run.wait_window(WindowSize{SimulatorInputPanel::width, 200});
        const unsigned long outputs = run.wait_window(WindowSize{SimulatorOutputPanel::width, 200});
        ASSERT_NE(inputs, 0u);
        ASSERT_NE(outputs, 0u);
        auto on_page_2 = [](const Frame& i) { return row_colours(i, 0) == alternating(7, 10); };
        auto on_page_1 = [](const Frame& i) { return row_colours(i, 0) == alternating(0, 7); };
        EXPECT_TRUE(on_page_2(wait_frame(outputs, on_page_2)));
        const SimulatorOutputPanel out{0, 200, true};
        run.click(outputs, centre(out.minus_button()));
        EXPECT_TRUE(on_page_1(wait_frame(outputs, on_page_1)));
        run.click(outputs, centre(out.plus_button()));
        EXPECT_TRUE(on_page_2(wait_frame(outputs, on_page_2)));

        InputPlaces at;
        at.h = 200;
        run.click(inputs, at.signal(1));
        run.click(inputs, at.go());
        const std::string go = "go 0 1 0 0 0 0 0 0 0 0";
        EXPECT_EQ(run.answers(1), std::vector<std::string>{go});
        run.click(inputs, at.init());
        EXPECT_EQ(run.answers(2), (std::vector<std::string>{go, "init"}));
        run.click(inputs, at.quit());
        EXPECT_EQ(run.answers(3), (std::vector<std::string>{go, "init", "quit"}));
        EXPECT_EQ(run.wait(), 0);
    }
}

}  // namespace
