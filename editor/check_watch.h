// What the user sees of a long determinism check. A moment after it starts
// the wait window says so and offers Stop, centred over the main window's
// canvas so that its menus stay in sight. From then on the events of every
// window are processed every few hundredths of a second: the main window
// redraws, but the wait window is modal, as every box and dialog is, and
// only it takes input; the picks recorded before it opened act after the
// check (pick_queue.h). Stop, Escape or closing the wait window stops the
// check and hides the window.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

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

// The wait window as a watch sees it: it goes when destroyed.
class StopWindow {
public:
    virtual ~StopWindow() = default;
    // Processes the pending events; true once the user asked to stop.
    virtual bool stop_asked() = 0;
};

// A poll for one check, apart from the toolkit: `open` shows the window
// when the pace says so at the times `now` tells. The window goes as soon
// as it reads a stop, so that the user sees the answer at once rather than
// when the check has freed what it built; every poll after that answers
// true. Otherwise the window goes when the poll is destroyed.
std::function<bool()> watch_window(std::function<std::unique_ptr<StopWindow>()> open,
                                   std::function<CheckPace::clock::time_point()> now);

// A new poll for one check (editor_user::watch_check) with the wait window
// and its Stop.
std::function<bool()> watch_check();

}  // namespace velmor
