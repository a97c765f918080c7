// The main window's scroll sliders: a drag ends where the button was
// released even when the toolkit reads the press, the motion and the
// release in one pass, as it then hands the motion over only after the
// release.
#pragma once

#include <FL/Fl_Slider.H>

namespace velmor {

// A slider as the Forms layer makes it (same type, box, colours), which
// takes the release's place as the drag's last step before the release. At
// a person's pace the value is already there, so nothing more is reported.
class ScrollSlider : public Fl_Slider {
public:
    ScrollSlider(uchar type, int x, int y, int w, int h) : Fl_Slider(type, x, y, w, h, "") {}
    int handle(int event) override;
};

}  // namespace velmor
