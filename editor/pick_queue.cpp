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

int SliderValues::horizontal_offset() const { return scroll_offset(h_coarse, h_fine); }
int SliderValues::vertical_offset() const { return scroll_offset(v_coarse, v_fine); }

void PickQueue::record(const Pick& pick, const SliderValues& shown) {
    // With nothing waiting, every pick has been acted on and the window
    // shows what they left: it also shows any change made another way.
    if (picks_.empty()) sliders_ = shown;
    // A drag reports every step; steps that nothing else came between
    // would each redraw the canvas, and only the last one's view stays.
    if (!picks_.empty() && sliders_.of(pick.control) && picks_.back().control == pick.control) {
        picks_.back().value = pick.value;
        return;
    }
    picks_.push_back(pick);
}

std::optional<Pick> PickQueue::take() {
    if (picks_.empty()) return std::nullopt;
    const Pick pick = picks_.front();
    picks_.pop_front();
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
