// The editor's own copy and paste, which never goes through the X server:
// a state's label that ends inside a character copied from the Label field
// of its dialog and pasted inside that field.
#include <algorithm>
#include <cstdio>

#include "charts.h"
#include "driver.h"
#include "editor_places.h"
#include "files.h"
#include "paste_result.h"

namespace random_gui {

namespace {

std::string num(long v) { return std::to_string(v); }

// Labels whose first character is one byte, each ending inside a
// character.
const std::vector<std::string> cut_labels{"ab\xf0", "x\xe2\x82", "q\xc3", "n\xc3\xa9\xf0\x9f\x98"};
constexpr const char* one_state_chart = "charts/one.vlm";

// The bytes of a text, those that are not printable ASCII in hexadecimal.
std::string bytes_of(const std::string& text) {
    std::string s;
    for (unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        s += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : hex;
    }
    return "\"" + s + "\"";
}

// The label of the state at (3, 3) as the model file holds it, between
// its quotes.
std::string saved_label(const std::string& chart) {
    const std::string start = "NS: \"", end = "\" 3 3 :";
    const size_t from = chart.find(start), to = chart.rfind(end);
    return from == std::string::npos || to == std::string::npos || to < from + start.size()
               ? ""
               : chart.substr(from + start.size(), to - from - start.size());
}

}  // namespace

void Driver::copy_paste() {
    stop_editor();
    const std::string label = dice_.pick(cut_labels);
    const std::string chart = places_.work + "/" + one_state_chart;
    write_one_state_chart(chart, label);
    // Written here, not saved by the editor: no save to load again.
    seen_[chart] = charts_in_home()[chart];
    if (!start_round_editor(one_state_chart)) return;
    const std::string run = "run " + num(figures_.runs) + ": ";
    event("own copy paste",
          bytes_of(label) + " copied from a state's Label, pasted after its " + "first character");
    focus(main_);
    editor_->click(main_, centre(main_place::edit_button));
    settle(2);
    const std::vector<unsigned long> before = others();
    editor_->click(main_, {canvas_x(3), canvas_y(3)});
    unsigned long dialog = 0;
    wait_until(
        [&] {
            for (unsigned long w : others()) {
                const WindowSize s = window_size(w);
                if (s.width == star_dialog.size.width && s.height == star_dialog.size.height)
                    dialog = w;
            }
            return dialog != 0 || !editor_->running();
        },
        answer_ms);
    if (!dialog) {
        fault_ = check().value_or(run + "a click on the state in Edit mode opened no dialog");
        return;
    }
    focus(dialog);
    editor_->click(dialog, star_dialog.label);
    xdotool({"key", "--delay", "30", "ctrl+a", "ctrl+c", "Home", "Right", "ctrl+v"});
    editor_->click(dialog, star_dialog.ok);
    auto ended = [&] {
        const std::vector<unsigned long> open = others();
        return !editor_->running() || std::find(open.begin(), open.end(), dialog) == open.end();
    };
    if (!wait_until(ended, answer_ms)) {
        fault_ = check().value_or(run + "the state dialog did not end on OK");
        return;
    }
    if ((fault_ = check())) return;
    const std::string boxes = close_others();
    if (!boxes.empty()) log_.add("  OK showed " + boxes);
    const std::string saved = save_as("copied-" + num(figures_.events) + ".vlm");
    if (saved.empty() || (fault_ = check())) return;
    const std::string result = saved_label(read_file(saved));
    if (!pasted_in_place(label, 1, label, result)) {
        fault_ = run + "the label " + bytes_of(label) +
                 " copied and pasted after its first character in its own field was saved as " +
                 bytes_of(result) + " (" + saved + ")";
        return;
    }
    if (quit_editor()) fault_ = check();
}

}  // namespace random_gui
