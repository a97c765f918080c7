// The sequences of main-window input that the run sends twice, once at a
// person's pace and once in a burst, to compare the charts they leave:
// mode and zoom buttons, the sliders, keys and canvas gestures, none of
// which opens a window in the mode the sequence has set by then (no press
// in Edit, which opens an element's dialog; only clicks in Ins, whose
// drags may end in a box). Drags go straight from press to release: the
// toolkit merges the movements a burst queues, so a bend would be a
// movement one run sees and the other does not.
#pragma once

#include <string>
#include <vector>

#include "dice.h"
#include "places.h"

namespace random_gui {

enum class Mode { ins, edit, mov, del };

// Where the main window's widgets are, and the canvas's points where the
// chart has something.
struct MainPlaces {
    Point modes[4];  // in the order of Mode
    Point zoom_out, zoom_in;
    std::vector<Box> sliders;
    Box canvas;
    std::vector<Point> hot;
};

// One input: the pointer moved to `at` of the main window, button 1
// pressed or released, or a key.
struct Input {
    enum Kind { move, press, release, keystroke } kind;
    Point at{0, 0};
    std::string key{};
};

struct Step {
    std::string what;  // for the report
    std::vector<Input> inputs;
};

// The keys sent to the main window: they move the focus and the slider
// that has it, and open nothing (space or Return would open a focused
// menu).
extern const std::vector<std::string> quiet_keys;

// A click on the button of the mode.
Step mode_step(const MainPlaces& places, Mode mode);

// Between `min_steps` and `max_steps` steps drawn with `dice`, the mode
// being `start` before the first. The sliders are clicked, and dragged
// too when `slider_drags` holds.
std::vector<Step> draw_sequence(Dice& dice, const MainPlaces& places, Mode start, int min_steps,
                                int max_steps, bool slider_drags);

// The steps' texts, one after the other, for the log and the report.
std::string described(const std::vector<Step>& steps);

}  // namespace random_gui
