// The browser lines of the declaration table dialogs: the line that shows a
// record, the record a line gives back on OK, and what each add button
// makes of the typed fields. The browser line is the only working copy of a
// record while a dialog runs, so these pairs must give back what they show.
// No toolkit here: the dialogs call these and only move texts in and out.
#pragma once

#include <list>
#include <optional>
#include <vector>

#include "Stringpp.h"
#include "vlm_declarations.h"

namespace velmor {

// What an add button does: append `line` (when not empty) and show
// `message` (when not empty).
struct LineAdd {
    String line;
    String message;
};

// The message for a name the identifier check rejects: '"', the name, '"',
// a line end and the dialog's tail text; "" for an accepted name.
String name_check_message(const String& name, const String& tail);

// ---- inputs, outputs, locals, variables, sensors ----
// The Type choice: "pure" first in Light Esterel and SyncCharts charts,
// then the chart's type names in table order.
std::vector<String> io_type_items(int model, const std::vector<String>& types);
String io_line(const vlm_declaration_variables& v);  // type ": " name
// Type before the first ':', name from two characters after it.
vlm_declaration_variables io_record(const String& line);
// Name stripped; empty: nothing; rejected: its message; else type ": " name.
LineAdd io_add(const String& type, const String& typed_name);

// ---- types ----
LineAdd type_add(const String& typed_name);

// ---- external modules ----
struct ProgLine {
    String module;
    String path;
    String file;
};
String prog_line(const String& module, const String& path, const String& file);
// Module before the first " --> "; path and file around the last ':' of the
// rest (file names hold no ':', so a path with ':' comes back whole); no ':'
// gives the path ".". Nothing for a line without " --> ".
std::optional<ProgLine> prog_fields(const String& line);
// Module stripped; file stripped with its blanks made '_'; path stripped.
// Empty module: nothing; rejected module: its message; an empty file takes
// the module name, an empty path is ".".
LineAdd prog_add(const String& typed_module, const String& typed_file, const String& typed_path);
// What the browse button shows for a chosen model file: the path cut before
// its last ".vlm", its directory made relative to `current_directory`, its file name,
// and the model file to read for the module name.
struct BrowsedModule {
    String path;
    String file;
    String model_file;
};
BrowsedModule browsed_module(const String& chosen, const String& current_directory);

// ---- functions ----
String function_line(const vlm_declaration_functions& f);  // result " " name "(" args ")"
// Result before the first ' ', name before the '(', the argument types
// between the parentheses, split at ','. Empty parentheses give no argument
// (the model file reads "f()" back that way).
vlm_declaration_functions function_record(const String& line);
LineAdd function_add(const String& result_type, const String& typed_name);
// The line with one more argument type; a line without ')' is kept.
String function_add_param(const String& line, const String& type);
// The line without its last argument type; unchanged when it has none.
String function_del_param(const String& line);

// ---- constants ----
String constant_line(const vlm_declaration_constants& c);  // type " " name ["=" value]
vlm_declaration_constants constant_record(const String& line);
// Name and value stripped. A rejected name: its message. Otherwise, when a
// name or a value was typed, type " " name and "=" value when there is one:
// a value without a name is a constant without a name, which the model
// keeps. Nothing typed: nothing.
LineAdd constant_add(const String& type, const String& typed_name, const String& typed_value);

// ---- pres ----
// The signal choice: the names of the inputs, then the outputs, then the
// locals.
std::vector<String> pre_signal_items(const std::vector<vlm_declaration_variables>& inputs,
                                     const std::vector<vlm_declaration_variables>& outputs,
                                     const std::vector<vlm_declaration_variables>& locals);
String pre_line(const vlm_declaration_pres& p);  // name " : " signal " $ " initial
// Pre name before the first " : ", signal and initial constant around the
// first " $ " after it. A line without one of them gives nothing and
// `error` gets the internal-error line to write.
std::optional<vlm_declaration_pres> pre_record(const String& line, String* error);
// The name is checked even when empty; the line uses the chosen texts.
LineAdd pre_add(const String& typed_name, const String& signal, const String& constant);

}  // namespace velmor
