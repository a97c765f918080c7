// What the user sees of a long determinism check. A moment after it starts
// the wait window says so and offers Stop; from then on the events of every
// window are processed every few hundredths of a second: the main window
// redraws, its menus and buttons are queued for after the check (the chart
// is held meanwhile, chart_hold.h), and Stop, Escape or closing the wait
// window stops the check.
#pragma once

#include <chrono>
#include <functional>

namespace velmor {

// The label of the wait window's button.
inline constexpr char stop_label[] = "Stop";

// When the watch acts, apart from the toolkit.
class CheckPace {
public:
    using clock = std::chrono::steady_clock;
    static constexpr clock::duration moment = std::chrono::milliseconds(500);
    static constexpr clock::duration events_every = std::chrono::milliseconds(20);

    enum class Act { none, show, events };

    explicit CheckPace(clock::time_point start) : start_(start) {}
    // What to do at `now`: show the window once, a moment after the start;
    // process the events, at most every events_every after that; else
    // nothing.
    Act at(clock::time_point now);

private:
    clock::time_point start_;
    clock::time_point last_events_{};
    bool shown_ = false;
};

// A new poll for one check (editor_user::watch_check): the wait window goes
// when the poll is destroyed.
std::function<bool()> watch_check();

}  // namespace velmor
