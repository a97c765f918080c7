// A sequence of main-window input sent twice from the same chart, once at
// a person's pace and once queued while the editor is held: the editor
// must act on what it read in the order it read it, so both runs save the
// same bytes.
#include <algorithm>
#include <filesystem>

#include "charts.h"
#include "chooser_places.h"
#include "driver.h"
#include "editor_places.h"
#include "files.h"

namespace fs = std::filesystem;

namespace random_gui {

namespace {

std::string num(long v) { return std::to_string(v); }

// The first line where two texts differ, each side shown.
std::string first_difference(const std::string& a, const std::string& b) {
    size_t line = 1, start = 0;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n && a[i] == b[i]; ++i)
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    auto line_of = [&](const std::string& t) {
        const size_t end = t.find('\n', start);
        return start >= t.size()
                   ? std::string("(end)")
                   : shown(t.substr(start, end == std::string::npos ? end : end - start));
    };
    return "line " + num(static_cast<long>(line)) + ": " + line_of(a) + " at a person's pace, " +
           line_of(b) + " in the burst";
}

std::vector<std::string> menu_keys(int item) {
    std::vector<std::string> keys(static_cast<size_t>(item), "Down");
    keys.push_back("Return");
    return keys;
}

}  // namespace

std::vector<std::string> Driver::xdotool_args(const Input& input) const {
    switch (input.kind) {
        case Input::move:
            return {"mousemove", "--window", num(static_cast<long>(main_)), num(input.at.x),
                    num(input.at.y)};
        case Input::press: return {"mousedown", "1"};
        case Input::release: return {"mouseup", "1"};
        case Input::keystroke: break;
    }
    return {"key", input.key};
}

bool Driver::settle(int turns) {
    const WindowSize s = window_size(main_);
    const Box probe{0, 0, std::min(40, s.width), std::min(40, s.height)};
    for (int t = 0; t < turns; ++t)
        if (!redraws(main_, probe, answer_ms)) return false;
    return true;
}

std::string Driver::close_others() {
    std::string told;
    for (int round = 0; round < 8; ++round) {
        const std::vector<unsigned long> open = others();
        if (open.empty()) break;
        const unsigned long w = open.back();
        const WindowSize s = window_size(w);
        told += (told.empty() ? "" : ", ") + shown(window_title(w)) + " " + num(s.width) + "x" +
                num(s.height);
        if (!override_redirect(w)) focus(w);
        xdotool({"key", "Escape"});
        auto gone = [&] {
            const std::vector<unsigned long> now = others();
            return !editor_->running() || std::find(now.begin(), now.end(), w) == now.end();
        };
        if (!wait_until(gone, popup_ms)) {
            close_window(w);
            wait_until(gone, popup_ms);
        }
    }
    return told;
}

unsigned long Driver::open_file_menu() {
    const std::vector<unsigned long> before = others();
    focus(main_);
    editor_->click(main_, {file_menu, button_row});
    return wait_popup(before);
}

std::string Driver::save_as(const std::string& name) {
    const std::string run = "run " + num(figures_.runs) + ": ";
    const unsigned long popup = open_file_menu();
    if (!popup) {
        fault_ = check().value_or(run + "the File menu did not open for Save");
        return "";
    }
    finish_popup(popup, menu_keys(save_item));
    unsigned long chooser = 0;
    wait_until(
        [&] {
            for (unsigned long w : others())
                if (window_title(w) == save_chooser) chooser = w;
            return chooser != 0 || !editor_->running();
        },
        answer_ms);
    if (!chooser) {
        fault_ = check().value_or(run + "Save showed no file chooser");
        return "";
    }
    // A name without a folder, in the folder the chooser shows: the
    // chooser's completion of folders does not move the cursor then. A key
    // that completes nothing makes the proposed name a full path, End and
    // BackSpace keep its folder.
    focus(chooser);
    xdotool({"key", "--delay", "30", "underscore", "End", "BackSpace"});
    type_text(name);
    xdotool({"key", "Return"});
    std::string saved;
    wait_until(
        [&] {
            std::error_code error;
            for (fs::recursive_directory_iterator it(places_.work, error), end; it != end;
                 it.increment(error))
                if (!error && it->path().filename() == name) saved = it->path().string();
            const std::vector<unsigned long> open = others();
            return !editor_->running() ||
                   (!saved.empty() && std::find(open.begin(), open.end(), chooser) == open.end());
        },
        answer_ms);
    if (saved.empty() || !editor_->running()) {
        std::string open;
        for (unsigned long w : others()) open += " " + shown(window_title(w));
        fault_ = check().value_or(run + "Save as " + name +
                                  " wrote nothing (windows shown:" + open + ")");
        return "";
    }
    settle(2);
    const std::string boxes = close_others();
    if (!boxes.empty()) log_.add("  Save showed " + boxes);
    return saved;
}

