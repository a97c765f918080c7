/*
 * Drives a program under test, held as a Child, through the X driver's helpers. windows() keeps
 * the shown windows owned by the child's pid, and each wait_window overload polls it with a
 * predicate for up to 20 s, giving 0 when none matched. Input goes out through xdotool, and each
 * popup, dialog, chooser or box is confirmed by a window coming or going. Pastes rely on a
 * separate clipboard owner's exit, and burst holds the process with SIGSTOP while input queues.
 */
#include "gui_program.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>

#include "files.h"

namespace {

std::string num(long v) { return std::to_string(v); }

bool holds(const std::vector<unsigned long>& windows, unsigned long window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// The waits for a window to come: a loaded machine may be slow to start a
// program or to map what it opens.
constexpr int window_timeout_ms = 20000;

}  // namespace

GuiProgram::GuiProgram(const std::vector<std::string>& argv, const ChildIo& io)
    : child_(argv, io) {}

std::vector<unsigned long> GuiProgram::windows() const {
    std::vector<unsigned long> found;
    // With no started child there is no pid to match, so the list stays empty.
    if (child_.pid() <= 0) return found;
    for (unsigned long w : shown_windows())
        if (window_pid(w) == child_.pid()) found.push_back(w);
    return found;
}

// Each pass scans windows() afresh and keeps the first window in that order for which found holds;
// window stays 0 if the limit passes.
unsigned long GuiProgram::wait_window(const std::function<bool(unsigned long)>& found) const {
    unsigned long window = 0;
    wait_until(
        [&] {
            for (unsigned long w : windows())
                if (found(w)) {
                    window = w;
                    return true;
                }
            return false;
        },
        window_timeout_ms);
    return window;
}

unsigned long GuiProgram::wait_window(WindowSize size) const {
    return wait_window([&](unsigned long w) {
        const WindowSize shown = window_size(w);
        return shown.width == size.width && shown.height == size.height;
    });
}

unsigned long GuiProgram::wait_window(const std::string& title) const {
    return wait_window([&](unsigned long w) { return window_title(w) == title; });
}

// Any of the program's windows missing from before counts, so before must be taken ahead of the
// action that opens the window.
unsigned long GuiProgram::wait_new_window(const std::vector<unsigned long>& before) const {
    return wait_window([&](unsigned long w) { return !holds(before, w); });
}

// No limit is passed here, so this uses wait_until's default rather than window_timeout_ms.
bool GuiProgram::wait_gone(unsigned long window) const {
    return wait_until([&] { return !holds(windows(), window); });
}

// One xdotool call moves to (x+1, y+1), then to p, then clicks: for p = (10, 20) the motion runs
// from (11, 21) to (10, 20) before the press.
void GuiProgram::click(unsigned long window, Point p) const {
    const std::string w = num(static_cast<long>(window));
    xdotool({"mousemove", "--window", w, num(p.x + 1), num(p.y + 1), "mousemove", "--window", w,
             num(p.x), num(p.y), "click", "1"});
}

void GuiProgram::type(const std::string& text) const { xdotool_type(text, 20); }

std::string GuiProgram::paste(const std::string& folder, const std::string& text,
                              const std::vector<std::string>& paste_keys) const {
    const std::string offered = folder + "/paste.txt", said = folder + "/xclip.txt";
    write_file(offered, text);
    // -loops 2 makes xclip serve two requests and then exit: the read-back check below is the
    // first, the program's paste the second.
    Child clipboard(
        {"/usr/bin/xclip", "-quiet", "-loops", "2", "-selection", "clipboard", "-i", offered},
        ChildIo{"", said, said});
    // The text is read back until it matches, so the keys go out only once xclip owns the
    // clipboard.
    if (!wait_until([&] {
            return run_process({"/usr/bin/xclip", "-selection", "clipboard", "-o"}).out == text;
        }))
        return "the clipboard never held the text: " + read_file(said);
    keys(paste_keys);
    // A nonzero status, including a wait that outran 20 s, means the program never made the second
    // request.
    if (clipboard.wait(20) != 0) return "the paste was not read: " + read_file(said);
    return "";
}

std::string GuiProgram::paste_in_pieces(const std::string& folder, const std::string& text,
                                        const std::vector<std::string>& owner_options,
                                        const std::vector<std::string>& paste_keys) const {
    const std::string offered = folder + "/paste.txt", said = folder + "/owner.txt";
    write_file(offered, text);
    std::vector<std::string> owner_argv = command_line(PIECES_OWNER, owner_options);
    owner_argv.push_back(offered);
    Child owner(owner_argv, ChildIo{"", said, said});
    // The owner writes a line "owner" to said once it holds the clipboard, and the keys wait for
    // it.
    if (!wait_until([&] { return read_file(said).find("owner\n") != std::string::npos; }))
        return "the owner never held the clipboard: " + read_file(said);
    keys(paste_keys);
    if (owner.wait(30) != 0) return "the paste was not read whole: " + read_file(said);
    return "";
}

void GuiProgram::keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
}

