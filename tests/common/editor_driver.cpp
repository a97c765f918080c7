/*
 * Drives the editor through GuiProgram: the constructor starts velmor, records its main window and
 * waits for the canvas background, and later actions target that window with xdotool. Menu
 * commands reach an item by counting Down keys from the first one. Commands that open a window
 * list the shown windows before acting, then wait for one that was not among them. A pointer move
 * is confirmed by watching a box for red pixels, and a mode press by watching the button's face
 * change.
 */
#include "editor_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string num(long v) { return std::to_string(v); }

// The ChildIo is taken by value, so the copy built by logged_in(dir) can carry the extra
// environment entries.
ChildIo with_env(ChildIo io, const std::vector<std::string>& env) {
    io.env_set = env;
    return io;
}

// The submenu item for a model kind: into the submenu, then down to it.
std::vector<std::string> kind_keys(int kind) {
    // For kind 2 the keys are Right, Down, Down, Return: Right enters the submenu and each Down
    // moves one item.
    std::vector<std::string> keys{"Right"};
    keys.insert(keys.end(), static_cast<size_t>(kind), "Down");
    keys.push_back("Return");
    return keys;
}

}  // namespace

Editor::Editor(const std::string& dir, const std::vector<std::string>& args,
               const std::vector<std::string>& env)
    : GuiProgram(command_line(VELMOR_EXE, args), with_env(logged_in(dir), env)), dir_(dir) {
    // Without an X display, window_ stays 0 and nothing is waited for.
    if (!x_display()) return;
    window_ = wait_window(main_window_size);
    // The canvas is drawn once it is shown: its background fills it.
    wait_until([&] { return window_ && colour_at(canvas_middle) == grey; });
}

std::vector<unsigned long> Editor::others() const {
    std::vector<unsigned long> found = windows();
    found.erase(std::remove(found.begin(), found.end(), window_), found.end());
    return found;
}

unsigned long Editor::wait_new_window(const std::vector<unsigned long>& before) const {
    return wait_window([&](unsigned long w) {
        // A window is new when it is neither the main window nor one of those listed before the
        // action.
        return w != window_ && std::find(before.begin(), before.end(), w) == before.end();
    });
}

bool Editor::red_in(const Box& box) const {
    // Texts are drawn smoothed: their red shades into the background.
    const Frame shot = region(box);
    // The thresholds admit smoothed red: (210, 120, 100) counts, while (190, 40, 40) does not,
    // since its red is under 200.
    return std::any_of(shot.pixels.begin(), shot.pixels.end(),
                       [](const Rgb& c) { return c.r >= 200 && c.g <= 130 && c.b <= 130; });
}

void Editor::point(Point p, const std::optional<Sign>& sign) const {
    const std::string w = num(static_cast<long>(window_));
    // Both moves go in one xdotool call, so the last position is always p, reached from a
    // different pixel even when the pointer already rested on p.
    xdotool({"mousemove", "--window", w, num(p.x + 1), num(p.y + 1), "mousemove", "--window", w,
             num(p.x), num(p.y)});
    // Without a sign it returns at once; on a timeout it only records a failure and the caller
    // carries on.
    if (sign && !wait_until([&] { return red_in(sign->box) == sign->red; }))
        ADD_FAILURE() << "the pointer at " << p.x << "," << p.y << " did not "
                      << (sign->red ? "highlight" : "leave") << " the item at " << sign->box.x
                      << "," << sign->box.y;
}

void Editor::press() const { xdotool({"mousedown", "1"}); }
void Editor::release() const { xdotool({"mouseup", "1"}); }

void Editor::tap(Point p, const std::optional<Sign>& sign) const {
    point(p, sign);
    press();
    release();
}

void Editor::menu(MenuButton button, int item, const std::vector<std::string>& then) const {
    // Item 3 with the default `then` sends Down, Down, Down, Return to the popup opened at the
    // button on the button row.
    std::vector<std::string> k(static_cast<size_t>(item), "Down");
    k.insert(k.end(), then.begin(), then.end());
    popup(window_, {button, button_row}, k);
}

unsigned long Editor::menu_dialog(MenuButton button, int item,
                                  const std::vector<std::string>& then) const {
    // The windows are listed before the menu opens, so only a window that appears afterwards is
    // returned.
    const std::vector<unsigned long> before = others();
    menu(button, item, then);
    return wait_new_window(before);
}

void Editor::mode(ModeButton button) const {
    const Box face = mode_face(button);
    // The face is captured before the click; any later change of its pixels counts as pressed.
    const Frame before = region(face);
    click(centre(face));
    if (!wait_until([&] { return !(region(face) == before); }))
        ADD_FAILURE() << "the mode button at " << button << " was not pressed";
}

unsigned long Editor::canvas_dialog(Point p, const Sign& sign) const {
    const std::vector<unsigned long> before = others();
    tap(p, sign);
    return wait_new_window(before);
}

void Editor::file_new(int kind) const { menu(file_menu, new_item, kind_keys(kind)); }

void Editor::file_name(const std::string& name) const {
    const unsigned long box = menu_dialog(file_menu, name_item);
    // A 0 from menu_dialog means no box came, and nothing is typed then.
    if (!box) return;
    focus(box);
    // Typing replaces the current name, selected first.
    keys({"ctrl+a"});
    type(name);
    keys({"Return"});
    // Waits until the box has closed, so that the next command cannot reach it.
    wait_gone(box);
}

void Editor::file_name_keys(const std::vector<std::string>& k) const {
    const unsigned long box = menu_dialog(file_menu, name_item);
    if (!box) return;
    focus(box);
    keys(k);
    wait_gone(box);
}

void Editor::file_load(const std::string& file) const {
    menu(file_menu, load_item);
    choose(load_chooser, file);
}

void Editor::file_load_cancelled() const {
    menu(file_menu, load_item);
    cancel_chooser(load_chooser);
}

void Editor::file_save(const std::string& file) const {
    menu(file_menu, save_item);
    choose(save_chooser, file);
}

void Editor::file_export_xfig(const std::string& file) const {
    // The export submenu is entered with Right, and Return takes the entry it opens on, which is
    // followed by the XFig chooser.
    menu(file_menu, export_item, {"Right", "Return"});
    choose(xfig_chooser, file);
}

void Editor::file_change_model(int kind) const {
    menu(file_menu, change_model_item, kind_keys(kind));
}

void Editor::file_about() const { menu(file_menu, about_item); }

int Editor::quit() {
    menu(file_menu, quit_item);
    // The menu call does not wait; the editor's end is awaited only here.
    return wait();
}

void Editor::check_determinism() const { menu(check_menu, determinism_item); }

bool Editor::dismiss_box(int timeout_ms) const {
    std::vector<unsigned long> boxes;
    // The assignment inside the predicate keeps the last list seen, so once the wait succeeds
    // boxes[0] is a window that was shown.
    if (!wait_until([&] { return !(boxes = others()).empty(); }, timeout_ms)) return false;
    dismiss(boxes[0]);
    // Only one box is dismissed; if a second window is still shown, the wait runs out and false is
    // returned.
    return wait_until([&] { return others().empty(); });
}
