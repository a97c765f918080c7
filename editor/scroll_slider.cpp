/*
 * Runs each release through the drag path first, so the value ends at the release point.
 */
#include "scroll_slider.h"

namespace velmor {

int ScrollSlider::handle(int event) {
    if (event == FL_RELEASE) Fl_Slider::handle(FL_DRAG);
    return Fl_Slider::handle(event);
}

}  // namespace velmor
