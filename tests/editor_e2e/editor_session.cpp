/*
 * Launches the editor and drives it through xdotool, mostly confirming each step by polling with
 * wait_until for a window, for pixels, or for a window's absence. The constructor finds the 1000 x
 * 600 main window and waits for the grey canvas. others() is the shared base. New popups, dialogs
 * and choosers are found by comparing it against a snapshot taken before the triggering click, so
 * each caller takes that snapshot first. Menus are opened by a click on the button row at y 35 and
 * walked with keys.
 */
#include "editor_session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {

namespace {

// The editor's shown windows (there is no window manager: the toolkit's
// windows are children of the root).
std::vector<unsigned long> shown_windows_of(pid_t pid) {
    std::vector<unsigned long> found;
    for (unsigned long w : shown_windows())
        if (window_pid(w) == pid) found.push_back(w);
    return found;
}

std::string num(int v) { return std::to_string(v); }

}  // namespace

Editor::Editor(const std::string& dir, const std::vector<std::string>& args)
    : dir_(dir), child_(command_line(VELMOR_EXE, args), logged_in(dir)) {
    // Without a display, window_ stays 0, which callers check through window().
    if (!x_display()) return;
    // The main window is the editor's first window, 1000 x 600.
    wait_until([&] {
        // The list is read again on every poll, and the first window of that size wins.
        for (unsigned long w : shown_windows_of(child_.pid())) {
            const WindowSize size = window_size(w);
            if (size.width == 1000 && size.height == 600) {
                window_ = w;
                return true;
            }
        }
        return false;
    });
    // The canvas is drawn once it is shown: its background fills it.
    wait_until([&] { return window_ && capture().at(500, 300) == grey; });
}

std::vector<unsigned long> Editor::others() const {
    std::vector<unsigned long> found;
    // With no child process, the list is empty rather than matching windows by pid.
    if (child_.pid() <= 0) return found;
    for (unsigned long w : shown_windows_of(child_.pid()))
        if (w != window_) found.push_back(w);
    return found;
}

unsigned long Editor::wait_new_window(const std::vector<unsigned long>& before) const {
    // This stays 0 when wait_until runs out, which callers test for.
    unsigned long found = 0;
    wait_until([&] {
        for (unsigned long w : others())
            if (std::find(before.begin(), before.end(), w) == before.end()) {
                found = w;
                return true;
            }
        return false;
    });
    return found;
}

bool Editor::wait_gone(unsigned long window) const {
    return wait_until([&] {
        const auto now = others();
        // This is also true at once for a window that was never shown.
        return std::find(now.begin(), now.end(), window) == now.end();
    });
}

Frame Editor::region(unsigned long window, int x, int y, int w, int h) const {
    return grab(window, x, y, w, h);
}

Frame Editor::capture(unsigned long window) const { return grab(window); }

void Editor::click(unsigned long window, int x, int y) const {
    const std::string w = std::to_string(window);
    // The pointer steps from (x+1, y+1) to (x, y), so a motion is delivered even when it already
    // rests at (x, y).
    xdotool({"mousemove", "--window", w, num(x + 1), num(y + 1), "mousemove", "--window", w, num(x),
             num(y), "click", "1"});
}

bool Editor::red_in(const Box& box) const {
    // Texts are drawn smoothed: their red shades into the background.
    const Frame shot = region(window_, box.x, box.y, box.w, box.h);
    // Pure red (255, 0, 0) passes. The grey (192, 192, 192) fails on r, and white fails on g.
    return std::any_of(shot.pixels.begin(), shot.pixels.end(),
                       [](const Rgb& c) { return c.r >= 200 && c.g <= 130 && c.b <= 130; });
}

void Editor::point(Point p, const std::optional<Sign>& sign) const {
    const std::string w = std::to_string(window_);
    xdotool({"mousemove", "--window", w, num(p.x + 1), num(p.y + 1), "mousemove", "--window", w,
             num(p.x), num(p.y)});
    // Waits only when a sign is given; the box's redness must reach sign->red.
    if (sign && !wait_until([&] { return red_in(sign->box) == sign->red; }))
        ADD_FAILURE() << "the pointer at " << p.x << "," << p.y << " did not "
                      << (sign->red ? "highlight" : "leave") << " the item at " << sign->box.x
                      << "," << sign->box.y;
}

void Editor::press() const { xdotool({"mousedown", "1"}); }
void Editor::release() const { xdotool({"mouseup", "1"}); }

