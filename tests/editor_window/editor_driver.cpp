#include "editor_driver.h"

#include <algorithm>

Editor::Editor(const std::string& dir, const std::vector<std::string>& args)
    // Whatever is shown before the editor starts is not the editor's.
    : baseline_(shown_windows()), child_(command_line(VELMOR_EXE, args), logged_in(dir)) {
    window_ = find_window("velmor");
    baseline_.push_back(window_);
}

void Editor::pick(int menu_x, const std::vector<std::string>& keys) {
    click(window_, menu_x, 35);
    std::vector<unsigned long> menus;
    if (!wait_until([&] { return !(menus = other_windows()).empty(); })) return;
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
    // The menu is gone before whatever its entry opens is looked for.
    wait_until([&] {
        for (unsigned long shown : other_windows())
            for (unsigned long menu : menus)
                if (shown == menu) return false;
        return true;
    });
}

namespace {
std::vector<std::string> downs(int n, std::vector<std::string> then) {
    std::vector<std::string> keys(static_cast<size_t>(n), "Down");
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}
}  // namespace

void Editor::file_new(int kind) {
    std::vector<std::string> keys{"Down", "Right"};
    for (int i = 0; i < kind; ++i) keys.push_back("Down");
    keys.push_back("Return");
    pick(file_menu, keys);
}

void Editor::file_name(const std::string& name) {
    pick(file_menu, downs(2, {"Return"}));
    std::vector<unsigned long> boxes;
    if (!wait_until([&] { return !(boxes = other_windows()).empty(); })) return;
    focus(boxes[0]);
    // The field holds the current name, not selected: select it all so
    // that typing replaces it.
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "50", name});
    xdotool({"key", "Return"});
    wait_until([&] { return other_windows().empty(); });
}

void Editor::file_name_keys(const std::vector<std::string>& keys) {
    pick(file_menu, downs(2, {"Return"}));
    std::vector<unsigned long> boxes;
    if (!wait_until([&] { return !(boxes = other_windows()).empty(); })) return;
    focus(boxes[0]);
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
    wait_until([&] { return other_windows().empty(); });
}

void Editor::file_load(const std::string& file) {
    pick(file_menu, downs(3, {"Return"}));
    choose("vlm file selection", file);
}

void Editor::file_load_cancelled() {
    pick(file_menu, downs(3, {"Return"}));
    cancel_chooser("vlm file selection");
}

void Editor::pick_save() { pick(file_menu, downs(4, {"Return"})); }

void Editor::file_save(const std::string& file) {
    pick_save();
    choose("save vlm file", file);
}

void Editor::file_export_xfig(const std::string& file) {
    pick(file_menu, downs(5, {"Right", "Return"}));
    choose("save xfig file", file);
}

void Editor::file_change_model(int kind) {
    std::vector<std::string> keys = downs(6, {"Right"});
    for (int i = 0; i < kind; ++i) keys.push_back("Down");
    keys.push_back("Return");
    pick(file_menu, keys);
}

void Editor::file_about() { pick(file_menu, downs(7, {"Return"})); }
void Editor::file_quit() { pick(file_menu, downs(8, {"Return"})); }
void Editor::check_determinism() { pick(check_menu, {"Down", "Return"}); }

void Editor::choose(const std::string& title, const std::string& file) {
    const unsigned long chooser = find_window(title);
    if (!chooser) return;
    focus(chooser);
    // The chooser makes a relative name absolute at the first key and puts
    // the cursor in front of it: a key that completes nothing, End and
    // BackSpace leave the directory with the cursor after it. Then the
    // name is typed whole: a completion is selected text that the next
    // key replaces.
    xdotool({"key", "--delay", "60", "underscore", "End", "BackSpace"});
    xdotool({"type", "--delay", "60", file});
    xdotool({"key", "Return"});
    wait_window_gone(title);
}

void Editor::cancel_chooser(const std::string& title) {
    const unsigned long chooser = find_window(title);
    if (!chooser) return;
    focus(chooser);
    xdotool({"key", "Escape"});
    wait_window_gone(title);
}

std::vector<unsigned long> Editor::other_windows() const {
    // Menus and boxes have no class; whatever was not shown at the start is theirs.
    std::vector<unsigned long> ids;
    for (unsigned long id : shown_windows())
        if (std::find(baseline_.begin(), baseline_.end(), id) == baseline_.end()) ids.push_back(id);
    return ids;
}

bool Editor::dismiss_box() {
    std::vector<unsigned long> boxes;
    if (!wait_until([&] { return !(boxes = other_windows()).empty(); })) return false;
    focus(boxes[0]);
    xdotool({"key", "Return"});
    return wait_until([&] { return other_windows().empty(); });
}

void Editor::pointer(int x, int y) {
    xdotool(
        {"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
}

void Editor::key(const std::string& key) {
    focus(window_);
    xdotool({"key", key});
}
