// The wait window shown while a long task runs.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <chrono>

#include "forms_layouts.h"
#include "forms_text.h"
#include "simulator_panels.h"
#include "form_building.h"

namespace {
// The window's background box; it tells when the window was first drawn.
class BackgroundBox : public Fl_Box {
public:
    BackgroundBox(int w, int h) : Fl_Box(FL_UP_BOX, 0, 0, w, h, nullptr) {}
    void draw() override {
        Fl_Box::draw();
        drawn = true;
    }
    bool drawn = false;
};
}  // namespace

OFD_wait_form::OFD_wait_form(const String& message) {
    namespace place = velmor::layouts::wait_window;
    BackgroundBox* background = nullptr;
    {
        velmor::forms_build::Building top(nullptr);
        window.reset(fl_bgn_form(FL_NO_BOX, place::form.w, place::form.h));
        background = new BackgroundBox(place::form.w, place::form.h);
        text = fl_add_text(FL_NO_BOX, place::message.x, place::message.y, place::message.w,
                           place::message.h, "");
        text->align(FL_ALIGN_INSIDE);
        text->labelsize(FL_NORMAL_SIZE);
        text->copy_label(velmor::literal_label(message).c_str());
        window->end();  // coordinates are top-down: not flipped as fl_end_form would
    }
    fl_show_form(window.get(), FL_PLACE_MOUSE, FL_TRANSIENT, "travail en cours ...");
    // The task that follows takes no events: the window is drawn now, once
    // the server has mapped it (for a second at most, so that a window never
    // exposed cannot hold the task up).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (window->shown() && !background->drawn && std::chrono::steady_clock::now() < limit)
        Fl::wait(0.01);
    Fl::check();
    Fl::flush();
}

OFD_wait_form::~OFD_wait_form() {
    fl_hide_form(window.get());
    // Gone at once, though the program may take no events for a while.
    Fl::flush();
}
