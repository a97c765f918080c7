/*
 * Drives the editor with random input for a set time and stops at the first sign of trouble: a
 * sanitizer report, an abnormal exit, a window that stops answering, or a saved chart that no
 * longer loads in batch mode. The constructor empties and rebuilds the scratch folder, writes the
 * charts and moves HOME and the current folder into it, so every file the run touches stays
 * inside. run() loops over rounds: it starts an editor when none runs, then acts either on the
 * main window or on the newest other window (popup, chooser or dialog), then calls check(). All
 * draws come from dice_, so one seed replays one sequence of events. event() numbers and logs each
 * action. editor_, main_, origin_, hot_, clip_, fault_ and seen_ are shared by every round.
 */
#include "driver.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "charts.h"
#include "fault_signs.h"
#include "favorites.h"
#include "chooser_places.h"
#include "editor_places.h"
#include "files.h"
#include "forms_layouts.h"

namespace fs = std::filesystem;

namespace random_gui {

namespace {

// A batch export of a saved chart.
constexpr int batch_s = 180;
// The texts of the dialogs that show types stay this short unless the
// family of long type names is on.
constexpr size_t short_type_bytes = 200;
// Texts with bytes above 127 are typed one key at a time, so at most this
// many; longer ones are pasted.
constexpr size_t typed_wide_bytes = 120;

std::string num(long v) { return std::to_string(v); }
std::string win(unsigned long w) { return num(static_cast<long>(w)); }

// Linear search; the window lists here hold only a handful of ids.
bool holds(const std::vector<unsigned long>& windows, unsigned long w) {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

// True when every byte is below 0x80, so an empty text counts as ASCII; callers use it to choose
// between fast typing, slow typing and pasting.
bool ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Separates items with one space and adds none at either end, e.g. {"Down", "Return"} gives "Down
// Return"; an empty first item leaves the next one without a leading space.
std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

// Down keys to the item, then the last key.
std::vector<std::string> downs(int n, const std::string& last) {
    // Builds n "Down" keys followed by `last`, e.g. downs(2, "Return") gives Down Down Return; the
    // menu code moves to item n this way.
    std::vector<std::string> keys(static_cast<size_t>(n), "Down");
    keys.push_back(last);
    return keys;
}

// How a process ended, for the report.
std::string ending(int status) {
    // A negative status stands for an ending the child wrapper could not learn; the usual wait
    // macros decode the rest.
    if (status < 0) return "in an unknown way";
    if (WIFEXITED(status)) return "with status " + num(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "on signal " + num(WTERMSIG(status));
    // Neither exited nor signalled, such as a stopped child: the raw number is shown.
    return "with wait status " + num(status);
}

// The toolkit's chooser's preferences under HOME.
std::string chooser_prefs(const std::string& home) {
    // Read before each start to prune long favourites, and read by on_chooser to count the
    // Favorites menu's items.
    return home + "/.fltk/fltk.org/filechooser.prefs";
}

// The main window's widgets that take a click, for bursts.
const Point mode_points[] = {centre(main_place::ins_button), centre(main_place::edit_button),
                             centre(main_place::mov_button), centre(main_place::del_button)};
// Also copied into main_places_ for the pace and burst comparisons, so both kinds of round drag
// the same four sliders.
const Box sliders[] = {main_place::h_fine_slider, main_place::h_coarse_slider,
                       main_place::v_fine_slider, main_place::v_coarse_slider};

// `button` is used as the x coordinate of the menu's button on button_row, `items` bounds the item
// drawn for non-File menus, and `name` prefixes the command text that origin_ later records.
struct Menu {
    MenuButton button;
    int items;
    const char* name;
};

// The keys for the main window, for dialogs and for bursts when no chooser is shown; ctrl+v
// appears only here, so only these sets can paste into a dialog.
const std::vector<std::string> plain_keys{
    "a",         "z",      "at",     "eacute", "space",    "Return", "Escape", "Tab",
    "BackSpace", "Delete", "Left",   "Right",  "Up",       "Down",   "Home",   "End",
    "shift+Tab", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x",   "ctrl+z", "plus",   "minus",
    "Page_Up",   "Next",   "F1",     "alt+f",  "KP_Enter", "Insert", "ctrl+w", "shift+Return"};
// Keys for a file chooser's name field: they never take the focus off it
// and never delete, so that what the field holds stays a name inside the
// scratch folder (or one that names no folder at all).
const std::vector<std::string> chooser_keys{"a",    "z",     "at",   "eacute",
                                            "Left", "Right", "Home", "End"};
// Keys while a file chooser is shown, which may reach it through the
// window above it.
const std::vector<std::string> over_chooser_keys{"a",     "z",    "at",  "eacute", "Left",
                                                 "Right", "Home", "End", "Return", "Escape"};

// Exact title comparison against the editor's chooser titles; a dialog with any other title goes
// to on_dialog.
bool is_chooser(const std::string& title) {
    for (const char* chooser :
         {velmor::model_file_chooser.title, velmor::save_file_chooser.title,
          velmor::xfig_file_chooser.title, velmor::layouts::messages_window::save_chooser})
        if (title == chooser) return true;
    return false;
}

// A dialog's places: its widgets at the size it was built with.
std::vector<Point> dialog_places(WindowSize size) {
    // Dialogs are recognised by their exact size alone, so the first branch whose form size
    // matches decides the places.
    auto same = [&](velmor::FormSize f) { return size.width == f.w && size.height == f.h; };
    // The name field comes first and the Add button second: on_dialog depends on this order to
    // type a name and then add it.
    auto table = [](const TableDialog& t) {
        return std::vector<Point>{t.name,   t.add,        t.remove,         t.ok,
                                  t.cancel, t.first_line, centre(t.browser)};
    };
    std::vector<Point> p;
    // A window of any other size gets no places, and on_dialog then clicks anywhere inside it.
    if (same(velmor::layouts::side_browser.form)) {
        p = table(io_dialog);
        p.insert(p.end(), {io_type_choice, constant_type_choice, constant_value,
                           centre(constant_place::name_input)});
    } else if (same(prog_place::table.form)) {
        p = table(prog_dialog);
        p.insert(p.end(), {prog_path, prog_browse, centre(prog_place::file_input)});
    } else if (same(function_place::table.form)) {
        p = table(function_dialog);
        p.insert(p.end(), {function_return_choice, function_param_choice, function_add_param,
                           centre(function_place::del_param_button)});
    } else if (same(pre_place::table.form)) {
        p = table(pre_dialog);
        p.insert(p.end(), {centre(pre_place::signal_choice), centre(pre_place::constant_choice)});
    } else if (size.width == star_dialog.size.width && size.height == star_dialog.size.height) {
        p = {star_dialog.final_button, centre(star_place::normal_button),        star_dialog.label,
             star_dialog.run,          centre(star_place::run_parameters_input), star_dialog.ok,
             star_dialog.cancel};
        // k takes 0, 3, 6, 9 and 12, so five of the action places are added.
        for (int k = 0; k < 14; k += 3) p.push_back(star_dialog.action(k));
    } else if (size.width == trans_dialog.size.width && size.height == trans_dialog.size.height) {
        p = {trans_dialog.kind,      trans_dialog.priority,
             trans_dialog.condition, centre(trans_dialog.priority_box_without_kinds),
             trans_dialog.ok,        trans_dialog.cancel};
        // A point 15 pixels below the top of the priority box, at the condition field's x.
        p.push_back({trans_dialog.condition.x, trans_dialog.priority_box_without_kinds.y + 15});
        for (int k = 0; k < 14; k += 3) p.push_back(trans_dialog.action(k));
    } else if (same(velmor::layouts::messages_window::form(80))) {
        namespace m = velmor::layouts::messages_window;
        // Matches the messages window only at the size that form(80) gives.
        p = {centre(m::save_button), centre(m::quit_button), centre(m::browser(80))};
    }
    return p;
}

}  // namespace

// The comma expression creates the folder before the log's path is built, so events.log can be
// opened inside it.
Driver::Driver(const Options& options)
    : options_(options),
      families_(options.families),
      dice_(options.seed),
      log_((fs::create_directories(options.folder), options.folder + "/events.log")) {
    // The folder is the run's own: a previous run's is emptied, any other
    // folder is refused.
    const fs::path root = fs::absolute(options.folder).lexically_normal();
    // Absolute and normalised, so that check_saves can cut this prefix off a path to log the part
    // inside the run's folder.
    places_.root = root.string();
    // Only events.log, home, logs and checks may already be present; a folder holding anything
    // else, say notes.txt, raises an error before anything is deleted.
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name != "events.log" && name != "home" && name != "logs" && name != "checks")
            throw std::runtime_error(places_.root + " holds " + name +
                                     ": not a folder of this run's");
    }
    // remove_all does nothing when the folder is absent, which covers a first run in a fresh
    // folder.
    fs::remove_all(root / "home");
    fs::remove_all(root / "logs");
    fs::remove_all(root / "checks");
    places_.home = places_.root + "/home";
    places_.work = places_.home + "/work";
    logs_ = places_.root + "/logs";
    checks_ = places_.root + "/checks";
    // Creating work/charts also creates home and work above it.
    for (const std::string& f : {places_.work + "/charts", logs_, checks_})
        fs::create_directories(f);
    for (const std::string& f : plain_folders) fs::create_directories(places_.work + "/" + f);
    // These flags travel in rules_ to chooser_name, which draws the names typed into choosers.
    rules_.at_high_folders = families_.on("at_high_folders");
    rules_.long_home = families_.on("long_home_names");
    rules_.fifo = families_.on("fifo");
    if (rules_.at_high_folders)
        for (const std::string& f : at_high_folders) fs::create_directories(places_.work + "/" + f);
    // A named pipe in the work folder, offered as a name to choosers when the fifo family is on.
    if (rules_.fifo) mkfifo((places_.work + "/" + fifo_name).c_str(), 0644);
    // The charts are listed relative to work, which becomes the current folder below, so they can
    // be given to the editor as plain arguments.
    ChartOptions charts;
    charts.big_states = options.big_states;
    charts.parity = families_.on("parity_chart");
    for (const std::string& c :
         write_charts(places_.work + "/charts", static_cast<uint32_t>(options.seed), charts))
        rules_.files.push_back("charts/" + c);
    // The comparison rounds need the main window's places: the mode buttons, zoom buttons, sliders
    // and canvas, plus the row chart's model points turned into window pixels through canvas_x and
    // canvas_y.
    if (families_.on("pace_burst")) {
        fs::create_directories(places_.work + "/compare");
        MainPlaces& m = main_places_;
        for (int i = 0; i < 4; ++i) m.modes[i] = mode_points[i];
        m.zoom_out = zoom_out_button;
        m.zoom_in = zoom_in_button;
        m.sliders.assign(std::begin(sliders), std::end(sliders));
        m.canvas = canvas_box;
        for (const auto& [u, v] : write_row_chart(places_.work + "/" + row_chart))
            m.hot.push_back({canvas_x(u), canvas_y(v)});
    }

