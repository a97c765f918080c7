/*
 * Builds and runs the dialog whose table holds one line per external module, made from its module
 * name, path and file name. The three inputs and Add make a new line, and browse fills those
 * inputs from a chosen model file. On OK, accept passes the table lines to run_records with a
 * reader that parses each module's model file and copies its input and output tables. A refusal
 * keeps the dialog open; otherwise the records replace the result, which activation clears first
 * so that nothing from an earlier run remains.
 */
#include "ofd_prog_form.h"

#include <iostream>

#include "chooser_titles.h"
#include "file_name_length.h"
#include "run_records.h"
#include "visu_document.h"
#include "visusynccharts.h"

using namespace velmor;
using namespace velmor::forms_build;

namespace {

// A module's model file read as the editor's Load reads it; null when it
// cannot be read or is rejected. One that gives no data in time, or does
// not end in time, says so in a box, as Load does.
std::unique_ptr<visusynccharts> read_module_chart(const String& path, const editor_user& user) {
    // Starts at none, so report_stalled_file has something to show only if the parser records a
    // stall through the pointer.
    Stall stall = Stall::none;
    std::unique_ptr<visusynccharts> chart(parse_visusynccharts(path, &stall));
    // The report comes before anyone checks the chart, so a stall is shown even when no chart
    // comes back.
    report_stalled_file(user, stall);
    return chart;
}

}  // namespace

OFD_PROG_form::OFD_PROG_form(Fl_Window* parent, const String& title,
                             const std::vector<vlm_declaration_progs>& table,
                             const editor_user& user)
    : user(user), dialog(parent) {
    namespace place = layouts::prog_form;
    dialog.begin_layout(place::table, "add run", "del run");
    browse_button = add_table_button(place::browse_button, "browse");
    module_input = add_table_input(place::module_input, "Module name");
    file_input = add_table_input(place::file_input, "File name");
    path_input = add_table_input(place::path_input, "Path");
    dialog.end_layout(place::table, title + " monitor", table, [](const vlm_declaration_progs& p) {
        return prog_line(p.nom_module(), p.chemin(), p.nom_fichier());
    });
}

void OFD_PROG_form::add() {
    // When add_line refuses the line, the inputs keep their text so the user can correct it.
    if (!dialog.add_line(prog_add(fl_get_input(module_input), fl_get_input(file_input),
                                  fl_get_input(path_input))))
        return;
    // The inputs are cleared only after the line has joined the table.
    for (Fl_Widget* input : {module_input, file_input, path_input}) fl_set_input(input, "");
}

void OFD_PROG_form::browse() {
    const std::optional<String> chosen = user.choose_in_directory(
        model_file_chooser.title, my_current_directory(), model_file_chooser.pattern);
    // A cancelled chooser or an empty path leaves all three inputs as they were.
    if (!chosen || chosen->empty()) return;
    const BrowsedModule module = browsed_module(*chosen, my_current_directory());
    // The check comes before any input is set, so a refused choice leaves the previous one shown.
    if (file_name_too_long(module.model_file)) {
        user.message("", "FILE NOT FOUND!", file_name_too_long_reason());
        return;
    }
    fl_set_Sinput(path_input, module.path);
    fl_set_Sinput(file_input, module.file);
    const auto chart = read_module_chart(module.model_file, user);
    // When the model file cannot be read, the module name falls back to the file name.
    fl_set_Sinput(module_input, chart ? chart->mon_nom_module() : module.file);
}

bool OFD_PROG_form::accept() {
    const RunRecords r = run_records(dialog.lines(), [this](const String& model_file) {
        std::optional<ModuleInterface> read;
        // An empty result makes run_records drop that line with a note instead of a record.
        if (const auto chart = read_module_chart(model_file, user)) {
            const auto& in = chart->ma_table_inputs();
            const auto& out = chart->ma_table_outputs();
            read = ModuleInterface{{in.begin(), in.end()}, {out.begin(), out.end()}};
        }
        return read;
    });
    // Returning false keeps the dialog open, and result still holds what it held before.
    if (!r.refusal.empty()) {
        fl_show_Smessages(r.refusal);
        return false;
    }
    for (const String& line : r.errors) std::cerr << line << std::endl;
    for (const String& note : r.notes) fl_show_Smessages(note);
    // This is reached even when some lines were dropped, so OK succeeds with only the records that
    // were read.
    result = r.records;
    return true;
}

int OFD_PROG_form::activation() {
    result.clear();
    return dialog.run([this] { add(); }, [this] { return accept(); },
                      [this](Fl_Widget* w) {
                          // Every other widget is ignored here.
                          if (w == browse_button) browse();
                      });
}