void GuiProgram::type_over(unsigned long window, Point p, const std::string& text) const {
    click(window, p);
    keys({"ctrl+a"});
    type(text);
}

unsigned long GuiProgram::open_popup(unsigned long window, Point p) const {
    // The list is taken before the click, so the popup is the one window not in it.
    const std::vector<unsigned long> before = windows();
    click(window, p);
    // Keys sent before the popup holds the keyboard would go elsewhere.
    const unsigned long menu = wait_new_window(before);
    if (!menu) ADD_FAILURE() << "no popup at " << p.x << "," << p.y;
    return menu;
}

void GuiProgram::popup(unsigned long window, Point p, const std::vector<std::string>& k) const {
    const unsigned long menu = open_popup(window, p);
    if (!menu) return;
    keys(k);
    wait_gone(menu);
}

bool GuiProgram::wait_closed(unsigned long popup) const {
    // The pointer check runs only once the popup is gone; both steps are bounded waits.
    return wait_gone(popup) && wait_until([] { return !pointer_grabbed(); });
}

void GuiProgram::burst(const std::function<void()>& queue) const {
    // xdotool ends once the server has taken its input in: the events wait
    // in the program's connection until it runs again.
    kill(child_.pid(), SIGSTOP);
    // kill only sends the signal, so stopped() is polled until the process is really held before
    // any input is queued.
    if (!wait_until([&] { return stopped(child_.pid()); }))
        ADD_FAILURE() << "the program was not held";
    queue();
    // SIGCONT is sent even when the stop was not seen, so the program is never left held.
    kill(child_.pid(), SIGCONT);
}

void GuiProgram::burst(const std::vector<std::string>& xdotool_args) const {
    burst([&] { xdotool(xdotool_args); });
}

void GuiProgram::add_line(unsigned long dialog, Point button, const Box& b) const {
    const Frame before = grab(dialog, b.x, b.y, b.w, b.h);
    click(dialog, button);
    if (!wait_until([&] { return !(grab(dialog, b.x, b.y, b.w, b.h) == before); }))
        ADD_FAILURE() << "the button at " << button.x << "," << button.y << " added no line";
}

void GuiProgram::end_dialog(unsigned long dialog, Point button) const {
    click(dialog, button);
    if (!wait_gone(dialog)) ADD_FAILURE() << "the dialog did not end";
}

bool GuiProgram::choose(const std::string& title, const std::string& name) const {
    const unsigned long chooser = wait_window(title);
    if (!chooser) {
        ADD_FAILURE() << "no file chooser \"" << title << "\"";
        return false;
    }
    focus(chooser);
    // The chooser opens with the proposed name selected: a key replaces
    // it, and End and BackSpace leave the field empty for the name.
    keys({"underscore", "End", "BackSpace"});
    type(name);
    keys({"Return"});
    return wait_gone(chooser);
}

bool GuiProgram::cancel_chooser(const std::string& title) const {
    const unsigned long chooser = wait_window(title);
    if (!chooser) {
        ADD_FAILURE() << "no file chooser \"" << title << "\"";
        return false;
    }
    focus(chooser);
    keys({"Escape"});
    return wait_gone(chooser);
}

bool GuiProgram::dismiss(unsigned long box) const {
    focus(box);
    keys({"Return"});
    return wait_gone(box);
}

// A capture counts as shown once the background point is neither Rgb{} nor dark, and the wait ends
// when a shown capture equals the one before; grabs A, B, B end on the third pass.
Frame GuiProgram::drawn(unsigned long window, Point background) const {
    Frame previous, frame;
    const bool done = wait_until([&] {
        frame = grab(window);
        const bool shown = frame.at(background.x, background.y) != Rgb{} &&
                           !frame.dark(background.x, background.y);
        const bool same = shown && frame == previous;
        if (!same) previous = std::move(frame);
        return same;
    });
    return done ? frame : Frame{};
}

std::vector<std::string> pointer_to(unsigned long window, Point p) {
    return {"mousemove", "--window", num(static_cast<long>(window)), num(p.x), num(p.y)};
}

// Rows run from y to y+h-1 and columns from x to x+w-1, adding frame.dark for each; a box with
// zero width or height gives 0.
int dark_pixels(const Frame& frame, const Box& box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) n += frame.dark(x, y);
    return n;
}