    // Everything the editor and the toolkit write lands in the scratch
    // folder: HOME (the toolkit's preferences) and the current folder.
    setenv("HOME", places_.home.c_str(), 1);
    // Changed only after HOME is set, and before any editor starts, since each editor inherits
    // both.
    if (chdir(places_.work.c_str()) != 0) throw std::runtime_error("cannot enter " + places_.work);
    // The last argument 0 keeps any value already in the environment, so a caller's own sanitizer
    // options win.
    setenv("LSAN_OPTIONS", "suppressions=" VELMOR_SOURCE_DIR "/tests/lsan.supp", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1", 0);
    // With no editor yet, check_saves only records the stamps of the charts written above in
    // seen_, so none is taken for a save; the counter is then reset to zero.
    check_saves();  // the charts written here are no saves of the editor
    figures_.saves_checked = 0;
}

Driver::~Driver() = default;

// Every random action goes through here, so the log's lines and figures_.by_kind count the same
// events.
void Driver::event(const std::string& kind, const std::string& what) {
    ++figures_.events;
    ++figures_.by_kind[kind];
    log_.add("run " + num(figures_.runs) + " " + kind + ": " + what);
}

// With parity_chart on, half the starts open the parity chart, 40% open another written chart and
// 10% open none; without it, 80% open a written chart.
bool Driver::start_editor() {
    std::vector<std::string> args;
    if (families_.on("parity_chart") && dice_.chance(0.5))
        args.push_back("charts/parity.vlm");
    else if (dice_.chance(0.8))
        args.push_back(dice_.pick(rules_.files));
    return start_editor(args);
}

// runs is raised first, so the first editor writes run-1.out and run-1.err.
bool Driver::start_editor(const std::vector<std::string>& args) {
    ++figures_.runs;
    const std::string n = num(figures_.runs);
    err_path_ = logs_ + "/run-" + n + ".err";
    // Unless long_favorites is on, favourites that without_long_favorites drops at a limit of 1024
    // are removed before each start; the file is rewritten only when that changes it.
    if (!families_.on("long_favorites")) {
        const std::string prefs = read_file(chooser_prefs(places_.home));
        const std::string kept = without_long_favorites(prefs, 1024);
        if (kept != prefs) {
            log_.add("run " + n +
                     ": the long favorites are dropped from the chooser's preferences");
            write_file(chooser_prefs(places_.home), kept);
        }
    }
    log_.add("run " + n + " starts: velmor " + joined(args));
    // The editor runs in the work folder with its output and errors in per-run files; err_path_ is
    // what check() and sanitizer_report read.
    editor_ = std::make_unique<GuiProgram>(
        command_line(VELMOR_EXE, args),
        ChildIo{places_.work, logs_ + "/run-" + n + ".out", err_path_, {}});
    // The main window is the editor's window whose size is exactly main_window_size; this relies
    // on main_ being 0 on entry, as stop_editor leaves it. The wait ends early if the editor
    // exits, and start_editor returns false when no such window came within three answer periods.
    wait_until(
        [&] {
            for (unsigned long w : editor_->windows()) {
                const WindowSize s = window_size(w);
                if (s.width == main_window_size.width && s.height == main_window_size.height)
                    main_ = w;
            }
            return main_ != 0 || !editor_->running();
        },
        answer_ms * 3);
    return main_ != 0;
}

// Window ids and canvas points belong to one editor run, so origin_ and hot_ are cleared with it.
void Driver::stop_editor() {
    editor_.reset();
    main_ = 0;
    origin_.clear();
    hot_.clear();
}

// All of the editor's windows except the main one: popups, choosers and dialogs.
std::vector<unsigned long> Driver::others() const {
    std::vector<unsigned long> found = editor_->windows();
    found.erase(std::remove(found.begin(), found.end(), main_), found.end());
    return found;
}

// Returns the first fault text found, or nullopt once the set number of seconds has passed with
// none.
std::optional<std::string> Driver::run() {
    started_ = std::chrono::steady_clock::now();
    deadline_ = started_ + std::chrono::seconds(options_.seconds);
    while (std::chrono::steady_clock::now() < deadline_) {
        // The rounds that start editors of their own: the comparisons take
        // up to a third of the run's time, both all of it when no other
        // family is on.
        const bool compare_on = families_.on("pace_burst"),
                   copy_on = families_.on("own_copy_paste");
        if (compare_on || copy_on) {
            const std::vector<std::string> on = families_.enabled();
            // Counts the two flags as 0, 1 or 2 to tell whether they are the only families on.
            // With both on and nothing else, each round is a comparison or a copy-paste round with
            // even odds.
            const bool only = static_cast<int>(on.size()) == compare_on + copy_on;
            // With other families on, a comparison is allowed only while three times the
            // comparison time is at most the elapsed time, and then with 10% chance: after 60 s
            // with 15 s spent comparing, 45 ≤ 60 allows one.
            const bool compare_now =
                compare_on &&
                (only ? !copy_on || dice_.chance(0.5)
                      : compare_time_ * 3 <= std::chrono::steady_clock::now() - started_ &&
                            dice_.chance(0.1));
            const bool copy_now = !compare_now && copy_on && (only || dice_.chance(0.01));
            if (compare_now) compare();
            if (copy_now) copy_paste();
            if (compare_now || copy_now) {
                if (auto fault = check()) return fault;
                // These rounds start and stop their own editors, so the random round below is
                // skipped.
                continue;
            }
        }
        // A failed start may be a crash or a sanitizer report, which check() words better than the
        // generic message.
        if (!editor_ && !start_editor()) {
            if (auto fault = check()) return fault;
            return "run " + num(figures_.runs) + ": the editor showed no main window";
        }
        if (auto fault = check()) return fault;
        // check() clears editor_ after an exit with status 0, and the next round starts a new one.
        if (!editor_) continue;  // it ended normally: started again
        const std::vector<unsigned long> shown = others();
        // Recomputed each round; keys() and on_popup read it to limit what they send.
        chooser_shown_ = std::any_of(shown.begin(), shown.end(),
                                     [](unsigned long w) { return is_chooser(window_title(w)); });
        // While a chooser is shown, only the window on top gets input: keys
        // sent elsewhere could reach the chooser's other widgets.
        if (!shown.empty() && (chooser_shown_ || dice_.chance(0.95)))
            on_other(shown.back());
        else
            on_main();
        if (auto fault = check()) return fault;
        // What was pasted is no longer offered: a long name pasted into a
        // chooser is no type name for a later paste.
        clip_.reset();
    }
    return std::nullopt;
}

// ---- The main window ----

void Driver::on_main() {
    // A main-window action with its family and weight; it is drawn only while its family is on.
    struct Choice {
        const char* family;
        int weight;
        void (Driver::*act)();
    };
    static const Choice choices[] = {
        {"menus", 22, &Driver::menu_pick},     {"modes", 6, &Driver::mode_click},
        {"canvas", 30, &Driver::canvas_event}, {"zoom_scroll", 8, &Driver::zoom_scroll},
        {"bursts", 8, &Driver::burst},
    };
    int total = 0;
    // With every family on, draws run from 1 to 83: 1-22 menus, 23-28 modes, 29-58 canvas, 59-66
    // zoom and scroll, 67-74 bursts, 75-80 keys, 81-82 resizes, 83 a window-manager close.
    for (const Choice& c : choices) total += families_.on(c.family) ? c.weight : 0;
    const int extra = (families_.on("keys") ? 6 : 0) + (families_.on("wm_close") ? 1 : 0) +
                      (families_.on("resizes") ? 2 : 0);
    // No enabled family acts on the main window, so this round sends nothing.
    if (total + extra == 0) return;
    int draw = dice_.between(1, total + extra);
    for (const Choice& c : choices) {
        if (!families_.on(c.family)) continue;
        // Subtracting each weight in turn picks the action whose band contains the draw.
        if ((draw -= c.weight) <= 0) return (this->*c.act)();
    }
    if (families_.on("keys") && (draw -= 6) <= 0) return keys(main_, false);
    if (families_.on("resizes") && (draw -= 2) <= 0) return resize(main_);
    // Only the last unit of the draw is left here, and it can only be reached with wm_close on.
    if (families_.on("wm_close")) close(main_);
}

// Counts the File menu three times, so it gets half of the picks, or 3 of 7 when the Check menu is
// added.
void Driver::menu_pick() {
    // The File menu most, its commands with files above all; Quit, which
    // ends the editor's run, now and then.
    std::vector<Menu> menus{{file_menu, 8, "File"}, {file_menu, 8, "File"},
                            {file_menu, 8, "File"}, {io_menu, 8, "I/O"},
                            {io_menu, 8, "I/O"},    {types_menu, 1, "Types"}};
    // The Check menu is offered only with the determinism family, and its long check is stopped by
    // stop_long_check below.
    if (families_.on("determinism")) menus.push_back({check_menu, 1, "Check"});
    const Menu menu = dice_.pick(menus);
    // Of 15 entries, Save has 4, Name and Load 3 each, Export 2, and New, Change model and About 1
    // each.
    static const std::vector<int> file_items{new_item,    name_item,         name_item, name_item,
                                             load_item,   load_item,         load_item, save_item,
                                             save_item,   save_item,         save_item, export_item,
                                             export_item, change_model_item, about_item};
    // Item n is reached with n Down keys from the freshly opened popup.
    int item = menu.button == file_menu ? dice_.pick(file_items) : dice_.between(1, menu.items);
    // 1% of File picks become Quit, which ends the editor and makes check() count a normal end.
    if (menu.button == file_menu && dice_.chance(0.01)) item = quit_item;
    std::vector<std::string> keys(static_cast<size_t>(item), "Down");
    // New and Change model open submenus: Right enters them and 0 to 3 further Down keys pick
    // inside.
    if (menu.button == file_menu && (item == new_item || item == change_model_item)) {
        keys.push_back("Right");
        keys.insert(keys.end(), static_cast<size_t>(dice_.between(0, 3)), "Down");
    } else if (menu.button == file_menu && item == export_item) {
        keys.push_back("Right");
    }
    // 5% of picks slip in a key that is not a menu move before the last key.
    if (dice_.chance(0.05)) keys.push_back(dice_.chance(0.5) ? "BackSpace" : "shift+Tab");
    // 8% close the menu with Escape and run no command.
    const bool escape = dice_.chance(0.08);
    keys.push_back(escape ? "Escape" : "Return");
    const std::string command = std::string(menu.name) + " " + num(item);
    event("menu", command + " [" + joined(keys) + "]");
    // Taken before the click, so the popup is the new override-redirect window that was not listed
    // yet.
    const std::vector<unsigned long> before = others();
    editor_->click(main_, {menu.button, button_row});
    const unsigned long popup = wait_popup(before);
    // A missing popup is only logged; a dead editor is found by the check() that follows.
    if (!popup) {
        log_.add("  no popup: the main window is busy or covered");
        return;
    }
    // Recorded only once a popup came: on_other stores it as the origin of windows first seen
    // afterwards, and may_add_types reads it.
    last_command_ = command;
    finish_popup(popup, keys);
    if (menu.button == check_menu && !escape) stop_long_check(before);
    // Most of the time the module name is given at once, as a user would:
    // Save and the tables want one.
    if (menu.button == file_menu && item == name_item && !escape && dice_.chance(0.7)) {
        const unsigned long box = wait_box(before);
        if (!box) return;
        const std::string name =
            dice_.chance(0.7) ? "m" + num(dice_.between(0, 99)) : text_for(box, 300);
        event("name", shown(name));
        focus(box);
        xdotool({"key", "ctrl+a"});
        // Non-ASCII names are typed slowly, so they are cut to their first typed_wide_bytes bytes.
        type_text(ascii(name) ? name : name.substr(0, typed_wide_bytes));
        xdotool({"key", "Return"});
    }
}

// The event logs only the button's x coordinate, which is enough to tell the four modes apart.
void Driver::mode_click() {
    const Point p = dice_.pick(std::vector<Point>(std::begin(mode_points), std::end(mode_points)));
    event("mode", num(p.x));
    editor_->click(main_, p);
}

// Half the time, when recent points exist, one of them is reused with up to 3 pixels of jitter in
// each axis, so clicks land again on what earlier clicks may have made.
Point Driver::canvas_point() {
    if (!hot_.empty() && dice_.chance(0.5)) {
        const Point h = dice_.pick(hot_);
        return {h.x + dice_.between(-3, 3), h.y + dice_.between(-3, 3)};
    }
    // The canvas is clipped to the window's current size, which resizes may have shrunk. With
    // canvas x 10, width 800 and a window 300 wide, x is drawn from 10 to 299; the max keeps the
    // range non-empty even for tinier windows.
    const WindowSize s = window_size(main_);
    const int right =
        std::max(canvas_box.x + 1, std::min(canvas_box.x + canvas_box.w, s.width) - 1);
    const int bottom =
        std::max(canvas_box.y + 1, std::min(canvas_box.y + canvas_box.h, s.height) - 1);
    const Point p{dice_.between(canvas_box.x, right), dice_.between(canvas_box.y, bottom)};
    // Keeps at most 25 recent points, oldest dropped first; jittered points are returned above
    // without being added.
    if (hot_.size() > 24) hot_.erase(hot_.begin());
    hot_.push_back(p);
    return p;
}

// Builds a single xdotool command; the pointer first goes one pixel off and then onto the point,
// so the editor gets a motion event at p before any button.
void Driver::canvas_event() {
    const std::string w = win(main_);
    const Point p = canvas_point();
    auto at = [&](Point q) {
        return std::vector<std::string>{"mousemove", "--window", w, num(q.x), num(q.y)};
    };
    std::vector<std::string> args = {"mousemove", "--window", w, num(p.x + 1), num(p.y + 1)};
    auto add = [&](std::vector<std::string> more) {
        args.insert(args.end(), more.begin(), more.end());
    };
    add(at(p));
    // Out of 10: 4 clicks, 3 drags, 1 lone press, 1 lone release and 1 double click.
    const int kind = dice_.between(0, 9);
    std::string what;
    if (kind <= 3) {
        add({"click", "1"});
        what = "click";
    } else if (kind <= 6) {
        // Off the canvas, above or left of it, now and then.
        const Point q =
            dice_.chance(0.1) ? Point{dice_.between(0, 9), dice_.between(0, 59)} : canvas_point();
        add({"mousedown", "1"});
        // A stop halfway gives the editor one motion event in the middle of the drag.
        add(at({(p.x + q.x) / 2, (p.y + q.y) / 2}));
        add(at(q));
        add({"mouseup", "1"});
        what = "drag to " + num(q.x) + "," + num(q.y);
    } else if (kind == 7) {
        add({"mousedown", "1"});
        what = "press";
    } else if (kind == 8) {
        add({"mouseup", "1"});
        what = "release";
    } else {
        add({"click", "--repeat", "2", "1"});
        what = "double click";
    }
    event("canvas", what + " at " + num(p.x) + "," + num(p.y));
    xdotool(args);
}

// Half the rounds press a zoom button, half drag inside one slider's box from one random point to
// another.
void Driver::zoom_scroll() {
    if (dice_.chance(0.5)) {
        const bool in = dice_.chance(0.5);
        event("zoom", in ? "+" : "-");
        editor_->click(main_, in ? zoom_in_button : zoom_out_button);
        return;
    }
    const Box s = dice_.pick(std::vector<Box>(std::begin(sliders), std::end(sliders)));
    auto along = [&] {
        return Point{dice_.between(s.x, s.x + s.w - 1), dice_.between(s.y, s.y + s.h - 1)};
    };
    const Point from = along(), to = along();
    event("scroll", num(from.x) + "," + num(from.y) + " to " + num(to.x) + "," + num(to.y));
    const std::string w = win(main_);
    xdotool({"mousemove", "--window", w, num(from.x), num(from.y), "mousedown", "1", "mousemove",
             "--window", w, num(to.x), num(to.y), "mouseup", "1"});
}

// Inside a chooser only keys that keep the name field's text are used; while a chooser is open
// elsewhere the window on top gets the wider over_chooser_keys; otherwise all plain keys.
void Driver::keys(unsigned long target, bool in_chooser) {
    const std::vector<std::string>& set = in_chooser       ? chooser_keys
                                          : chooser_shown_ ? over_chooser_keys
                                                           : plain_keys;
    std::vector<std::string> k;
    // One to four keys are drawn; a ctrl+v is dropped when the target may be the types dialog and
    // long type names are off.
    for (int n = dice_.between(1, 4); n > 0; --n) {
        const std::string& key = dice_.pick(set);
        // A paste into a dialog that may add a type could bring a long one.
        if (key != "ctrl+v" || families_.on("long_type_names") || !may_add_types(target))
            k.push_back(key);
    }
    // When every drawn key was dropped, Escape is sent so the event still acts.
    if (k.empty()) k.push_back("Escape");
    event("keys", joined(k));
    focus(target);
    std::vector<std::string> args{"key", "--delay", "30"};
    args.insert(args.end(), k.begin(), k.end());
    xdotool(args);
}

// Sends 2 to 8 actions as one burst: clicks, drags, keys, mode clicks and at most one menu pick,
// or two with menu_pick_bursts; once those are used up, a menu draw becomes a mode click.
void Driver::burst() {
    const std::string w = win(main_);
    std::vector<std::string> args, what;
    int picks = families_.on("menu_pick_bursts") ? 2 : 1;
    for (int n = dice_.between(2, 8); n > 0; --n) {
        const int kind = dice_.between(0, 5);
        auto at = [&](Point q) {
            args.insert(args.end(), {"mousemove", "--window", w, num(q.x), num(q.y)});
        };
        if (kind <= 1) {
            const Point p = canvas_point();
            at(p);
            args.insert(args.end(), {"click", "1"});
            what.push_back("click " + num(p.x) + "," + num(p.y));
        } else if (kind == 2) {
            const Point p = canvas_point(), q = canvas_point();
            at(p);
            args.insert(args.end(), {"mousedown", "1"});
            at(q);
            args.insert(args.end(), {"mouseup", "1"});
            what.push_back("drag " + num(p.x) + "," + num(p.y) + " to " + num(q.x) + "," +
                           num(q.y));
        } else if (kind == 3) {
            const std::string k = dice_.pick(plain_keys);
            args.insert(args.end(), {"key", k});
            what.push_back("key " + k);
        } else if (kind == 4 || picks == 0) {
            const Point p =
                dice_.pick(std::vector<Point>(std::begin(mode_points), std::end(mode_points)));
            at(p);
            args.insert(args.end(), {"click", "1"});
            what.push_back("mode " + num(p.x));
        } else {
            --picks;
            const MenuButton b =
                dice_.pick(std::vector<MenuButton>{file_menu, io_menu, types_menu});
            // The Types menu gets only its first item, the others any item before Quit, so a burst
            // does not end the editor through the menu.
            const int item = dice_.between(1, b == types_menu ? 1 : quit_item - 1);
            at({b, button_row});
            args.insert(args.end(), {"click", "1", "key"});
            const std::vector<std::string> k = downs(item, "Return");
            args.insert(args.end(), k.begin(), k.end());
            what.push_back("menu " + num(b) + " item " + num(item));
            // Windows first seen after a burst are recorded as coming from a burst, not from a
            // menu.
            last_command_ = "burst";
        }
    }
    event("burst", joined(what));
    editor_->burst(args);
}

// ---- The other windows ----

unsigned long Driver::wait_popup(const std::vector<unsigned long>& before) {
    unsigned long popup = 0;
    wait_until(
        [&] {
            for (unsigned long w : others())
                if (!holds(before, w) && override_redirect(w)) popup = w;
            return popup != 0 || !editor_->running();
        },
        popup_ms);
    return popup;
}

// Like wait_popup but for a new window that is not override-redirect: a box or dialog the command
// opened.
unsigned long Driver::wait_box(const std::vector<unsigned long>& before) {
    unsigned long box = 0;
    wait_until(
        [&] {
            for (unsigned long w : others())
                if (!holds(before, w) && !override_redirect(w)) box = w;
            return box != 0 || !editor_->running();
        },
        popup_ms);
    return box;
}

// Only a window with the stoppable wait window's exact size counts as the wait; any other new box
// found first ends the wait with wait still 0, meaning the check already ended with its report.
void Driver::stop_long_check(const std::vector<unsigned long>& before) {
    const velmor::FormSize waiting = velmor::layouts::wait_window::stoppable_form;
    const auto is_wait = [&](unsigned long w) {
        const WindowSize s = window_size(w);
        return s.width == waiting.w && s.height == waiting.h;
    };
    unsigned long wait = 0;
    // The wait window comes a moment after the check starts, unless the
    // check has ended first with its report.
    wait_until(
        [&] {
            for (unsigned long w : others())
                if (!holds(before, w) && !override_redirect(w)) {
                    if (!is_wait(w)) return true;
                    wait = w;
                }
            return wait != 0 || !editor_->running();
        },
        popup_ms);
    if (!wait) return;
    event("check stop", "Escape in the wait window");
    focus(wait);
    xdotool({"key", "Escape"});
    // The box that says the check was stopped, or the report of a check
    // that ended first, once the wait window is gone.
    std::vector<unsigned long> with_wait = before;
    with_wait.push_back(wait);
    const bool answered = wait_until(
        [&] {
            if (!editor_->running()) return true;
            const std::vector<unsigned long> shown = others();
            return !holds(shown, wait) &&
                   std::any_of(shown.begin(), shown.end(), [&](unsigned long w) {
                       return !holds(with_wait, w) && !override_redirect(w);
                   });
        },
        answer_ms);
    // The fault is stored, not returned: the caller's next check() reports it.
    if (!answered)
        fault_ = "run " + num(figures_.runs) +
                 ": Escape in the wait window of a determinism check brought no box within " +
                 num(answer_ms / 1000) + " s";
}

// Keys go with 30 ms between them. If the popup is still there after popup_ms, one Escape is tried
// and waited on once more; a popup that stays is left as it is.
void Driver::finish_popup(unsigned long popup, const std::vector<std::string>& k) {
    std::vector<std::string> args{"key", "--delay", "30"};
    args.insert(args.end(), k.begin(), k.end());
    xdotool(args);
    auto gone = [&] { return !editor_->running() || !holds(others(), popup); };
    if (!wait_until(gone, popup_ms)) {
        xdotool({"key", "Escape"});
        wait_until(gone, popup_ms);
    }
}

// A window keeps the command recorded when it was first seen, even after later commands, and the
// rest of the code asks origin_ where it came from.
void Driver::on_other(unsigned long window) {
    if (!origin_.count(window)) origin_[window] = last_command_;
    if (override_redirect(window)) return on_popup(window);
    const std::string title = window_title(window);
    if (is_chooser(title)) return on_chooser(window, title);
    on_dialog(window);
}

// Otherwise 20% Escape, 20% BackSpace then Escape, and 60% 1 to 12 Down keys then Return.
void Driver::on_popup(unsigned long popup) {
    // A popup over a file chooser may be its Favorites menu: only closed.
    std::vector<std::string> k;
    const int kind = chooser_shown_ ? 0 : dice_.between(0, 4);
    if (kind == 0)
        k = {"Escape"};
    else if (kind == 1)
        k = {"BackSpace", "Escape"};
    else
        k = downs(dice_.between(1, 12), "Return");
    event("popup", joined(k));
    finish_popup(popup, k);
}

// Save's chooser, with paced_names on, gets a paced name 30% of the time.
void Driver::on_chooser(unsigned long chooser, const std::string& title) {
    if (title == save_chooser && families_.on("paced_names") && dice_.chance(0.3))
        return paced_name(chooser);
    // The widget places come from an unseen chooser laid out at this window's current size, so
    // they follow resizes.
    const ChooserPlaces at = chooser_places(window_size(chooser));
    const std::string avoid = title == velmor::layouts::messages_window::save_chooser ? ".txt" : "";
    const int kind = dice_.between(0, 19);
    // Kinds 0-8, 45% of draws, give the chooser a name.
    if (kind <= 8 && (families_.on("choosers") || families_.on("pasted_names"))) {
        // The FIFO is named to a chooser that writes only when that family is on.
        NameRules rules = rules_;
        // The rules are copied, so leaving the pipe out here does not change rules_ for other
        // choosers; only the load chooser or fifo_writes may be given it.
        if (title != load_chooser && !families_.on("fifo_writes")) rules.fifo = false;
        const std::string name = chooser_name(dice_, places_, rules, avoid);
        // Every drawn name must resolve inside the scratch folder; otherwise the run stops with a
        // logic_error instead of sending it.
        if (resolved(name, places_).empty())
            throw std::logic_error("a name outside the scratch folder: " + name);
        // With both families on, 30% of names are pasted; with pasted_names alone, all are.
        const bool pasted =
            families_.on("pasted_names") && (!families_.on("choosers") || dice_.chance(0.3));
        const bool accept = dice_.chance(0.8);
        event(pasted ? "chooser paste" : "chooser type",
              "\"" + title + "\" " + shown(name) + (accept ? " Return" : ""));
        focus(chooser);
        editor_->click(chooser, at.name);
        xdotool({"key", "--delay", "30", "ctrl+a", "BackSpace"});
        // Non-ASCII names longer than typed_wide_bytes are pasted even when typing was drawn,
        // since they would be typed one slow key at a time. When the clipboard never serves the
        // text, nothing goes into the field.
        if (pasted || (!ascii(name) && name.size() > typed_wide_bytes)) {
            const bool primary = dice_.chance(0.3);
            // 30% use the primary selection, pasted with a middle click on the name field; the
            // rest use the clipboard with ctrl+v.
            if (paste(name, primary)) {
                if (primary)
                    xdotool({"mousemove", "--window", win(chooser), num(at.name.x), num(at.name.y),
                             "click", "2"});
                else
                    xdotool({"key", "ctrl+v"});
            }
        } else {
            type_text(name);
        }
        if (accept) xdotool({"key", "Return"});
        return;
    }
    // Kinds 9-10 open the Favorites menu and kind 11 the Show choice.
    if (kind <= 11 && families_.on("chooser_menus")) {
        const bool on_favorites = kind <= 10;
        std::vector<std::string> k;
        if (on_favorites) {
            // Add, Manage, then the favorites: never Filesystems, which
            // opens folders outside the scratch folder.
            const int count =
                static_cast<int>(favorites(read_file(chooser_prefs(places_.home))).size());
            // Menu entries run Add (0), Manage (1), Filesystems (2), then the favourites. Drawing
            // 0 to 1+count and shifting draws of 2 or more by one skips entry 2: with two
            // favourites the draws 0-3 become 0, 1, 3 and 4. The popup gets item+1 Down keys.
            int item = dice_.between(0, 1 + count);
            if (item >= 2) ++item;
            k = downs(item + 1, dice_.chance(0.15) ? "Escape" : "Return");
        } else {
            k = downs(dice_.between(0, 3), dice_.chance(0.15) ? "Escape" : "Return");
        }
        event(on_favorites ? "chooser favorites" : "chooser show", joined(k));
        const std::vector<unsigned long> before = others();
        editor_->click(chooser, on_favorites ? at.favorites : at.show);
        const unsigned long popup = wait_popup(before);
        if (popup) finish_popup(popup, k);
        // "Custom Filter" asks for a pattern, which becomes an item of the
        // choice: one the toolkit may take for a symbol now and then.
        const unsigned long box = on_favorites ? 0 : wait_box(before);
        if (box && dice_.chance(0.7)) {
            // "@" patterns with bytes above 127 are offered only when those folders exist too.
            const std::string pattern =
                rules_.at_high_folders
                    ? dice_.pick(std::vector<std::string>{"@\xc3\xa9*", "@\xe9", "*.vlm", "@->"})
                    : dice_.pick(std::vector<std::string>{"*.fig", "*", "@->", "x*"});
            event("chooser filter", shown(pattern));
            focus(box);
            xdotool({"key", "ctrl+a"});
            type_text(pattern);
            xdotool({"key", "Return"});
        }
        return;
    }
    if (kind == 12 && families_.on("chooser_menus")) {
        event("chooser hidden", "Show hidden files");
        editor_->click(chooser, at.hidden);
        return;
    }
    // Kinds 13-15 only act while their families are on.
    if (kind == 13 && families_.on("keys")) return keys(chooser, true);
    if (kind == 14 && families_.on("wm_close")) return close(chooser);
    if (kind == 15 && families_.on("resizes")) return resize(chooser);
    // Every kind not taken above ends in Cancel when even and OK when odd; with choosers off, kind
    // 4 clicks Cancel.
    const bool cancel = kind % 2 == 0;
    event("chooser", cancel ? "Cancel" : "OK");
    editor_->click(chooser, cancel ? at.cancel : at.ok);
}

// The name holds the event count reached before this event, which differs for every call, so each
// paced name is new; it lies in work or in one of the plain folders.
void Driver::paced_name(unsigned long chooser) {
    const std::string path =
        (dice_.chance(0.5) ? places_.work : places_.work + "/" + dice_.pick(plain_folders)) +
        "/paced-" + num(figures_.events) + ".vlm";
    // A person types 2 to 7 keys a second.
    const int delay = dice_.between(150, 450);
    // In half the cases the field is emptied first; in the other half ctrl+a selects the proposed
    // name so that the first typed key replaces it.
    const bool cleared = dice_.chance(0.5);
    event("chooser paced", shown(path) + " at " + num(delay) + " ms a key " +
                               (cleared ? "into the cleared field" : "over the proposed name"));
    // The stamps before typing let the check below tell a chart written now from earlier ones.
    const std::map<std::string, Stamp> before = charts_in_home();
    focus(chooser);
    editor_->click(chooser, chooser_places(window_size(chooser)).name);
    xdotool(cleared ? std::vector<std::string>{"key", "--delay", "30", "ctrl+a", "BackSpace"}
                    : std::vector<std::string>{"key", "ctrl+a"});
    xdotool_type(path, delay);
    xdotool({"key", "Return"});
    // The name of a new file in a folder that is there: the chooser takes
    // it at once. Save may then ask for a module name first and write
    // nothing: only a chart written under another name is a fault.
    const std::string typed = "run " + num(figures_.runs) + ": " + path +
                              " typed into Save's chooser at " + num(delay) + " ms a key ";
    // Up to 10 s, since at 450 ms a key a long path takes a while to type and be taken.
    if (!wait_until([&] { return !editor_->running() || !holds(others(), chooser); }, 10000)) {
        fault_ = typed + "was not taken: the chooser is still shown after Return";
        return;
    }
    // An ended editor is left to check(); a settle that fails is left there too.
    if (!editor_->running() || !settle(2)) return;
    // Every new or changed .vlm under home except the typed path is reported; with several, the
    // last one found is kept.
    for (const auto& [written, stamp] : charts_in_home()) {
        const auto was = before.find(written);
        if (written != path && (was == before.end() || was->second != stamp))
            fault_ = typed + "saved the chart as " + written;
    }
}

// An unknown window is looked up with operator[], which inserts an empty origin; that does not
// start with "I/O", so it counts as possibly the types dialog.
bool Driver::may_add_types(unsigned long window) {
    // The type dialog has the size of the signal tables': only those opened
    // from the I/O menu are known not to be it.
    const WindowSize s = window_size(window);
    const velmor::FormSize types = velmor::layouts::type_form::table.form;
    // rfind with position 0 tests only whether the origin starts with "I/O".
    return s.width == types.w && s.height == types.h && origin_[window].rfind("I/O", 0) != 0;
}

// The cap of short_type_bytes applies only where a type could be added and the long type names
// family is off.
std::string Driver::text_for(unsigned long window, size_t max_bytes) {
    if (!families_.on("long_type_names") && may_add_types(window))
        max_bytes = std::min(max_bytes, short_type_bytes);
    std::string text = dialog_text(dice_, max_bytes);
    // Without the "@" folders, each "@" directly followed by a byte of 0x80 or more becomes "a",
    // so the editor's texts never hold such a pair.
    if (!rules_.at_high_folders)
        for (size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '@' && static_cast<unsigned char>(text[i + 1]) >= 0x80) text[i] = 'a';
    return text;
}

void Driver::on_dialog(unsigned long dialog) {
    // Kinds 0-9 click and maybe type, 10-11 paste, 12-14 send keys, 15 close and 16 resize, each
    // while its family is on; the rest press Return on odd kinds and Escape on even ones.
    const int kind = dice_.between(0, 19);
    if (kind <= 9 && families_.on("dialogs")) {
        std::vector<Point> places = dialog_places(window_size(dialog));
        const WindowSize s = window_size(dialog);
        // With their family on, long type names are typed where they may
        // be added: in the name of the dialog that may be the types'.
        const bool long_type = families_.on("long_type_names") && may_add_types(dialog) &&
                               !places.empty() && dice_.chance(0.5);
        // A long type name is typed at the first place, the name field of table dialogs; otherwise
        // 10% of clicks, or all when the size is unknown, land at any pixel of the window.
        const Point p = long_type ? places[0]
                        : places.empty() || dice_.chance(0.1)
                            ? Point{dice_.between(0, std::max(0, s.width - 1)),
                                    dice_.between(0, std::max(0, s.height - 1))}
                            : dice_.pick(places);
        const bool typed = long_type || dice_.chance(0.5);
        // The long name is ASCII: "t" then 1000 to 4000 "a", typed key by key.
        const std::string text =
            long_type ? "t" + std::string(static_cast<size_t>(dice_.between(1000, 4000)), 'a')
            : typed   ? text_for(dialog, 5000)
                      : "";
        event("dialog", shown(window_title(dialog)) + " " + num(s.width) + "x" + num(s.height) +
                            " click " + num(p.x) + "," + num(p.y) +
                            (typed ? " type " + shown(text) : ""));
        focus(dialog);
        editor_->click(dialog, p);
        if (typed) {
            // ctrl+a selects what the clicked field holds, so the typed text replaces it.
            xdotool({"key", "ctrl+a"});
            // Long non-ASCII texts are pasted when pasted_names is on; otherwise, like short ones,
            // they are cut to typed_wide_bytes bytes and typed.
            if ((!ascii(text) && text.size() > typed_wide_bytes) && families_.on("pasted_names")) {
                if (paste(text, false)) xdotool({"key", "ctrl+v"});
            } else {
                type_text(ascii(text) ? text : text.substr(0, typed_wide_bytes));
            }
            // In a table dialog, what was typed in the name is often added.
            if (places.size() > 1 && p.x == places[0].x && p.y == places[0].y &&
                dice_.chance(0.6)) {
                log_.add("  add");
                editor_->click(dialog, places[1]);
            }
        }
        return;
    }
    if (kind <= 11 && families_.on("pasted_names")) {
        const std::string text = text_for(dialog, 5000);
        event("dialog paste", shown(text));
        focus(dialog);
        if (paste(text, false)) xdotool({"key", "ctrl+v"});
        return;
    }
    if (kind <= 14 && families_.on("keys")) return keys(dialog, false);
    if (kind == 15 && families_.on("wm_close")) return close(dialog);
    if (kind == 16 && families_.on("resizes")) return resize(dialog);
    const std::string k = kind % 2 ? "Return" : "Escape";
    event("dialog", k);
    focus(dialog);
    xdotool({"key", k});
}

// Each side is 1 to 40 pixels in 10% of draws, independently, so some windows become a sliver or a
// dot.
void Driver::resize(unsigned long window) {
    const int w = dice_.chance(0.1) ? dice_.between(1, 40) : dice_.between(100, 1400);
    const int h = dice_.chance(0.1) ? dice_.between(1, 40) : dice_.between(100, 1100);
    event("resize", win(window) + " to " + num(w) + "x" + num(h));
    xdotool({"windowsize", win(window), num(w), num(h)});
}

void Driver::close(unsigned long window) {
    event("close", window == main_ ? "the main window" : "window " + win(window));
    close_window(window);
}

// ASCII goes with no delay and other text at 8 ms a character.
void Driver::type_text(const std::string& text) {
    // Other characters than ASCII take a key map change each: one at a
    // time, so that none is typed as another.
    xdotool_type(text, ascii(text) ? 0 : 8);
}

// Returns true once the chosen selection reads back exactly the text, so the caller sends its
// paste only when the text is there to be taken.
bool Driver::paste(const std::string& offered, bool primary) {
    // Without non_utf8_pastes the text goes through utf8_only first.
    std::string text = families_.on("non_utf8_pastes") ? offered : utf8_only(offered);
    // Half the pastes of that family are served a few bytes at a time, half
    // of those ending inside a character.
    const bool pieces = families_.on("incr_pastes") && dice_.chance(0.5);
    // Half of the piecewise pastes get a few bytes appended that begin a multi-byte character and
    // stop before its end.
    if (pieces && dice_.chance(0.5))
        text += dice_.pick(std::vector<std::string>{"\xf0", "\xf0\x9f", "\xe2\x82", "\xc3"});
    const std::string path = logs_ + "/clip.txt";
    write_file(path, text);
    const std::string selection = primary ? "primary" : "clipboard";
    // The previous owner is dropped first, so one process at a time holds the selection.
    clip_.reset();
    std::vector<std::string> owner;
    // Piecewise pastes are served by the pieces owner, 1 to 4 bytes at a time; the others by
    // xclip, which stays running to serve the text.
    if (pieces) {
        const std::string bytes = num(dice_.between(1, 4));
        log_.add("  served " + bytes + " bytes at a time: " + shown(text));
        owner = command_line(options_.pieces_owner,
                             {"-selection", selection, "-piece", bytes, "-loops", "0", path});
    } else {
        owner = command_line("/usr/bin/xclip", {"-selection", selection, "-quiet", "-i", path});
    }
    clip_ =
        std::make_unique<Child>(owner, ChildIo{"", logs_ + "/owner.out", logs_ + "/owner.err", {}});
    // Offered once the clipboard reads back the text.
    return wait_until(
        [&] {
            // Each read is limited to 5 s and repeated until the text matches or 5000 ms pass.
            return run_process({"/usr/bin/xclip", "-o", "-selection", selection}, "", {}, 5).out ==
                   text;
        },
        5000);
}

// ---- The checks ----

std::optional<std::string> Driver::sanitizer_report() const {
    // Excerpt from up to 200 bytes before the first fault sign, at most 8000 bytes: a sign at byte
    // 150 gives the text from byte 0.
    const std::string err = read_file(err_path_);
    const size_t at = fault_sign_at(err);
    if (at == std::string::npos) return std::nullopt;
    return "run " + num(figures_.runs) + ": the editor reported\n" +
           err.substr(at > 200 ? at - 200 : 0, 8000);
}

// Order matters: a stored fault first, then sanitizer output, then the exit, a stopped process and
// an unanswered settle, and last the saved charts.
std::optional<std::string> Driver::check() {
    if (fault_) return fault_;
    if (!editor_) return std::nullopt;
    // The report is read twice: once to see it began, once after the editor ended, when the stack
    // is complete.
    if (sanitizer_report()) {
        // The sanitizer writes the rest of its report, with the stack, and
        // ends the editor: the whole report is read once it has.
        wait_until([&] { return !editor_->running(); }, answer_ms);
        return sanitizer_report();
    }
    if (!editor_->running()) {
        const int status = editor_->wait_status();
        // Exit status 0 counts as a normal quit: the editor's state is cleared before the saves
        // are checked.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++figures_.quits;
            log_.add("run " + num(figures_.runs) + " ended normally");
            stop_editor();
            return check_saves();
        }
        // Any other ending quotes the last 3000 bytes of the editor's error output.
        const std::string err = read_file(err_path_);
        return "run " + num(figures_.runs) + ": the editor ended " + ending(status) +
               "\nits last output:\n" + err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
    }
    // A stopped editor could not answer settle, so it is sent SIGCONT first.
    if (stopped(editor_->pid())) kill(editor_->pid(), SIGCONT);
    // The recursive calls end, since a finished editor takes the exit branches above.
    if (!settle(1)) {
        // A closed main window ends the editor, which may take a while to
        // check its memory on the way out.
        if (!holds(editor_->windows(), main_) &&
            wait_until([&] { return !editor_->running(); }, answer_ms * 2))
            return check();
        if (!editor_->running()) return check();
        // The CPU ticks used help tell a busy loop from a wait.
        return "run " + num(figures_.runs) + ": the editor did not answer within " +
               num(answer_ms / 1000) + " s (" + num(editor_->cpu_ticks()) + " ticks used)";
    }
    return check_saves();
}

// Walks all of home and skips folders it cannot read; any other iteration error ends the walk with
// what was found so far.
std::map<std::string, Stamp> Driver::charts_in_home() const {
    std::map<std::string, Stamp> found;
    std::error_code error;
    for (fs::recursive_directory_iterator
             it(places_.home, fs::directory_options::skip_permission_denied, error),
         end;
         it != end; it.increment(error)) {
        if (error) break;
        const std::string path = it->path().string();
        // Files ending in ".vlm" only, with no check on the rest of the name.
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".vlm") != 0) continue;
        struct stat st;
        // lstat does not follow links, so links and pipes are skipped and only regular files
        // count.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // The stamp is the change time in nanoseconds plus the size, so a rewrite that keeps the
        // size is still seen.
        found[path] = {
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<long long>(st.st_size)};
    }
    return found;
}

