// The main window's menus: their item texts, what each menu code starts,
// the model-kind labels and the built-in types of each kind. Pure logic,
// so that the codes are tested without a display.
#pragma once

#include <vector>

#include "Stringpp.h"
#include "chart_kinds.h"

namespace velmor {

// Item texts as the menu's `add` takes them: '|'-separated, a '/' making a
// submenu; items keep their spaces. Texts and codes come from one table
// per menu.
String file_menu_items();
String types_menu_items();
String check_menu_items();
// The I/O menu of a model kind (SyncCharts and any unknown kind share one).
String io_menu_items(int kind);
// Item texts joined into the one text a menu's `add` takes.
String menu_text(const std::vector<String>& items);

// A menu code is 1 + the index of the picked entry in the menu's flat item
// array, where a submenu title and its end marker take one entry each.
enum class FileCommand {
    new_chart,
    name,
    load,
    save,
    export_xfig,
    change_model,
    about,
    quit,
    unknown
};
struct FileAction {
    FileCommand command = FileCommand::unknown;
    int kind = model_none;  // New and Change model: the model kind
};
FileAction file_menu_action(int code);

// The declaration commands of the I/O and Types menus.
enum class DeclarationCommand {
    none,
    inputs,
    outputs,
    locals,
    runs,
    functions,
    constants,
    pres,
    variables,
    sensors,
    types
};
// The command of a code of the kind's I/O menu (none for a code past its
// items): code 7 is Pres in a Light Esterel chart and Variables otherwise.
DeclarationCommand io_menu_command(int code, int kind);
DeclarationCommand types_menu_command(int code);
// True for code 1, the only entry of the Check menu.
bool check_menu_determinism(int code);

// The label of a model kind; "No model" for model_none and for any kind outside
// the table, so a kind read from a file never indexes past it.
const char* model_label(int kind);
// The type names a model kind brings into the chart's type table.
std::vector<const char*> builtin_types(int kind);

}  // namespace velmor
