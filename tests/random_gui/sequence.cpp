/*
 * Draws the main-window input sequences that the run sends at a person's pace and in a burst, and
 * names them for the report. draw_sequence rolls a kind for each step and keeps the mode its own
 * mode steps set, so canvas_step picks only gestures that open nothing in that mode. click and
 * drag turn points into the Input lists each Step carries, and described joins the steps' texts.
 * All randomness comes from the Dice passed in, so one seed gives one sequence.
 */
#include "sequence.h"

#include <algorithm>

namespace random_gui {

const std::vector<std::string> quiet_keys{"Left", "Right", "Up", "Down", "Tab",   "shift+Tab",
                                          "Home", "End",   "a",  "z",    "Escape"};

namespace {

const char* const mode_names[] = {"Ins", "Edit", "Mov", "Del"};

std::string at(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A click as a user makes it: the pointer comes from the next pixel, so
// that the program sees it move there.
std::vector<Input> click(Point p) {
    return {{Input::move, {p.x + 1, p.y + 1}},
            {Input::move, p},
            {Input::press, p},
            {Input::release, p}};
}

std::vector<Input> drag(Point from, Point to) {
    return {{Input::move, {from.x + 1, from.y + 1}},
            {Input::move, from},
            {Input::press, from},
            {Input::move, to},
            {Input::release, to}};
}

// Both bounds are inclusive, hence the -1: a box {10, 60, 950, 500} gives x in 10..959 and y in
// 60..559.
Point inside(Dice& dice, const Box& b) {
    return {dice.between(b.x, b.x + b.w - 1), dice.between(b.y, b.y + b.h - 1)};
}

// Half the time on or next to what the chart shows.
Point canvas_point(Dice& dice, const MainPlaces& places) {
    if (!places.hot.empty() && dice.chance(0.5)) {
        const Point h = dice.pick(places.hot);
        return {h.x + dice.between(-3, 3), h.y + dice.between(-3, 3)};
    }
    return inside(dice, places.canvas);
}

Step canvas_step(Dice& dice, const MainPlaces& places, Mode mode) {
    const Point p = canvas_point(dice, places);
    // In Edit a press would open an element's dialog, so the step only moves the pointer.
    if (mode == Mode::edit) return {"move to " + at(p), {{Input::move, p}}};
    // Ins always clicks, since its drags may end in a box. In Mov and Del a click comes 40% of the
    // time, and otherwise a straight drag between two canvas points.
    if (mode == Mode::ins || dice.chance(0.4)) return {"click at " + at(p), click(p)};
    const Point q = canvas_point(dice, places);
    return {"drag " + at(p) + " to " + at(q), drag(p, q)};
}

}  // namespace

Step mode_step(const MainPlaces& places, Mode mode) {
    const int m = static_cast<int>(mode);
    return {std::string("mode ") + mode_names[m], click(places.modes[m])};
}

std::vector<Step> draw_sequence(Dice& dice, const MainPlaces& places, Mode mode, int min_steps,
                                int max_steps, bool slider_drags) {
    std::vector<Step> steps;
    for (int n = dice.between(min_steps, max_steps); n > 0; --n) {
        // Of the 20 values, 0-4 set a mode, 5-6 zoom, 7-8 touch a slider, 9 sends keys and 10-19
        // act on the canvas. With no sliders, 7 and 8 fall through to the canvas as well.
        const int kind = dice.between(0, 19);
        if (kind <= 4) {
            // The mode drawn here is kept, so every later canvas step of this sequence follows it.
            mode = static_cast<Mode>(dice.between(0, 3));
            steps.push_back(mode_step(places, mode));
        } else if (kind <= 6) {
            const bool in = dice.chance(0.5);
            steps.push_back({std::string("zoom ") + (in ? "+" : "-"),
                             click(in ? places.zoom_in : places.zoom_out)});
        } else if (kind <= 8 && !places.sliders.empty()) {
            const Box& s = dice.pick(places.sliders);
            const Point from = inside(dice, s);
            if (slider_drags) {
                const Point to = inside(dice, s);
                steps.push_back({"slider " + at(from) + " to " + at(to), drag(from, to)});
            } else {
                steps.push_back({"slider click at " + at(from), click(from)});
            }
        } else if (kind == 9) {
            Step keys{"keys", {}};
            for (int k = dice.between(1, 3); k > 0; --k) {
                const std::string& key = dice.pick(quiet_keys);
                keys.what += " " + key;
                keys.inputs.push_back({Input::keystroke, {0, 0}, key});
            }
            steps.push_back(keys);
        } else {
            steps.push_back(canvas_step(dice, places, mode));
        }
    }
    return steps;
}

std::string described(const std::vector<Step>& steps) {
    std::string s;
    // The first text gets no separator in front of it.
    for (const Step& step : steps) s += (s.empty() ? "" : "; ") + step.what;
    return s;
}

}  // namespace random_gui
