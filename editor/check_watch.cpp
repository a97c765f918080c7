#include "check_watch.h"

#include <memory>

#include "determinism_report.h"
#include "simulator_panels.h"

namespace velmor {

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

std::function<bool()> watch_check() {
    struct watch {
        CheckPace pace{CheckPace::clock::now()};
        std::unique_ptr<OFD_wait_form> window;
    };
    auto shared = std::make_shared<watch>();
    return [shared] {
        watch& w = *shared;
        switch (w.pace.at(CheckPace::clock::now())) {
            case CheckPace::Act::show:
                w.window = std::make_unique<OFD_wait_form>(determinism::checking, stop_label);
                return false;
            case CheckPace::Act::events: return w.window->poll();
            case CheckPace::Act::none: break;
        }
        return false;
    };
}

}  // namespace velmor