void Editor::tap(Point p, const std::optional<Sign>& sign) const {
    // point's wait comes before the press, so the press acts on the newly highlighted item.
    point(p, sign);
    press();
    release();
}

void Editor::type(const std::string& text) const { xdotool({"type", "--delay", "20", text}); }

void Editor::keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args{"key", "--delay", "40"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
}

void Editor::popup(unsigned long window, int x, int y, const std::vector<std::string>& k) const {
    const std::vector<unsigned long> before = others();
    click(window, x, y);
    // Keys sent before the popup holds the keyboard would go elsewhere.
    const unsigned long menu = wait_new_window(before);
    // On timeout, the keys are not sent, so they cannot land in another window.
    if (!menu) {
        ADD_FAILURE() << "no popup at " << x << "," << y;
        return;
    }
    keys(k);
    wait_gone(menu);
}

void Editor::menu(MenuButton button, int item, const std::vector<std::string>& then) const {
    // For example, item 3 with the default gives Down, Down, Down, Return, after a click at
    // (button, 35).
    std::vector<std::string> k(static_cast<size_t>(item), "Down");
    k.insert(k.end(), then.begin(), then.end());
    popup(window_, button, 35, k);
}

unsigned long Editor::menu_dialog(MenuButton button, int item,
                                  const std::vector<std::string>& then) const {
    const std::vector<unsigned long> before = others();
    menu(button, item, then);
    return wait_new_window(before);
}

void Editor::mode(ModeButton button) const {
    // A 30 x 30 square around the button's centre. For ins_mode 725 it spans x 710 to 739 and y 20
    // to 49.
    const Frame before = region(window_, button - 15, 20, 30, 30);
    click(button, 35);
    if (!wait_until([&] { return !(region(window_, button - 15, 20, 30, 30) == before); }))
        ADD_FAILURE() << "the mode button at " << button << " was not pressed";
}

void Editor::file_new(int kind) const {
    // Right opens item 1's submenu, and kind Downs pick its entry. With kind 2 the keys are Down,
    // Right, Down, Down, Return.
    std::vector<std::string> then{"Right"};
    for (int i = 0; i < kind; ++i) then.push_back("Down");
    then.push_back("Return");
    menu(file_menu, 1, then);
}

void Editor::file_name(const std::string& name) const {
    const unsigned long box = menu_dialog(file_menu, 2);
    // With no dialog, nothing is typed.
    if (!box) return;
    focus(box);
    // The current name is selected: typing replaces it.
    type(name);
    keys({"Return"});
    wait_gone(box);
}

void Editor::file_save(const std::string& name) const {
    const std::vector<unsigned long> before = others();
    menu(file_menu, 4);
    if (!wait_new_window(before)) return;
    answer_chooser(name);
}

void Editor::answer_chooser(const std::string& name) const {
    const std::vector<unsigned long> shown = others();
    if (shown.empty()) return;
    // Precondition: the chooser is the only shown window besides the main one; otherwise another
    // window may be answered.
    const unsigned long chooser = shown.front();
    focus(chooser);
    // The chooser turns the proposed name into a full path at the first
    // key and leaves the cursor before it: a key that completes nothing,
    // End and BackSpace keep only the directory. A completion offered while
    // the name is typed is selected text that the next key replaces.
    keys({"underscore", "End", "BackSpace"});
    type(name);
    keys({"Return"});
    wait_gone(chooser);
}

int Editor::quit() {
    menu(file_menu, 8);
    // wait's default limit is 10 seconds, giving -1 when the editor has not ended.
    return wait();
}

unsigned long Editor::canvas_dialog(Point p, const Sign& sign) const {
    // The snapshot precedes the tap, so the dialog it opens counts as new.
    const std::vector<unsigned long> before = others();
    tap(p, sign);
    return wait_new_window(before);
}

void Editor::add_line(unsigned long dialog, int x, int y, int bx, int by, int bw, int bh) const {
    // The browser's pixels are compared rather than the button's, since a line added shows there.
    const Frame before = region(dialog, bx, by, bw, bh);
    click(dialog, x, y);
    if (!wait_until([&] { return !(region(dialog, bx, by, bw, bh) == before); }))
        ADD_FAILURE() << "the button at " << x << "," << y << " added no line";
}

void Editor::end_dialog(unsigned long dialog, int x, int y) const {
    click(dialog, x, y);
    // ADD_FAILURE lets the test go on after a dialog that stays.
    if (!wait_gone(dialog)) ADD_FAILURE() << "the dialog did not end";
}

}  // namespace e2e
