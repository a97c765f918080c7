#include "polling_loop.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "g_time.h"

namespace velmor {

void poll_window(Fl_Window& window, const std::function<bool(Fl_Widget*)>& handle) {
    for (;;) {
        Fl::check();
        if (!handle(Fl::readqueue()) || !window.shown()) return;
        velmor::usleep(1000);
    }
}

}  // namespace velmor
