// What the user did to the main window's menus, buttons and sliders, kept
// from the moment the toolkit reports it until the editor's loop acts on
// it. A command may wait for the user or keep the editor busy while more
// picks arrive; each is then acted on as it was made, in the order made,
// even when the same menu was picked again meanwhile; only the steps of a
// slider's drag are one. The canvas's pointer input read while a pick
// waits or is acted on waits its turn in the same queue. Pure logic: the
// window reads its widgets and acts through the toolkit.
#pragma once

#include <deque>
#include <optional>

#include "chart_kinds.h"

namespace velmor {

// The main window's widgets that report what the user did.
enum class Control {
    file_menu,
    io_menu,
    types_menu,
    check_menu,
    zoom_out,
    zoom_in,
    h_fine_slider,
    h_coarse_slider,
    v_fine_slider,
    v_coarse_slider,
    ins_button,
    edit_button,
    mov_button,
    del_button,
    // The canvas's pointer: pressed, released, dragged, moved without a button.
    canvas_press,
    canvas_release,
    canvas_drag,
    canvas_motion
};

bool is_canvas_input(Control control);

// What a control was set to when the toolkit reported it.
struct Pick {
    Control control = Control::file_menu;
    int code = 0;                // a menu: the code of the item picked
    int menu_kind = model_none;  // the I/O menu: the model kind its items were made for
    double value = 0;            // a slider: the value it was moved to
    // The canvas: the pointer's place in the window, and for a drag its
    // move since the canvas's event before.
    int x = 0, y = 0, dx = 0, dy = 0;
};

// The four scroll sliders' values.
struct SliderValues {
    double h_fine = 0, h_coarse = 0, v_fine = 0, v_coarse = 0;

    // The value of a slider's control; null for a control that is no slider.
    double* of(Control control);
    // The offsets in pixels the pairs give (scroll_offset of zoom_scroll.h).
    int horizontal_offset() const;
    int vertical_offset() const;
};

// The picks in the order the toolkit reported them, and the sliders as the
// picks acted on so far have left them. A slider's pick acts with its
// partner's value as the user had left it when moving this one, not with a
// value it was moved to later; a "-" or "+" scales the values as they were
// when it was pressed, and a slider moved after it keeps the value the user
// moved it to. Moves of one slider that wait with nothing picked between
// them are one pick, of the last value. When picks arrive one at a time,
// these are the values the window shows.
//
// Canvas input acts at once when nothing waits and no pick is being acted
// on, as the toolkit hands it over; otherwise it is recorded behind the
// picks read before it, so that a press read after a mode button acts in
// that mode.
class PickQueue {
public:
    // The toolkit reports a pick; `shown` are the sliders' values the window
    // shows now, which the picks start from when none is waiting or being
    // acted on.
    void record(const Pick& pick, const SliderValues& shown);
    // Canvas input just read: true when it was recorded to wait its turn,
    // false when it is to act at once. Pointer moves in a row with no button
    // are one, the last: only where the pointer ends is seen.
    bool defer(const Pick& input);
    // The oldest pick not yet acted on, or none. A slider's pick moves
    // `sliders()` to its value. A pick of a widget is being acted on until
    // `acted()`; canvas input is not: what the canvas reads while the view
    // handles it goes to the canvas as it would at once.
    std::optional<Pick> take();
    void acted() { acting_ = false; }
    // A zoom step acted on: every slider's value scaled by the factor.
    void scale_sliders(double factor);

    const SliderValues& sliders() const { return sliders_; }
    // Whether a pick of the control waits: until it is taken, a slider
    // shows where the user left it, not a value of `sliders()`.
    bool waiting(Control control) const;

private:
    std::deque<Pick> picks_;
    SliderValues sliders_;
    bool acting_ = false;
};

}  // namespace velmor