bool Driver::quit_editor() {
    const unsigned long popup = open_file_menu();
    if (!popup) {
        fault_ =
            check().value_or("run " + num(figures_.runs) + ": the File menu did not open for Quit");
        return false;
    }
    finish_popup(popup, menu_keys(quit_item));
    // Under the sanitizers the editor checks its memory on the way out.
    if (!wait_until([&] { return !editor_->running(); }, answer_ms * 2)) {
        fault_ = check().value_or("run " + num(figures_.runs) + ": Quit did not end the editor");
        return false;
    }
    return true;
}

bool Driver::start_round_editor(const std::string& chart) {
    stop_editor();
    // The last run may have left the button down (a press without its
    // release), and the main window opens under the pointer: the button
    // up, and the window at the same place each round.
    const WindowSize screen = screen_size();
    xdotool({"mouseup", "1", "mousemove", num(screen.width / 2), num(screen.height / 2)});
    if (!start_editor({chart})) {
        fault_ =
            check().value_or("run " + num(figures_.runs) + ": the editor showed no main window");
        return false;
    }
    return !(fault_ = check());
}

std::string Driver::send_sequence(Mode start, const std::vector<Step>& steps, bool held,
                                  const std::string& name, std::string& opened) {
    if (!start_round_editor(row_chart)) return "";
    focus(main_);
    // What a person does: one input, then nothing until the editor has
    // read it and acted on what it picked.
    auto paced = [&](const Step& step) {
        for (const Input& input : step.inputs) {
            xdotool(xdotool_args(input));
            if (!settle(2) && (fault_ = check())) return false;
        }
        return true;
    };
    if (!paced(mode_step(main_places_, start))) return "";
    if (held) {
        std::vector<std::string> args;
        int count = 0;
        for (const Step& step : steps)
            for (const Input& input : step.inputs) {
                const std::vector<std::string> more = xdotool_args(input);
                args.insert(args.end(), more.begin(), more.end());
                ++count;
            }
        event("sequence burst", num(count) + " inputs");
        editor_->burst(args);
        // Each pass of the editor's loop acts on one pick at most.
        if (!settle(count + 2) && (fault_ = check())) return "";
    } else {
        for (const Step& step : steps) {
            event("sequence paced", step.what);
            if (!paced(step)) return "";
        }
    }
    opened = close_others();
    if ((fault_ = check())) return "";
    const std::string saved = save_as(name);
    // The check reloads the chart just saved.
    if (saved.empty() || (fault_ = check()) || !quit_editor() || (fault_ = check())) return "";
    return saved;
}

void Driver::compare() {
    struct Timer {
        std::chrono::steady_clock::duration& total;
        std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
        ~Timer() { total += std::chrono::steady_clock::now() - begun; }
    } timer{compare_time_};
    const std::string n = num(figures_.sequences + figures_.set_aside + 1);
    const Mode start = static_cast<Mode>(dice_.between(0, 3));
    const std::vector<Step> steps =
        draw_sequence(dice_, main_places_, start, 2, 12, families_.on("slider_drag_bursts"));
    const std::string told = "from " + std::string(row_chart) + " in " +
                             mode_step(main_places_, start).what + ": " + described(steps);
    log_.add("sequence " + n + ": " + told);
    const std::string name = "sequence-" + n;
    std::string pace_opened, burst_opened;
    const std::string pace_file =
        send_sequence(start, steps, false, name + "-pace.vlm", pace_opened);
    if (pace_file.empty()) return;
    if (!pace_opened.empty()) {
        // The sequence was meant to open nothing: no burst to compare with.
        ++figures_.set_aside;
        log_.add("  set aside: at a person's pace it opened " + pace_opened);
        return;
    }
    const std::string burst_file =
        send_sequence(start, steps, true, name + "-burst.vlm", burst_opened);
    if (burst_file.empty()) return;
    ++figures_.sequences;
    const std::string paced = read_file(pace_file), burst = read_file(burst_file);
    if (paced == burst && burst_opened.empty()) {
        log_.add("  sequence " + n + ": the same chart saved");
        return;
    }
    fault_ = "sequence " + n + " sent at a person's pace and in a burst (held with SIGSTOP): " +
             (paced == burst ? "the same chart saved" : "different charts saved") +
             (burst_opened.empty() ? "" : ", and the burst opened " + burst_opened) +
             "\n  sequence: " + told + "\n  at a person's pace: " + pace_file +
             "\n  in a burst: " + burst_file +
             (paced == burst ? "" : "\n  first difference: " + first_difference(paced, burst));
}

}  // namespace random_gui
