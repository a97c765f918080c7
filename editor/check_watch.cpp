/*
 * Splits the watch of a long check into a timing rule, a poll that applies it, and the toolkit
 * window it opens. CheckPace says when to act; the poll from watch_window asks it at each call and
 * either opens the window or lets the window read events; watch_check wires in the steady clock
 * and a wait form placed over the main window's canvas. The poll keeps its state behind a shared
 * pointer, so copies of the std::function share one window and one stop flag.
 */
#include "check_watch.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <memory>

#include "OFL_feuille.h"
#include "determinism_report.h"
#include "simulator_panels.h"

namespace velmor {

// Before the show only `moment` is tested; the show sets last_events_, so the first events pass
// comes events_every later. Example: start at 0 ms, then calls at 300 → none, 500 → show, 510 →
// none, 520 → events.
CheckPace::Act CheckPace::at(clock::time_point now) {
    if (!shown_) {
        if (now - start_ < moment) return Act::none;
        shown_ = true;
        last_events_ = now;
        return Act::show;
    }
    if (now - last_events_ < events_every) return Act::none;
    last_events_ = now;
    return Act::events;
}

std::function<bool()> watch_window(std::function<std::unique_ptr<StopWindow>()> open,
                                   std::function<CheckPace::clock::time_point()> now) {
    struct watch {
        std::function<std::unique_ptr<StopWindow>()> open;
        std::function<CheckPace::clock::time_point()> now;
        CheckPace pace;
        std::unique_ptr<StopWindow> window;
        bool stopped = false;
    };
    // The start is read once, when the poll is made, so the moment counts from then rather than
    // from the first poll.
    const CheckPace::clock::time_point start = now();
    auto shared = std::make_shared<watch>(
        watch{std::move(open), std::move(now), CheckPace(start), nullptr, false});
    return [shared] {
        watch& w = *shared;
        // After a stop every call answers true without reading the clock; the window has already
        // been reset.
        if (w.stopped) return true;
        switch (w.pace.at(w.now())) {
            case CheckPace::Act::show: w.window = w.open(); return false;
            // The pace returns events only after it has returned show, so the window was opened
            // before this branch is reached.
            case CheckPace::Act::events:
                w.stopped = w.window->stop_asked();
                if (w.stopped) w.window.reset();
                return w.stopped;
            case CheckPace::Act::none: break;
        }
        return false;
    };
}

namespace {
// The canvas of the editor's main window, the one shown window that holds
// one; null when none is shown.
const Fl_Widget* shown_canvas() {
    // Walks the shown windows in the toolkit's order and only each one's direct children,
    // returning the first canvas found.
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        for (int i = 0; i < w->children(); ++i)
            if (const auto* canvas = dynamic_cast<const OFL_feuille*>(w->child(i))) return canvas;
    return nullptr;
}
}  // namespace

std::function<bool()> watch_check() {
    struct wait_window : StopWindow {
        // Over the canvas: the menus and buttons above it stay in sight.
        OFD_wait_form form{determinism::checking, stop_label, shown_canvas()};
        bool stop_asked() override { return form.poll(); }
    };
    return watch_window([] { return std::make_unique<wait_window>(); }, CheckPace::clock::now);
}

}  // namespace velmor
