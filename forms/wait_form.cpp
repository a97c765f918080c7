// The wait window shown while a long task runs.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <chrono>

#include "centred_place.h"
#include "forms_layouts.h"
#include "forms_text.h"
#include "simulator_panels.h"
#include "form_building.h"

namespace {
// The window's background box; it tells when the window was first drawn.
class BackgroundBox : public Fl_Box {
public:
    BackgroundBox(int w, int h, bool& drawn)
        : Fl_Box(FL_UP_BOX, 0, 0, w, h, nullptr), drawn_(drawn) {}
    void draw() override {
        Fl_Box::draw();
        drawn_ = true;
    }

private:
    bool& drawn_;
};

// The Stop button, and Escape or the close box of the window.
void ask_stop(Fl_Widget*, void* asked) { *static_cast<bool*>(asked) = true; }
}  // namespace

namespace place = velmor::layouts::wait_window;

OFD_wait_form::OFD_wait_form(const String& message) {
    build(message, place::form.w, place::form.h);
    show();
}

OFD_wait_form::OFD_wait_form(const String& message, const String& stop, const Fl_Widget* over) {
    build(message, place::stoppable_form.w, place::stoppable_form.h);
    {
        velmor::forms_build::Building inside(window.get());
        stop_button = velmor::forms_build::add_button(place::stop_button, "");
        stop_button->copy_label(velmor::literal_label(stop).c_str());
        stop_button->callback(ask_stop, &stop_asked);
    }
    window->callback(ask_stop, &stop_asked);
    show(over);
}

void OFD_wait_form::build(const String& message, int w, int h) {
    velmor::forms_build::Building top(nullptr);
    window.reset(fl_bgn_form(FL_NO_BOX, w, h));
    new BackgroundBox(w, h, drawn);
    text = fl_add_text(FL_NO_BOX, place::message.x, place::message.y, place::message.w,
                       place::message.h, "");
    text->align(FL_ALIGN_INSIDE);
    text->labelsize(FL_NORMAL_SIZE);
    text->copy_label(velmor::literal_label(message).c_str());
    window->end();  // coordinates are top-down: not flipped as fl_end_form would
}

void OFD_wait_form::show(const Fl_Widget* over) {
    const Fl_Window* top = over ? over->top_window() : nullptr;
    if (!top) {
        fl_show_form(window.get(), FL_PLACE_MOUSE, FL_TRANSIENT, "travail en cours ...");
    } else {
        int x = 0, y = 0;
        over->top_window_offset(x, y);
        const velmor::WidgetBox box{top->x_root() + x, top->y_root() + y, over->w(), over->h()};
        velmor::WidgetBox screen{};
        Fl::screen_work_area(screen.x, screen.y, screen.w, screen.h, box.x + box.w / 2,
                             box.y + box.h / 2);
        const velmor::ScreenPoint at =
            velmor::centred_over({window->w(), window->h()}, box, screen);
        fl_set_form_position(window.get(), at.x, at.y);
        fl_show_form(window.get(), FL_PLACE_POSITION, FL_TRANSIENT, "travail en cours ...");
    }
    // The task that follows takes no events: the window is drawn now, once
    // the server has mapped it (for a second at most, so that a window never
    // exposed cannot hold the task up).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (window->shown() && !drawn && std::chrono::steady_clock::now() < limit) Fl::wait(0.01);
    Fl::check();
    Fl::flush();
}

bool OFD_wait_form::poll() {
    Fl::check();
    return stop_asked;
}

OFD_wait_form::~OFD_wait_form() {
    fl_hide_form(window.get());
    // Gone at once, though the program may take no events for a while.
    Fl::flush();
}
