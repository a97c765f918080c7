// The main window's picks without a display: each comes back as it was
// made, in order, the steps of one slider's drag merged, and a slider's
// pick scrolls to what the user saw when making it, however many picks
// arrived before the loop acted. Canvas input waits behind the picks read
// before it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "pick_queue.h"

namespace {

using velmor::Control;
using velmor::Pick;

Pick moved(Control slider, double value) { return {slider, 0, velmor::model_none, value}; }

TEST(PickQueue, PicksComeBackAsMadeInOrder) {
    velmor::PickQueue picks;
    const Pick made[] = {{Control::file_menu, 9},
                         {Control::file_menu, 20},
                         {Control::io_menu, 7, velmor::model_light_esterel},
                         {Control::del_button}};
    for (const Pick& pick : made) picks.record(pick, {});
    EXPECT_TRUE(picks.waiting(Control::file_menu));
    EXPECT_FALSE(picks.waiting(Control::ins_button));
    for (const Pick& pick : made) {
        const std::optional<Pick> taken = picks.take();
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->control, pick.control);
        EXPECT_EQ(taken->code, pick.code);
        EXPECT_EQ(taken->menu_kind, pick.menu_kind);
    }
    EXPECT_FALSE(picks.waiting(Control::file_menu));
    EXPECT_FALSE(picks.take());
}

