/*
 * Converts between declaration records and the one-line texts the table dialogs show in their
 * browsers, and turns what the user typed for an add button into a new line or a refusal message.
 * Each table kind has a line maker, a reader that splits a line back at the same separators the
 * maker wrote, and an add function. The add functions strip the typed names and pass them through
 * refused_name or name_check_message, which fold the empty and rejected cases into a ready
 * LineAdd. If a reader split at other separators than its maker wrote, OK would hand back records
 * that differ from what was shown.
 */
#include "declaration_lines.h"

#include "chart_kinds.h"

namespace velmor {

namespace {

// The text before and after the first occurrence of `separator`; nothing
// when it does not occur.
std::optional<std::pair<String, String>> split_first(const String& s, const String& separator) {
    // Only the first occurrence splits, so a later one stays in the second part: "a : b : c" at "
    // : " gives "a" and "b : c".
    const size_t at = s.find(separator);
    if (at == String::npos) return std::nullopt;
    return std::make_pair(s.substr(0, at), s.substr(at + separator.size()));
}

// The stripped name, or the add outcome when it is empty or rejected.
std::optional<LineAdd> refused_name(const String& name, const String& tail) {
    // An empty name gives an empty LineAdd, which appends nothing and shows nothing; only a
    // non-empty name reaches the identifier check.
    if (name.empty()) return LineAdd{};
    const String message = name_check_message(name, tail);
    if (!message.empty()) return LineAdd{"", message};
    return std::nullopt;
}

}  // namespace

String name_check_message(const String& name, const String& tail) {
    // Acceptance rests on checkvarname_with_pre_underscore alone; for a rejected name n the
    // message is n in double quotes, a line end, then the tail, which every caller here starts
    // with a blank.
    if (checkvarname_with_pre_underscore(name)) return "";
    return "\"" + name + "\"\n" + tail;
}

// ---- inputs, outputs, locals, variables, sensors ----

std::vector<String> io_type_items(int model, const std::vector<String>& types) {
    std::vector<String> items;
    // The model is compared with the model_* constants; in any other model the choice holds only
    // the chart's own types.
    if (model == model_light_esterel || model == model_synccharts) items.push_back("pure");
    items.insert(items.end(), types.begin(), types.end());
    return items;
}

String io_line(const vlm_declaration_variables& v) { return v.typev() + ": " + v.nom(); }

vlm_declaration_variables io_record(const String& line) {
    // The first ':' splits, so a type cannot hold ':' but a name may; a line with none gives an
    // empty type and the whole line as the name.
    const size_t colon = line.find(':');
    if (colon == String::npos) return vlm_declaration_variables(String(), line);
    return vlm_declaration_variables(line.substr(0, colon),
                                     my_after(line, static_cast<int>(colon) + 2));
}

LineAdd io_add(const String& type, const String& typed_name) {
    // Only the ends are stripped; an inner blank stays in the name and goes to the identifier
    // check.
    const String name = cancel_begin_end_spaces(typed_name);
    if (auto refused = refused_name(name, " is not a correct variable name")) return *refused;
    return {type + ": " + name, ""};
}

// ---- types ----

LineAdd type_add(const String& typed_name) {
    const String name = cancel_begin_end_spaces(typed_name);
    // Type names go through the same identifier check as variable names.
    if (auto refused = refused_name(name, " is not a correct type name")) return *refused;
    return {name, ""};
}

// ---- external modules ----

String prog_line(const String& module, const String& path, const String& file) {
    // " --> " and ':' are the separators prog_fields splits at when the dialog reads the line
    // back.
    return module + " --> " + path + ":" + file;
}

std::optional<ProgLine> prog_fields(const String& line) {
    const auto parts = split_first(line, " --> ");
    if (!parts) return std::nullopt;
    const String& rest = parts->second;
    // rfind keeps a path that holds ':' whole: the rest "C:/x:f" gives path "C:/x" and file "f".
    const size_t colon = rest.rfind(':');
    if (colon == String::npos) return ProgLine{parts->first, ".", rest};
    return ProgLine{parts->first, rest.substr(0, colon), rest.substr(colon + 1)};
}

LineAdd prog_add(const String& typed_module, const String& typed_file, const String& typed_path) {
    const String module = cancel_begin_end_spaces(typed_module);
    // Only the module goes through the identifier check; the file and path are accepted as typed,
    // after this clean-up.
    String file = clever_substitute_space(typed_file, '_');
    String path = cancel_begin_end_spaces(typed_path);
    // The module is checked before the defaults are filled in, so a refused module returns with no
    // line.
    if (auto refused = refused_name(module, " is not a correct RUN name")) return *refused;
    // Module "m" with an empty file and an empty path gives the line "m --> .:m".
    if (file.empty()) file = module;
    if (path.empty()) path = ".";
    return {prog_line(module, path, file), ""};
}

BrowsedModule browsed_module(const String& chosen, const String& current_directory) {
    // The cut is at the last ".vlm" even inside the name: "/a/b.vlm" gives "/a/b".
    const size_t extension = chosen.rfind(".vlm");
    const String cut = extension == String::npos ? chosen : chosen.substr(0, extension);
    String file;
    const String directory = last_record(cut, '/', file);
    BrowsedModule result;
    // A chosen text with no '/' leaves result.path empty.
    if (cut.find('/') == String::npos) {
        // A bare name: the module sits in the current directory.
        result.file = cut;
    } else {
        result.file = file;
        // A file of the root directory: its directory is "/", not "".
        result.path =
            relative_directory_path(directory.empty() ? String("/") : directory, current_directory);
    }
    // The cut path gets ".vlm" back, so a chosen "/a/b.vlm" gives "/a/b.vlm" and a chosen name
    // without the extension gains it.
    result.model_file = cut + ".vlm";
    return result;
}

// ---- functions ----

String function_line(const vlm_declaration_functions& f) {
    // Arguments are joined with ',' and no blank, which function_record splits back: result "int",
    // name "f", arguments "bool" and "int" give "int f(bool,int)".
    String line = f.result() + " " + f.name() + "(";
    bool first = true;
    for (const String& a : f.arguments()) {
        if (!first) line += ",";
        line += a;
        first = false;
    }
    return line + ")";
}

vlm_declaration_functions function_record(const String& line) {
    String rest;
    // The result is the text before the first blank, so a result type holding a blank would not
    // read back.
    const String result = next_record(line, ' ', rest);
    String params;
    const String name = next_record(rest, '(', params);
    // Turning ')' into ',' makes the last argument end like the others: "bool,int)" becomes
    // "bool,int," and the loop takes "bool" then "int".
    params = substitute_char(params, ')', ',');
    std::list<String> arguments;
    while (!params.empty()) {
        String after;
        const String argument = next_record(params, ',', after);
        // Empty pieces are dropped, so "f()" reads back with no arguments.
        if (!argument.empty()) arguments.push_back(argument);
        params = after;
    }
    return vlm_declaration_functions(result, name, arguments);
}

LineAdd function_add(const String& result_type, const String& typed_name) {
    const String name = cancel_begin_end_spaces(typed_name);
    if (auto refused = refused_name(name, " is not a correct function name")) return *refused;
    // A new function starts with empty parentheses; its argument types come one at a time from
    // function_add_param.
    return {result_type + " " + name + "()", ""};
}

String function_add_param(const String& line, const String& type) {
    const size_t close = line.find(')');
    // The close == 0 guard keeps cut non-empty, so cut.back() below is valid.
    if (close == String::npos || close == 0) return line;
    String cut = line.substr(0, close);
    // A ',' goes in only when an argument is already there: "int f()" plus "bool" gives "int
    // f(bool)", then plus "int" gives "int f(bool,int)".
    if (cut.back() != '(') cut += ",";
    return cut + type + ")";
}

String function_del_param(const String& line) {
    const size_t close = line.find(')');
    if (close == String::npos || close == 0 || line[close - 1] == '(') return line;
    // The nearest ',' or '(' before the ')' opens the last argument: "int f(bool,int)" gives "int
    // f(bool)", and that gives "int f()".
    const size_t start = line.find_last_of(",(", close - 1);
    if (start == String::npos) return line;
    // Dropping the only argument keeps the '(', dropping a later one its ','.
    return line.substr(0, line[start] == '(' ? start + 1 : start) + ")";
}

// ---- constants ----

String constant_line(const vlm_declaration_constants& c) {
    String line = c.typev() + " " + c.name();
    // The '=' is written only with a value, matching constant_record, which splits the name from
    // the value at '='.
    if (!c.value().empty()) line += "=" + c.value();
    return line;
}

vlm_declaration_constants constant_record(const String& line) {
    String rest;
    // Splits at the blank and '=' constant_line writes: "int n=3" gives type "int", name "n" and
    // value "3".
    const String type = next_record(line, ' ', rest);
    String value;
    const String name = next_record(rest, '=', value);
    return vlm_declaration_constants(type, name, value);
}

LineAdd constant_add(const String& type, const String& typed_name, const String& typed_value) {
    const String name = cancel_begin_end_spaces(typed_name);
    const String value = cancel_begin_end_spaces(typed_value);
    // A rejected name refuses at once; an empty name with a value goes on and gives a line such as
    // "int =3" for type "int" and value "3".
    if (!name.empty()) {
        const String message =
            name_check_message(name, " is not a correct variable name for a constant");
        if (!message.empty()) return {"", message};
    } else if (value.empty()) {
        return {};
    }
    String line = type + " " + name;
    if (!value.empty()) line += "=" + value;
    return {line, ""};
}

// ---- pres ----

std::vector<String> pre_signal_items(const std::vector<vlm_declaration_variables>& inputs,
                                     const std::vector<vlm_declaration_variables>& outputs,
                                     const std::vector<vlm_declaration_variables>& locals) {
    std::vector<String> items;
    // Inputs, then outputs, then locals, each in table order; a name in two tables appears twice.
    for (const auto* table : {&inputs, &outputs, &locals})
        for (const auto& v : *table) items.push_back(v.nom());
    return items;
}

String pre_line(const vlm_declaration_pres& p) {
    // The blanks around ':' and '$' are part of the separators pre_record splits at.
    return p.prename() + " : " + p.actualname() + " $ " + p.initialname();
}

std::optional<vlm_declaration_pres> pre_record(const String& line, String* error) {
    // The first " : " ends the pre name; the rest is split at its first " $ ", so "a : s $ c"
    // gives "a", "s" and "c".
    const auto name = split_first(line, " : ");
    if (!name) {
        // The error text is written only when the caller passes somewhere to put it.
        if (error) *error = "internal error 1 in \"OFD_PRE_form::activation()\"";
        return std::nullopt;
    }
    const auto signal = split_first(name->second, " $ ");
    if (!signal) {
        if (error) *error = "internal error 2 in \"OFD_PRE_form::activation()\"";
        return std::nullopt;
    }
    return vlm_declaration_pres(name->first, signal->first, signal->second);
}

LineAdd pre_add(const String& typed_name, const String& signal, const String& constant) {
    const String name = cancel_begin_end_spaces(typed_name);
    const String message = name_check_message(name, " is not a correct name");
    if (!message.empty()) return {"", message};
    // The signal and constant go in as chosen, with no check; only the name was checked.
    return {pre_line(vlm_declaration_pres(name, signal, constant)), ""};
}

}  // namespace velmor
