#include "ofd_prog_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>

#include <iostream>

#include "form_building.h"
#include "formspp.h"
#include "run_records.h"
#include "table_dialog.h"
#include "visu_document.h"
#include "visusynccharts.h"

using namespace velmor;
using namespace velmor::forms_build;

namespace {

// A module's model file read as the editor's Load reads it; null when it
// cannot be read or is rejected.
std::unique_ptr<visusynccharts> read_module_chart(const String& path) {
    return std::unique_ptr<visusynccharts>(parse_visusynccharts(path));
}

}  // namespace

OFD_PROG_form::OFD_PROG_form(Fl_Window* parent_window, const String& title,
                             const std::vector<vlm_declaration_progs>& table)
    : parent(parent_window) {
    form.reset(begin_dialog_form(660, 300));
    browser = add_table_browser(400, 20, 250, 270);
    std::tie(add_button, del_button) = add_line_buttons(100, 230, 160, "add run", "del run");
    browse_button = fl_add_button(FL_NORMAL_BUTTON, 340, 60, 50, 90, "browse");
    module_input = fl_add_input(FL_NORMAL_INPUT, 80, 60, 250, 30, "Module name");
    file_input = fl_add_input(FL_NORMAL_INPUT, 80, 90, 250, 30, "File name");
    path_input = fl_add_input(FL_NORMAL_INPUT, 80, 120, 250, 30, "Path");
    add_form_title(60, 25, 260, 30, title + " monitor");
    std::tie(ok_button, cancel_button) = add_ok_cancel(120, 240, 230);
    for (Fl_Widget* w :
         {add_button, del_button, browse_button, module_input, file_input, path_input})
        use_times_labels(w);
    fl_end_form();

    for (const auto& p : table)
        fl_add_browser_Sline(browser, prog_line(p.nom_module(), p.chemin(), p.nom_fichier()));
}

OFD_PROG_form::~OFD_PROG_form() = default;

void OFD_PROG_form::add() {
    if (!add_browser_line(browser, prog_add(fl_get_input(module_input), fl_get_input(file_input),
                                            fl_get_input(path_input))))
        return;
    for (Fl_Widget* input : {module_input, file_input, path_input}) fl_set_input(input, "");
}

void OFD_PROG_form::browse() {
    const char* chosen =
        fl_show_file_selector("vlm file selection", my_current_directory().c_str(), "*.vlm", "");
    if (!chosen || !*chosen) return;
    const BrowsedModule module = browsed_module(chosen, my_current_directory());
    fl_set_Sinput(path_input, module.path);
    fl_set_Sinput(file_input, module.file);
    const auto chart = read_module_chart(module.model_file);
    fl_set_Sinput(module_input, chart ? chart->mon_nom_module() : module.file);
}

bool OFD_PROG_form::accept() {
    const RunRecords r = run_records(browser_lines(browser), [](const String& model_file) {
        std::optional<ModuleInterface> read;
        if (const auto chart = read_module_chart(model_file)) {
            const auto& in = chart->ma_table_inputs();
            const auto& out = chart->ma_table_outputs();
            read = ModuleInterface{{in.begin(), in.end()}, {out.begin(), out.end()}};
        }
        return read;
    });
    if (!r.refusal.empty()) {
        fl_show_Smessages(r.refusal);
        return false;
    }
    for (const String& line : r.errors) std::cerr << line << std::endl;
    for (const String& note : r.notes) fl_show_Smessages(note);
    result = r.records;
    return true;
}

int OFD_PROG_form::activation() {
    result.clear();
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); }, [this] { return accept(); },
        [this](Fl_Widget* w) {
            if (w == browse_button) browse();
        });
}