// A drag while the loop is busy: the moves of one slider with nothing
// picked between them come back as one pick of the last value; every
// other pick comes back, in order.
TEST(PickQueue, ASlidersMovesInARowAreOnePick) {
    struct Case {
        const char* what;
        std::vector<Pick> made;
        std::vector<Pick> taken;
    } cases[] = {
        {"the same slider twice",
         {moved(Control::h_fine_slider, 10), moved(Control::h_fine_slider, 20)},
         {moved(Control::h_fine_slider, 20)}},
        {"a long drag, then a menu",
         {moved(Control::v_coarse_slider, 1),
          moved(Control::v_coarse_slider, 2),
          moved(Control::v_coarse_slider, 3),
          moved(Control::v_coarse_slider, 4),
          {Control::check_menu, 1}},
         {moved(Control::v_coarse_slider, 4), {Control::check_menu, 1}}},
        {"two sliders interleaved",
         {moved(Control::h_fine_slider, 10), moved(Control::h_coarse_slider, 500),
          moved(Control::h_fine_slider, 20)},
         {moved(Control::h_fine_slider, 10), moved(Control::h_coarse_slider, 500),
          moved(Control::h_fine_slider, 20)}},
        {"a menu pick between",
         {moved(Control::v_fine_slider, 10),
          {Control::file_menu, 9},
          moved(Control::v_fine_slider, 20),
          moved(Control::v_fine_slider, 30)},
         {moved(Control::v_fine_slider, 10),
          {Control::file_menu, 9},
          moved(Control::v_fine_slider, 30)}},
        {"\"+\" between",
         {moved(Control::h_coarse_slider, 800),
          {Control::zoom_in},
          moved(Control::h_coarse_slider, 900)},
         {moved(Control::h_coarse_slider, 800),
          {Control::zoom_in},
          moved(Control::h_coarse_slider, 900)}},
        {"a menu or a button picked twice is two picks",
         {{Control::types_menu, 2},
          {Control::types_menu, 2},
          {Control::del_button},
          {Control::del_button}},
         {{Control::types_menu, 2},
          {Control::types_menu, 2},
          {Control::del_button},
          {Control::del_button}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velmor::PickQueue picks;
        for (const Pick& pick : c.made) picks.record(pick, {});
        std::vector<Pick> taken;
        while (const std::optional<Pick> pick = picks.take()) taken.push_back(*pick);
        ASSERT_EQ(taken.size(), c.taken.size());
        for (size_t i = 0; i < taken.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(taken[i].control, c.taken[i].control);
            EXPECT_EQ(taken[i].code, c.taken[i].code);
            EXPECT_EQ(taken[i].value, c.taken[i].value);
        }
    }
}

// The window as the editor's loop drives it: the toolkit moves a slider at
// once and reports it; a turn of the loop acts on one pick: a slider's
// scrolls its axis, "+" scales the values (from 40 to 50 pixels a unit) and
// shows them on the sliders that no waiting pick moves.
struct Window {
    velmor::PickQueue picks;
    velmor::SliderValues shown;
    std::vector<int> offsets;  // of the slider picks acted on

    void move(Control slider, double value) {
        *shown.of(slider) = value;
        picks.record(moved(slider, value), shown);
    }
    void plus() { picks.record({Control::zoom_in}, shown); }
    // Acts on the oldest pick; `meanwhile` is what the user does between
    // the moment the loop takes it and the moment it acts (the toolkit
    // reads input held back from the pass that read the pick).
    void act(const std::function<void()>& meanwhile = {}) {
        const std::optional<Pick> pick = picks.take();
        ASSERT_TRUE(pick);
        if (meanwhile) meanwhile();
        act_on(*pick);
        picks.acted();
    }
    void act_on_the_rest() {
        while (const std::optional<Pick> pick = picks.take()) {
            act_on(*pick);
            picks.acted();
        }
    }
    void act_on(const Pick& pick) {
        if (pick.control == Control::zoom_in) {
            picks.scale_sliders(1.25);
            show();
            return;
        }
        const bool horizontal =
            pick.control == Control::h_fine_slider || pick.control == Control::h_coarse_slider;
        offsets.push_back(horizontal ? picks.sliders().horizontal_offset()
                                     : picks.sliders().vertical_offset());
    }
    void show() {
        velmor::SliderValues values = picks.sliders();
        for (Control slider : {Control::h_fine_slider, Control::h_coarse_slider,
                               Control::v_fine_slider, Control::v_coarse_slider})
            if (!picks.waiting(slider)) *shown.of(slider) = *values.of(slider);
    }
};

std::array<double, 4> values(const velmor::SliderValues& v) {
    return {v.h_fine, v.h_coarse, v.v_fine, v.v_coarse};
}

TEST(PickQueue, ASliderPickScrollsToWhatTheUserSaw) {
    using Steps = std::function<void(Window&)>;
    struct Case {
        const char* what;
        Steps steps;  // then the loop acts on every pick left
        std::vector<int> offsets;
        velmor::SliderValues shown;  // on the sliders at the end
    } cases[] = {
        {"one at a time, as the window shows them",
         [](Window& w) {
             w.shown.h_coarse = 300;
             w.move(Control::h_fine_slider, 12.7);
             w.act();
             w.move(Control::h_coarse_slider, 500);
             w.act();
             w.plus();
             w.act();
             w.move(Control::h_fine_slider, 0);
         },
         {312, 512, 625},
         {0, 625, 0, 0}},
        {"a slider moved twice, then its partner",
         [](Window& w) {
             w.move(Control::h_fine_slider, 100);
             w.move(Control::h_fine_slider, 200);
             w.move(Control::h_coarse_slider, 500);
         },
         {200, 700},
         {200, 500, 0, 0}},
        {"a slider dragged after its partner scrolls with the partner's value",
         [](Window& w) {
             w.shown.v_fine = 3;
             w.move(Control::v_coarse_slider, 100);
             w.move(Control::v_fine_slider, 10);
             w.move(Control::v_fine_slider, 20);
             w.move(Control::v_fine_slider, 30);
         },
         {103, 130},
         {0, 0, 30, 100}},
        {"the partner moved while a slider's move is acted on",
         [](Window& w) {
             w.move(Control::h_fine_slider, 500);
             w.act([&w] { w.move(Control::h_coarse_slider, 2000); });
         },
         {500, 2500},
         {500, 2000, 0, 0}},
        {"a slider moved again while its move is acted on",
         [](Window& w) {
             w.move(Control::h_fine_slider, 10);
             w.act();
             w.move(Control::h_fine_slider, 20);
             w.move(Control::h_fine_slider, 30);
         },
         {10, 30},
         {30, 0, 0, 0}},
        {"each axis with its own pair",
         [](Window& w) {
             w.move(Control::v_coarse_slider, 100);
             w.move(Control::h_fine_slider, 7);
             w.move(Control::v_fine_slider, 5);
         },
         {100, 7, 105},
         {7, 0, 5, 100}},
        {"\"+\" scales the partner; the slider moved after it keeps its value",
         [](Window& w) {
             w.shown.h_coarse = 1000;
             w.plus();
             w.move(Control::h_fine_slider, 100);
         },
         {1350},
         {100, 1250, 0, 0}},
        {"a slider moved before \"+\" is scaled with the others",
         [](Window& w) {
             w.shown.v_coarse = 40;
             w.move(Control::v_fine_slider, 300);
             w.plus();
         },
         {340},
         {0, 0, 375, 50}},
        {"a slider moved again after \"+\" ends where the user left it",
         [](Window& w) {
             w.move(Control::h_coarse_slider, 800);
             w.plus();
             w.move(Control::h_coarse_slider, 900);
         },
         {800, 900},
         {0, 900, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        c.steps(w);
        w.act_on_the_rest();
        EXPECT_EQ(w.offsets, c.offsets);
        EXPECT_EQ(values(w.shown), values(c.shown));
    }
}

// Canvas input and the picks, as the canvas offers its input and the loop
// takes it: each step records a pick, offers canvas input (and says whether
// it waits), takes the oldest (and says what comes back), or ends the
// acting on the pick taken.
TEST(PickQueue, CanvasInputWaitsBehindThePicksReadBeforeIt) {
    enum Op { record, offer, take, acted };
    struct Step {
        Op op;
        Control control = Control::file_menu;
        int x = 0;
        bool waits = false;  // offer: it was kept; take: something came back
    };
    const Control press = Control::canvas_press, release = Control::canvas_release,
                  drag = Control::canvas_drag, motion = Control::canvas_motion;
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing waits: it acts at once",
         {{offer, motion, 1, false},
          {offer, press, 1, false},
          {offer, drag, 2, false},
          {offer, release, 2, false},
          {take, Control::file_menu, 0, false}}},
        {"behind a mode button, in the order read",
         {{record, Control::mov_button},
          {offer, press, 1, true},
          {offer, drag, 2, true},
          {offer, release, 3, true},
          {take, Control::mov_button, 0, true},
          {acted},
          {take, press, 1, true},
          {take, drag, 2, true},
          {take, release, 3, true},
          {take, Control::file_menu, 0, false},
          {offer, motion, 4, false}}},
        {"a pick between two gestures",
         {{offer, press, 1, false},
          {offer, release, 1, false},
          {record, Control::del_button},
          {offer, press, 2, true},
          {offer, release, 2, true},
          {take, Control::del_button, 0, true},
          {acted},
          {take, press, 2, true},
          {take, release, 2, true}}},
        {"while a pick is acted on, until it has been",
         {{record, Control::file_menu},
          {take, Control::file_menu, 0, true},
          {offer, press, 1, true},
          {acted},
          {take, press, 1, true},
          {offer, release, 1, false}}},
        {"input read while canvas input is acted on acts at once",
         {{record, Control::edit_button},
          {offer, press, 1, true},
          {take, Control::edit_button, 0, true},
          {acted},
          {take, press, 1, true},
          {offer, release, 1, false}}},
        {"pointer moves in a row are one, the last; drags are each kept",
         {{record, Control::ins_button},
          {offer, motion, 1, true},
          {offer, motion, 2, true},
          {offer, press, 2, true},
          {offer, drag, 3, true},
          {offer, drag, 4, true},
          {offer, release, 4, true},
          {offer, motion, 5, true},
          {record, Control::del_button},
          {offer, motion, 6, true},
          {take, Control::ins_button, 0, true},
          {acted},
          {take, motion, 2, true},
          {take, press, 2, true},
          {take, drag, 3, true},
          {take, drag, 4, true},
          {take, release, 4, true},
          {take, motion, 5, true},
          {take, Control::del_button, 0, true},
          {acted},
          {take, motion, 6, true},
          {take, Control::file_menu, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velmor::PickQueue picks;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            Pick made{step.control};
            made.x = step.x;
            switch (step.op) {
                case record: picks.record(made, {}); break;
                case offer: EXPECT_EQ(picks.defer(made), step.waits); break;
                case acted: picks.acted(); break;
                case take: {
                    const std::optional<Pick> taken = picks.take();
                    ASSERT_EQ(taken.has_value(), step.waits);
                    if (!taken) break;
                    EXPECT_EQ(taken->control, step.control);
                    EXPECT_EQ(taken->x, step.x);
                    break;
                }
            }
        }
    }
}

}  // namespace
