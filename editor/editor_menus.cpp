#include "editor_menus.h"

#include "chart_kinds.h"

namespace velmor {

namespace {

// An item of a menu: its text as the menu's `add` takes it (a '/' puts it
// in the submenu named before the slash) and what picking it does.
template <class Action>
struct MenuItem {
    String text;
    Action action;
};

template <class Items>
String items_text(const Items& items) {
    std::vector<String> texts;
    for (const auto& item : items) texts.push_back(item.text);
    return menu_text(texts);
}

// The action of a menu code, `none` for a code that picks no item. The
// code is 1 + the index in the toolkit's flat item array, where a submenu's
// title stands before its first item and an end marker after its last (the
// items of a submenu are adjacent in the tables).
template <class Items, class Action>
Action action_of(const Items& items, int code, Action none) {
    int last = 0;  // the code of the entry placed last
    String open;   // the submenu being filled
    for (const auto& item : items) {
        const size_t slash = item.text.find('/');
        const String submenu = slash == String::npos ? String() : item.text.substr(0, slash);
        if (submenu != open) {
            if (!open.empty()) ++last;     // the end of the submenu before
            if (!submenu.empty()) ++last;  // the title of this one
            open = submenu;
        }
        if (++last == code) return item.action;
    }
    return none;
}

// The File menu in item order. A row marked for every kind is a submenu
// with one item per model kind, each giving the row's command for its kind.
struct FileRow {
    const char* text;
    FileCommand command;
    bool for_every_kind;
};
const FileRow file_rows[] = {
    {"  New/", FileCommand::new_chart, true},
    {"  Name ", FileCommand::name, false},
    {"  Load  ", FileCommand::load, false},
    {"  Save  ", FileCommand::save, false},
    {"  Export/ xfig: graphical format ", FileCommand::export_xfig, false},
    {"  Change model/", FileCommand::change_model, true},
    {"  About ", FileCommand::about, false},
    {"  Quit  ", FileCommand::quit, false},
};
const char* const kind_items[] = {"basic automaton ", "parallel automata ", "LightEsterel ",
                                  "SyncCharts "};

std::vector<MenuItem<FileAction>> file_menu() {
    std::vector<MenuItem<FileAction>> items;
    for (const FileRow& row : file_rows) {
        if (!row.for_every_kind) {
            items.push_back({row.text, {row.command}});
            continue;
        }
        for (int kind = model_basic_automaton; kind <= model_synccharts; ++kind)
            items.push_back({row.text + String(kind_items[kind]), {row.command, kind}});
    }
    return items;
}

// The I/O menu, one row per command in menu order: its text in the menu of
// each model kind, model_basic_automaton to model_synccharts, null where
// that kind's menu lacks it. The last column also serves any kind outside
// the table.
struct IoRow {
    DeclarationCommand command;
    const char* text[4];
};
const IoRow io_menu[] = {
    {DeclarationCommand::inputs, {"  Inputs  ", "  Inputs  ", "  Inputs  ", "  Inputs  "}},
    {DeclarationCommand::outputs, {"  Outputs ", "  Outputs  ", "  Outputs ", "  Outputs "}},
    {DeclarationCommand::locals, {nullptr, "  Locals", "  Locals ", "  Locals "}},
    {DeclarationCommand::runs, {nullptr, nullptr, "  Runs  ", "  Runs  "}},
    {DeclarationCommand::functions, {nullptr, nullptr, "  Methods ", "  Functions "}},
    {DeclarationCommand::constants, {nullptr, nullptr, "  Constants ", "  Constants "}},
    {DeclarationCommand::pres, {nullptr, nullptr, "  Pres ", nullptr}},
    {DeclarationCommand::variables, {nullptr, nullptr, nullptr, "  Variables "}},
    {DeclarationCommand::sensors, {nullptr, nullptr, nullptr, "  Sensors "}},
};

std::vector<MenuItem<DeclarationCommand>> io_menu_of(int kind) {
    const int column =
        kind >= model_basic_automaton && kind <= model_light_esterel ? kind : model_synccharts;
    std::vector<MenuItem<DeclarationCommand>> items;
    for (const IoRow& row : io_menu)
        if (row.text[column]) items.push_back({row.text[column], row.command});
    return items;
}

const MenuItem<DeclarationCommand> types_menu[] = {{" Modify ", DeclarationCommand::types}};
const MenuItem<bool> check_menu[] = {{" Determinism ", true}};

const char* const table_modeles_possibles[] = {"Basic Automaton", "Parallel Automata",
                                               "Light Esterel", "SyncCharts"};

}  // namespace

String menu_text(const std::vector<String>& items) {
    String text;
    for (const String& item : items) text += (text.empty() ? "" : "|") + item;
    return text;
}

String file_menu_items() { return items_text(file_menu()); }
String types_menu_items() { return items_text(types_menu); }
String check_menu_items() { return items_text(check_menu); }
String io_menu_items(int kind) { return items_text(io_menu_of(kind)); }

FileAction file_menu_action(int code) { return action_of(file_menu(), code, FileAction{}); }

DeclarationCommand io_menu_command(int code, int kind) {
    return action_of(io_menu_of(kind), code, DeclarationCommand::none);
}

DeclarationCommand types_menu_command(int code) {
    return action_of(types_menu, code, DeclarationCommand::none);
}

bool check_menu_determinism(int code) { return action_of(check_menu, code, false); }

const char* model_label(int kind) {
    if (kind < model_basic_automaton || kind > model_synccharts) return "No model";
    return table_modeles_possibles[kind];
}

std::vector<const char*> builtin_types(int kind) {
    switch (kind) {
        case model_basic_automaton:
        case model_parallel_automata: return {"bool"};
        case model_light_esterel: return {};
        default: return {"boolean", "integer", "float", "double", "string"};
    }
}

}  // namespace velmor
