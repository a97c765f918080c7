#include "pick_queue.h"

#include <algorithm>

#include "zoom_scroll.h"

namespace velmor {

double* SliderValues::of(Control control) {
    switch (control) {
        case Control::h_fine_slider: return &h_fine;
        case Control::h_coarse_slider: return &h_coarse;
        case Control::v_fine_slider: return &v_fine;
        case Control::v_coarse_slider: return &v_coarse;
        default: return nullptr;
    }
}

bool is_canvas_input(Control control) {
    switch (control) {
        case Control::canvas_press:
        case Control::canvas_release:
        case Control::canvas_drag:
        case Control::canvas_motion: return true;
        default: return false;
    }
}

int SliderValues::horizontal_offset() const { return scroll_offset(h_coarse, h_fine); }
int SliderValues::vertical_offset() const { return scroll_offset(v_coarse, v_fine); }

void PickQueue::record(const Pick& pick, const SliderValues& shown) {
    // With nothing waiting or being acted on, every pick has been acted on
    // and the window shows what they left: it also shows any change made
    // another way. While a pick is acted on, the sliders may already show
    // moves read after it, which it must not act with.
    if (picks_.empty() && !acting_) sliders_ = shown;
    // A drag reports every step; steps that nothing else came between
    // would each redraw the canvas, and only the last one's view stays.
    if (!picks_.empty() && sliders_.of(pick.control) && picks_.back().control == pick.control) {
        picks_.back().value = pick.value;
        return;
    }
    picks_.push_back(pick);
}

bool PickQueue::defer(const Pick& input) {
    if (picks_.empty() && !acting_) return false;
    if (input.control == Control::canvas_motion && !picks_.empty() &&
        picks_.back().control == Control::canvas_motion)
        picks_.back() = input;
    else
        picks_.push_back(input);
    return true;
}

std::optional<Pick> PickQueue::take() {
    if (picks_.empty()) return std::nullopt;
    const Pick pick = picks_.front();
    picks_.pop_front();
    acting_ = !is_canvas_input(pick.control);
    if (double* value = sliders_.of(pick.control)) *value = pick.value;
    return pick;
}

void PickQueue::scale_sliders(double factor) {
    for (double* value :
         {&sliders_.h_coarse, &sliders_.h_fine, &sliders_.v_coarse, &sliders_.v_fine})
        *value *= factor;
}

bool PickQueue::waiting(Control control) const {
    return std::any_of(picks_.begin(), picks_.end(),
                       [control](const Pick& pick) { return pick.control == control; });
}

}  // namespace velmor