std::optional<std::string> Driver::check_saves() {
    std::error_code error;
    std::vector<std::string> changed;
    // seen_ is updated for every changed file before any reload, so each change is checked at most
    // once, even when an earlier file in the list fails.
    for (const auto& [path, stamp] : charts_in_home()) {
        auto& seen = seen_[path];
        if (seen == stamp) continue;
        seen = stamp;
        changed.push_back(path);
    }
    // Without a running editor the stamps are only recorded and no chart is reloaded.
    if (!editor_) return std::nullopt;  // the first snapshot
    for (const std::string& path : changed) {
        ++figures_.saves_checked;
        // The reload works on a numbered copy in checks, which stays there as evidence when the
        // chart fails to load.
        const std::string copy = checks_ + "/save-" + num(figures_.saves_checked) + ".vlm";
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
        // The batch run is given a copy, runs in the checks folder, goes without DISPLAY and is
        // limited to batch_s seconds.
        const ProcessResult r =
            // Without a display the batch's warnings go to its standard error
            // instead of boxes that wait for a user.
            run_process({VELMOR_EXE, copy, "-esterel", "-le", "-xfig"}, checks_, {"DISPLAY"},
                        batch_s);
        log_.add("  saved " + shown(path.substr(places_.root.size())) + " reloaded: status " +
                 num(r.status));
        // Statuses 0 and 1 pass, unless the error output shows the loader's rejection texts or a
        // sanitizer or runtime error message; the first failing chart is reported.
        const bool rejected = r.err.find("ERROR about loading") != std::string::npos ||
                              r.err.find("FILE NOT FOUND") != std::string::npos;
        const bool sanitizer = r.err.find("Sanitizer") != std::string::npos ||
                               r.err.find("runtime error:") != std::string::npos;
        if (rejected || sanitizer || (r.status != 0 && r.status != 1))
            return "run " + num(figures_.runs) + ": the chart it saved as " + path +
                   " does not load again (copy " + copy + ", status " + num(r.status) + ")\n" +
                   r.err.substr(0, 3000);
    }
    return std::nullopt;
}

}  // namespace random_gui
