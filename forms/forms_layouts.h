// Where the widgets of the forms library's own windows stand: the
// "Messages" window, the paged message window, the wait window and the
// simulator panels (x, y, width, height in pixels from the window's top
// left corner). The windows are built from these and their GUI tests take
// the places they click from them, so that each place is written once.
// Plain data: nothing here needs the toolkit.
#pragma once

#include "widget_box.h"

namespace velmor::layouts {

// The "Messages" window for lines of `width` characters of 6 pixels: the
// browser, 5 pixels in from each side, above save and Quit.
namespace messages_window {
constexpr FormSize form(int width) { return {6 * width + 10, 570}; }
constexpr WidgetBox browser(int width) { return {5, 10, form(width).w - 10, 500}; }
inline constexpr WidgetBox quit_button{250, 530, 50, 30};
inline constexpr WidgetBox save_button{80, 530, 50, 30};
// The title of the file chooser that save opens.
inline constexpr char save_chooser[] = "save message";
}  // namespace messages_window

// The paged message window: the page number and the title above the
// browser, the buttons below it.
namespace paged_window {
inline constexpr FormSize form{820, 500};
inline constexpr WidgetBox browser{10, 50, 800, 370};
inline constexpr WidgetBox title_box{230, 20, 310, 20};
// Wide enough for "page 99999 / 99999" in its font, so that no label is
// drawn outside the part a new label redraws.
inline constexpr WidgetBox page_box{80, 20, 150, 20};
inline constexpr WidgetBox next_button{270, 430, 120, 20};
inline constexpr WidgetBox previous_button{270, 460, 120, 20};
inline constexpr WidgetBox cancel_button{40, 430, 90, 50};
inline constexpr WidgetBox pdf_button{460, 430, 100, 50};
inline constexpr WidgetBox text_button{660, 430, 100, 50};
// The page number typed, and the button that goes to it.
inline constexpr WidgetBox page_input{150, 445, 40, 20};
inline constexpr WidgetBox go_button{190, 445, 20, 20};
}  // namespace paged_window

// The wait window: its message; with a Stop button, the form is higher
// and the button centred below the message.
namespace wait_window {
inline constexpr FormSize form{600, 60};
inline constexpr WidgetBox message{10, 10, 580, 40};
inline constexpr FormSize stoppable_form{600, 100};
inline constexpr WidgetBox stop_button{260, 60, 80, 30};
}  // namespace wait_window

// The simulator's input panel of height h, moved right by x in a caller's
// window (0 in a window of its own, `width` wide): the check lists of the
// signals and of their sticky marks side by side, the buttons below them.
struct SimulatorInputPanel {
    static constexpr int width = 400;
    int x, h;

    constexpr WidgetBox signal_title() const { return {x + 80, 10, 40, 20}; }
    constexpr WidgetBox sticky_title() const { return {x + 280, 10, 40, 20}; }
    constexpr WidgetBox signals() const { return {x + 10, 30, 180, list_height()}; }
    constexpr WidgetBox sticky() const { return {x + 210, 30, 180, list_height()}; }
    constexpr WidgetBox init_button() const { return {x + 10, h - 30, 60, 20}; }
    constexpr WidgetBox go_button() const { return {x + 180, h - 30, 60, 20}; }
    constexpr WidgetBox quit_button() const { return {x + 330, h - 30, 60, 20}; }

private:
    constexpr int list_height() const { return h > 70 ? h - 70 : 0; }
};

// The simulator's output panel of height h, moved right by x in a caller's
// window, headed there by its name (0 in a window of its own, `width`
// wide): the list of names with a value box left of each line, "-" and
// "+" below it, nearer the left in a window of its own.
struct SimulatorOutputPanel {
    static constexpr int width = 240;
    int x, h;
    bool own_window;

    constexpr WidgetBox name_text() const { return {x + 80, 10, 40, 20}; }
    constexpr WidgetBox list() const { return {x + 20, 30, 198, h > 68 ? h - 68 : 0}; }
    // The value box whose top is at y.
    constexpr WidgetBox value_box(int y) const { return {x + 7, y, 10, 12}; }
    constexpr WidgetBox minus_button() const {
        return {x + (own_window ? 30 : 70), h - 30, 20, 20};
    }
    constexpr WidgetBox plus_button() const {
        return {x + (own_window ? 70 : 150), h - 30, 20, 20};
    }
};

}  // namespace velmor::layouts
